#include "shell/loading_screen.h"

#include "shell/interface_jni.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace {
constexpr float kPulseSeconds = 0.5f;

struct Star { float x, y, delay; };
constexpr Star kStars[] = {
    {55, 955, 0},    {148, 840, 0},   {440, 850, 0.3f}, {625, 880, 0.2f}, {200, 600, 0.5f},
    {385, 730, 0.2f}, {390, 500, 0.8f}, {560, 520, 0.4f}, {125, 265, 0.7f}, {590, 110, 0.5f},
    {700, 515, 0.3f}, {70, 665, 0.7f},  {140, 260, 0.2f}, {605, 275, 0.5f}, {390, 420, 0.3f},
};
}  // namespace

bool LoadingScreen::init() {
    if (!initLayer()) return false;

    background = AddBackground("Loddig_bg.png");

    titleSprite = AddSprite("Splsh_Title.png", 568, 320, 2);
    titleSprite->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kPulseSeconds, float(double(scaleMin) * 0.9)),
                          ScaleTo::create(kPulseSeconds, scaleMin)})));

    InterfaceJNI::BannerHide();
    schedule([this](float) { CallMainMenu(); }, kHandOverSeconds, kHandOverKey);
    // The title comes next: its pictures are read while this screen shows,
    // from its second frame on.
    SceneManager::Expect(&SceneManager::OnMainMenu, 2);
    return true;
}

void LoadingScreen::CallMainMenu() {
    // One hand-over even when a long frame would run the schedule twice before the switch.
    unschedule(kHandOverKey);
    SceneManager::OnMainMenu();
}

void LoadingScreen::Update_Ads() {
    std::vector<Sprite*> stars;
    for (const Star& s : kStars) {
        Sprite* star = Sprite::create("Star1.png");
        star->setPosition(PlainPoint(s.x, s.y));
        star->setScale(0);
        addChild(star, 0);
        stars.push_back(star);
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        std::vector<Action*> seq;
        if (kStars[i].delay > 0) seq.push_back(DelayTime::create(kStars[i].delay));
        seq.push_back(Spawn::create({ScaleTo::create(0.7f, scaleMin), RotateBy::create(0.7f, 180)}));
        seq.push_back(ScaleTo::create(0.7f, 0));
        stars[i]->runAction(Sequence::create(seq));
    }
}

void LoadingScreen::MoveSprite(Vec2 target, Sprite* sprite, float duration) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->runAction(MoveTo::create(duration, PlainPoint(target.x, target.y)));
}

void LoadingScreen::MoveSpriteRepeatForever(Vec2 from, Vec2 to, Sprite* sprite, bool flipX,
                                            float duration) {
    if (!sprite) return;
    sprite->setFlippedX(flipX);
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->runAction(RepeatForever::create(Sequence::create(
        {MoveTo::create(duration, PlainPoint(from.x, from.y)), MoveTo::create(duration, PlainPoint(to.x, to.y))})));
}
