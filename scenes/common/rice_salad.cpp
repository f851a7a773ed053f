// The fried rice and salad scenes' shared shapes: tables, introduction, bowl
// tip, bite markers.
#include "scenes/common/rice_salad.h"

namespace recipe::rice_salad {

using namespace wok;

namespace {
constexpr float kPulseStep = 0.3f;
constexpr float kPulseLow = 0.85f;
constexpr float kTipRotation = -45;
constexpr float kContentShrink = 0.15f;
constexpr float kPieceFlight = 0.7f, kPieceGrow = 0.6f, kPieceJumpHeight = 30;
constexpr float kStraighten = 0.15f, kToStand = 0.5f, kAway = 0.75f;
constexpr float kEatAgainWait = 0.5f, kEatAgainSlide = 1.2f;
}  // namespace

Vec2 PointOf(const RecipeScene& s, At at, float x, float y) {
    switch (at) {
        case At::B: return s.GetPositionMinBurgetDecoration({x, y});
        case At::M: return s.GetPositionMin({x, y});
        case At::C: return s.C();
        case At::BC: return s.GetPositionMinBurgetCutting({x, y});
        case At::L:
        case At::Raw: break;
    }
    return {x, y};
}

Sprite* BuildSprite(RecipeScene& s, Node* parent, const char* picture, At at, float x, float y,
                    Sc sc, float sx, float sy, int z, const Look& look) {
    float fx = sx, fy = sy;
    if (sc == Sc::Min) fx *= s.scaleMin, fy *= s.scaleMin;
    if (sc == Sc::Stretched) fx = s.scaleX, fy = s.scaleY;
    Sprite* sp = s.AddSprite(picture, PointOf(s, at, x, y), fx, fy, z, parent);
    if (!sp) return nullptr;
    sp->setRotation(look.rotation);
    sp->setOpacity(uint8_t(look.opacity));
    if (look.tag != -1) sp->setTag(look.tag);
    if (look.hidden) sp->setVisible(false);
    return sp;
}

void PresentItems(const std::vector<IntroItem>& items, float seconds) {
    for (const IntroItem& it : items)
        for (Node* n : it.nodes)
            if (n) n->runAction(Sequence::create({DelayTime::create(it.delay), MoveTo::create(seconds, it.home)}));
}

void ClearItems(const std::vector<IntroItem>& items, float seconds) {
    for (const IntroItem& it : items)
        for (Node* n : it.nodes)
            if (n) n->runAction(Sequence::create({DelayTime::create(it.exitDelay), MoveTo::create(seconds, it.exit)}));
}

void PulseInNextButton(RecipeScene& s, Node* button, float wait, std::function<void()> then) {
    const float m = s.scaleMin;
    Node* runner = button ? button : static_cast<Node*>(&s);  // touch must come back either way
    std::vector<Action*> seq{DelayTime::create(wait)};
    if (button)
        seq.insert(seq.end(), {Show::create(), ScaleTo::create(kPulseStep, m), ScaleTo::create(kPulseStep, kPulseLow * m),
                               ScaleTo::create(kPulseStep, m), ScaleTo::create(kPulseStep, kPulseLow * m)});
    else
        seq.push_back(DelayTime::create(4 * kPulseStep));
    seq.push_back(s.Call(std::move(then)));
    runner->runAction(Sequence::create(seq));
}

void TipBowlWithPiece(RecipeScene& s, const BowlTip& t, std::function<void()> done) {
    const float m = s.scaleMin;
    for (Node* n : {t.bowl, t.front}) {
        if (!n) continue;
        n->stopAllActions();
        n->setPosition(t.tipAt);
        n->setRotation(kTipRotation);
    }
    if (t.content)
        t.content->runAction(Sequence::create({ScaleTo::create(kContentShrink, 0.1f * m), Hide::create()}));
    if (t.piece) {
        t.piece->stopAllActions();
        t.piece->setScale(0);
        t.piece->setPosition(t.tipAt);
        t.piece->runAction(Sequence::create(
            {Show::create(),
             Spawn::create({JumpTo::create(kPieceFlight, t.landAt, kPieceJumpHeight, 1), ScaleTo::create(kPieceGrow, 0.5f * m)}),
             s.Sound("DropItem.mp3"), Hide::create()}));
    }
    if (t.panLayer) {
        const Vec2 burst = t.burstAt;
        t.panLayer->runAction(Sequence::create({DelayTime::create(kPieceFlight), Show::create(),
                                                s.Call([&s, burst] { s.CallPartical(burst, "explosion_0.plist"); })}));
    }
    s.TouchEnable(false);
    auto leave = [&](Node* n, std::vector<Action*> between) {
        if (!n) return;
        std::vector<Action*> seq{DelayTime::create(kPieceFlight), RotateBy::create(kStraighten, -kTipRotation),
                                 MoveTo::create(kToStand, t.standAt)};
        seq.insert(seq.end(), between.begin(), between.end());
        seq.push_back(MoveTo::create(kAway, t.awayAt));
        n->runAction(Sequence::create(seq));
    };
    leave(t.bowl, {});
    if (t.front) {
        leave(t.front, {s.Call(std::move(done)), s.TouchOn()});
    } else {
        s.runAction(Sequence::create({DelayTime::create(kPieceFlight + kStraighten + kToStand), s.Call(std::move(done)), s.TouchOn()}));
    }
}

void BuildBiteMarkers(RecipeScene& s, BiteMarkers& eat, const std::array<Vec2, 14>& points, float scale,
                      const std::function<int(int)>& zOf) {
    eat[0] = nullptr;
    for (int n = 1; n <= 14; ++n) {
        Sprite* sp = s.AddSprite("Eat.png", points[size_t(n - 1)], scale, zOf ? zOf(n) : 0);
        if (sp) {
            sp->setTag(1);
            sp->setOpacity(0);
        }
        eat[size_t(n)] = sp;
    }
}

bool BiteAndCount(RecipeScene& s, Vec2 touch, BiteMarkers& eat, std::initializer_list<int> counted) {
    s.CallSound("eat 2.mp3");
    if (s.eatBrush) s.eatBrush->setPosition(touch);  // the bite lands where the finger is
    s.drawBrush();
    if (s.eatBrush) {
        const Rect bite = s.eatBrush->getBoundingBox();
        for (int n = 1; n <= 14; ++n)
            if (eat[size_t(n)] && eat[size_t(n)]->getTag() == 1 && eat[size_t(n)]->getBoundingBox().intersectsRect(bite))
                eat[size_t(n)]->setTag(2);
    }
    for (int n : counted)
        if (eat[size_t(n)] && eat[size_t(n)]->getTag() != 2) return false;
    return true;
}

void ResetBiteMarkers(BiteMarkers& eat) {
    for (int n = 1; n <= 14; ++n)
        if (eat[size_t(n)]) eat[size_t(n)]->setTag(1);
}

void SlideInEatAgain(Node* button, Vec2 to) {
    if (!button) return;
    button->stopAllActions();
    button->runAction(Sequence::create({DelayTime::create(kEatAgainWait), Show::create(), MoveTo::create(kEatAgainSlide, to)}));
}

}  // namespace recipe::rice_salad
