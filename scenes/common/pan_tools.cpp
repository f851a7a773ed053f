/*
 * Plays the moves that cooking scenes share by starting engine actions on nodes the caller hands
 * in; most calls return at once while the motion runs on. In a drag, Follow() puts the tool at the
 * finger, ProbeHits() tests a probe beside it, and on a hit the caller can freeze a bowl with
 * TipBowlPair() and later clear it with SendBowlPairAway(). Nothing is stored here between calls:
 * stirring and the stove close-up keep their state in node tags. Null nodes are skipped, and a
 * call-back carried by a skipped node is skipped with it.
 */
#include "scenes/common/pan_tools.h"

#include "scenes/common/node_steps.h"

namespace recipe::pan {

using namespace wok;

// The same point goes to each node in its own parent's space, so the halves of a bowl stay
// together only if they share a parent.
void Follow(std::initializer_list<Node*> nodes, Vec2 finger) {
    for (Node* n : nodes)
        if (n) n->setPosition(finger);
}

// The probe is moved even on a miss, so callers that park it must do so after this call. With the
// finger at (600, 500), offset (-50, 35) and scaleMin 2, it goes to (500, 570).
bool ProbeHits(Node* probe, Vec2 finger, Vec2 offset, float scaleMin, const Node* target) {
    if (!probe || !target) return false;
    probe->setPosition(finger + offset * scaleMin);
    return steps::overlaps(probe, target);
}

void RestoreCookingSet(const CookingSet& s) {
    if (s.flame) s.flame->setVisible(true);
    if (s.oilLayer) s.oilLayer->setScale(s.oilScale);
    if (s.pan) s.pan->setPosition(s.panAt);
    if (s.stove) s.stove->setPosition(s.stoveAt);
}

// The pan slides in over panSeconds, but the drop target is at its place at once and does not wait
// for it.
void BringPan(const PanIn& p) {
    if (p.pan) p.pan->runAction(MoveTo::create(p.panSeconds, p.panAt));
    if (p.dropTarget) p.dropTarget->setPosition(p.dropAt);
}

void PourOil(RecipeScene& scene, const OilPour& p, std::function<void()> end) {
    RecipeScene* s = &scene;
    // The call-backs run after this function has returned, so they copy what they need and never
    // refer to p.
    const char* sound = p.sound;
    auto play = [s, sound] { return CallFunc::create([s, sound] { s->CallSound(sound); }); };
    if (p.bottle) p.bottle->runAction(Sequence::create({play()}));
    if (p.oilLayer) p.oilLayer->runAction(ScaleTo::create(p.growSeconds, p.oilScale));
    if (p.stream) {
        // An earlier loop is ended first, or two frame animations would run on the stream
        // together.
        p.stream->stopAllActions();
        p.stream->setVisible(true);
        p.stream->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), Animate::create(Animation::create(p.streamFrames, p.frameDelay))})));
    }
    // These sounds come on top of the one started above. With soundsInRow 3 and a gap of 0.5 s,
    // one plays at the start, then the row plays at 0, 0.5 and 1.0 s.
    if (p.bottle && p.soundsInRow > 0) {
        std::vector<Action*> seq;
        for (int i = 0; i < p.soundsInRow; ++i) {
            if (i > 0) seq.push_back(DelayTime::create(p.soundGap));
            seq.push_back(play());
        }
        p.bottle->runAction(Sequence::create(seq));
    }
    if (end) scene.scheduleOnce([end](float) { end(); }, p.hideAfter, "HideOilBotto");
}

void EndOilPour(RecipeScene& scene, const OilPour& p) {
    if (p.stream) {
        p.stream->stopAllActions();
        p.stream->setVisible(false);
    }
    if (!p.oilLayer) return;
    RecipeScene* s = &scene;
    Vec2 at = p.oilLayer->getPosition();  // where the oil is now, not where the pour began
    p.oilLayer->runAction(Sequence::create(
        {DelayTime::create(0), CallFunc::create([s, at] { s->CallPartical(at, "explosion_0.plist"); }),
         CallFunc::create([s] { s->RandomSound(); })}));
}

void BringBowlPair(Node* back, Node* front, Vec2 from, Vec2 to, float seconds,
                   std::function<void()> then, float delay) {
    auto bring = [&](Node* n, std::function<void()> fn) {
        if (!n) return;
        n->setPosition(from);
        std::vector<Action*> seq;
        if (delay > 0) seq.push_back(DelayTime::create(delay));
        seq.push_back(MoveTo::create(seconds, to));
        if (fn) seq.push_back(CallFunc::create(std::move(fn)));
        n->runAction(Sequence::create(seq));
    };
    bring(back, nullptr);
    // Only the front half carries the call-back, so it runs once for the pair, and not at all
    // without a front half.
    bring(front, std::move(then));
}

// Takes effect at once, without an action. The rotation is absolute, so a second call leaves the
// same tilt.
void TipBowlPair(Node* back, Node* front, Vec2 at, float rotation, int z) {
    for (Node* n : {back, front}) {
        if (!n) continue;
        n->setLocalZOrder(z);
        n->setRotation(rotation);
        n->setPosition(at);
    }
}

void SendBowlPairAway(Node* back, Node* front, const BowlAway& a, std::function<void()> then) {
    // Builds a fresh list on each call, so the two halves do not share action objects.
    auto steps = [&a] {
        return std::vector<Action*>{RotateBy::create(a.turnSeconds, a.turnBy),
                                    MoveTo::create(a.viaSeconds, a.via),
                                    MoveTo::create(a.toSeconds, a.to), Hide::create()};
    };
    if (back) back->runAction(Sequence::create(steps()));
    if (front) {
        auto seq = steps();
        // The wait comes after the front half is hidden and delays only the call-back. With 0.5 s
        // to turn, 0.3 and 1.0 s to move and a tail of 0.2 s, it runs at 2.0 s.
        seq.push_back(DelayTime::create(a.tailDelay));
        if (then) seq.push_back(CallFunc::create(std::move(then)));
        front->runAction(Sequence::create(seq));
    }
}

void TumblePieces(const std::vector<Node*>& pieces, const std::vector<float>& angles,
                  float seconds) {
    // Also guards the modulo below against zero. Angles are reused in turn: five pieces with three
    // angles get numbers 0, 1, 2, 0, 1.
    if (angles.empty()) return;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]) pieces[i]->runAction(RotateBy::create(seconds, angles[i % angles.size()]));
}

void StopAll(const std::vector<Node*>& nodes) {
    for (Node* n : nodes)
        if (n) n->stopAllActions();
}

void PieceJump(Node* piece, float wait, Vec2 to, bool first, std::vector<Action*> tail, float hopSeconds,
               float turnSeconds) {
    if (!piece) return;
    std::vector<Action*> seq;
    if (wait > 0) seq.push_back(DelayTime::create(wait));
    seq.push_back(Show::create());
    // The first piece turns once on the spot before it jumps. With a wait of 0.3 s and a turn of
    // 0.5 s it leaves at 0.8 s, the others at 0.3 s.
    if (first) seq.push_back(RotateBy::create(turnSeconds, 360));
    seq.push_back(Spawn::create({JumpTo::create(hopSeconds, to, 100, 1), RotateBy::create(turnSeconds, 360)}));
    seq.insert(seq.end(), tail.begin(), tail.end());
    piece->runAction(Sequence::create(seq));
}

// The toggle's tag tells an entry from a further stroke: 3 is outside, 4 inside. For the moves
// hit, hit, miss, hit, inside runs on the first, second and fourth, entry on the first and fourth.
bool StirMove(const Stir& s, Vec2 finger, float scaleMin, const std::function<void()>& inside,
              const std::function<void()>& entry) {
    if (s.tool) s.tool->setPosition(finger);
    if (ProbeHits(s.probe, finger, s.offset, scaleMin, s.zone)) {
        s.probe->setPosition(s.probePark);
        if (s.tool) s.tool->setTexture(s.stirPicture);
        if (inside) inside();
        if (s.toggle && s.toggle->getTag() == 3) {
            if (entry) entry();
            s.toggle->setTag(4);
        }
        return true;
    }
    StopAll(s.stopOutside);
    if (s.toggle) s.toggle->setTag(3);
    // Stopping a spin leaves the pan at whatever angle it had reached, so scale and rotation are
    // put back by hand.
    if (s.pan) {
        s.pan->stopAllActions();
        s.pan->setScale(s.panScale);
        s.pan->setRotation(0);
    }
    if (s.tool) s.tool->setTexture(s.restPicture);
    return false;
}

ParticleSystem* StartSmoke(RecipeScene& scene, const char* plist, Vec2 at, float scale, int z) {
    ParticleSystem* ps = ParticleSystem::create(plist);
    if (!ps) return nullptr;
    ps->setPosition(at);
    ps->setScale(scale);
    scene.addChild(ps, z);
    return ps;
}

void SendAway(Node* n, float delay, float seconds, Vec2 to, bool remove,
              std::function<void()> then) {
    if (!n) return;
    n->stopAllActions();
    std::vector<Action*> seq{DelayTime::create(delay), MoveTo::create(seconds, to)};
    if (remove) seq.push_back(RemoveSelf::create(true));
    if (then) seq.push_back(CallFunc::create(std::move(then)));
    n->runAction(Sequence::create(seq));
}

void ReturnTool(Node* tool, Node* stream, float turnBy, float turnSeconds, Vec2 to, float seconds,
                std::function<void()> then) {
    if (!tool) return;
    tool->stopAllActions();
    if (stream) stream->setVisible(false);
    // The turn is relative: a bottle tipped to -70 needs turnBy 70 to stand upright.
    std::vector<Action*> seq{RotateBy::create(turnSeconds, turnBy), MoveTo::create(seconds, to)};
    if (then) seq.push_back(CallFunc::create(std::move(then)));
    tool->runAction(Sequence::create(seq));
}

void ResetSpoon(const SpoonReset& r, std::function<void()> then) {
    if (r.spoon) r.spoon->runAction(MoveTo::create(r.restSeconds, r.restAt));
    for (Node* b : r.bowls) {
        if (!b) continue;
        std::vector<Action*> seq;
        if (r.bowlDelay > 0) seq.push_back(DelayTime::create(r.bowlDelay));
        seq.push_back(MoveTo::create(r.bowlSeconds, r.bowlParkAt));
        b->runAction(Sequence::create(seq));
    }
    // This second move runs beside the one to restAt, so parkDelay has to cover restSeconds or
    // both would pull at the spoon. Without a spoon the bowls still leave, but the call-back does
    // not run.
    if (!r.spoon) return;
    std::vector<Action*> seq;
    if (r.parkDelay > 0) seq.push_back(DelayTime::create(r.parkDelay));
    seq.push_back(MoveTo::create(r.parkSeconds, r.parkAt));
    if (then) seq.push_back(CallFunc::create(std::move(then)));
    r.spoon->runAction(Sequence::create(seq));
}

void ToggleStoveCloseUp(const StoveCloseUp& c, wok::Sprite* litKnob, Vec2 at,
                        const std::function<void()>& then) {
    if (!c.knob) return;
    // The knob's tag is the state: 1 opens the close-up and sets 2, 2 closes it and runs the
    // call-back, and other tags do nothing.
    if (c.knob->getTag() == 1) {
        if (litKnob) litKnob->setRotation(0);
        c.knob->setTag(2);
        for (wok::Sprite* s : c.shown)
            if (s) s->setVisible(true);
        for (wok::Sprite* s : c.placed)
            if (s) s->setPosition(at);
    } else if (c.knob->getTag() == 2) {
        if (c.stove) c.stove->setVisible(true);
        for (wok::Sprite* s : c.shown)
            if (s) s->setVisible(false);
        if (then) then();
    }
}

void TurnKnobs(RecipeScene& scene, const KnobTurn& k, std::function<void()> then) {
    constexpr float kTurn = 1.5f, kPraiseAfter = 0.5f;
    scene.CallSound(kToolPickUp);
    scene.stepIndex = k.busyStep;
    RecipeScene::HandOff(k.hand);
    scene.TouchEnable(false);
    if (k.closeUpLitKnob) k.closeUpLitKnob->runAction(RotateBy::create(kTurn, 180));
    RecipeScene* s = &scene;
    // Without the lit knob the scene waits the turn out, so touch comes back either way.
    Node* runner = k.litKnob ? k.litKnob : static_cast<Node*>(&scene);
    Action* turn = k.litKnob ? static_cast<Action*>(RotateBy::create(kTurn, 180)) : DelayTime::create(kTurn);
    // Touch returns at 1.5 s, but the call-back runs at 2.0 s; until then taps still find the busy
    // step set above.
    runner->runAction(Sequence::create({turn, scene.TouchOn(), DelayTime::create(kPraiseAfter),
                                        scene.Call([s] { s->RandomSound(); }), scene.Call(std::move(then))}));
}

}  // namespace recipe::pan
