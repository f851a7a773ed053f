#include "play/player.h"

#include <algorithm>
#include <cmath>

#include "play/frame.h"
#include "scenes/common/placeholder_scene.h"
#include "scenes/common/recipe_scene.h"

using wok::Node;
using wok::Vec2;

namespace play {

namespace {
constexpr int kGrid = 5;            // taps over one object: a 5 x 5 grid (pressing, eating)
constexpr int kDragMoves = 20;      // moves from the object to the target
constexpr int kSpiralTurns = 6, kSpiralPerTurn = 24;
constexpr float kSpiralRadius = 260;  // design points: covers the tools' offsets from the finger
constexpr float kLargest = 0.6f;      // objects covering more of the window are backgrounds
constexpr int kStirMoves = 600;       // 10 s of stirring on the spot
constexpr int kPasses = 8;            // passes over the objects on show while taps change what shows
constexpr float kStirRadius = 25;     // design points
}  // namespace

uint64_t Player::Rng::next() {
    s += 0x9e3779b97f4a7c15ull;
    uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
float Player::Rng::range(float a, float b) { return a + float(double(next() >> 11) / 9007199254740992.0) * (b - a); }
int Player::Rng::below(int n) { return n <= 1 ? 0 : int(next() % uint64_t(n)); }

Player::Player(test::Harness& h, Hands& hands, uint64_t seed) : h_(h), hands_(hands), rng_{seed} {}

recipe::RecipeScene* Player::runningRecipe() {
    wok::Scene* s = wok::Director::instance().getRunningScene();
    if (!s || s->getChildren().empty()) return nullptr;
    return dynamic_cast<recipe::RecipeScene*>(s->getChildren().front());
}

wok::Scene* Player::scene() const { return wok::Director::instance().getRunningScene(); }

bool Player::touchOn() const {
    auto* r = runningRecipe();
    return !r || r->isTouchEnabled();
}

void Player::note() {
    auto* r = runningRecipe();
    std::string here = h_.currentLayerName() + ":" + std::to_string(r ? r->stepIndex : 0);
    if (path_.empty() || path_.back() != here) path_.push_back(here);
}

void Player::waitForTouch() {
    for (int i = 0; !touchOn() && i < 60 * 60; ++i) {
        hands_.frame();
        note();
    }
}

bool Player::onStage(const wok::Ptr<Node>& n) const { return n && n->isRunning() && n->getScene() == scene(); }

void Player::down(Vec2 v) {
    if (fingerDown_) up(finger_);
    hands_.down(0, v);
    fingerDown_ = true;
    finger_ = v;
    ++touches_;
    note();
}
void Player::move(Vec2 v) {
    hands_.move(0, v);
    finger_ = v;
    ++touches_;
    note();
}
void Player::up(Vec2 v) {
    hands_.up(0, v);
    fingerDown_ = false;
    ++touches_;
    note();
}
void Player::tap(Vec2 v) {
    down(v);
    up(v);
}

Vec2 Player::pointOn(Node* n, float spread) { return PointOn(h_, n, spread, rng_); }

// Cell (i, j) of a grid over the node's box, in view points, a little jittered.
Vec2 Player::gridPoint(Node* n, int i, int j) {
    wok::Rect box = n->getBoundingBox();
    Vec2 local{box.getMinX() + box.size.width * (float(i) + 0.5f + rng_.range(-0.2f, 0.2f)) / kGrid,
               box.getMinY() + box.size.height * (float(j) + 0.5f + rng_.range(-0.2f, 0.2f)) / kGrid};
    Vec2 world = n->getParent() ? n->getParent()->convertToWorldSpace(local) : local;
    return h_.viewPointOfWorld(world);
}

// Objects a step could want: on show, centre in the window, not a
// background, not the drop-down (that leaves the scene), in a seeded order
// (or in the scene's order, which uses no random number).
std::vector<wok::Ptr<Node>> Player::targets(bool shuffled) {
    std::vector<wok::Ptr<Node>> out;
    auto* r = runningRecipe();
    const Node* skip[] = {r, r ? r->settingsButton : nullptr, r ? r->backButton : nullptr,
                          r ? r->musicButton : nullptr, r ? r->likeButton : nullptr, r ? r->shareButton : nullptr,
                          r && dynamic_cast<recipe::PlaceholderScene*>(r)
                              ? static_cast<recipe::PlaceholderScene*>(r)->backControl
                              : nullptr};
    const wok::Size w = h_.window();
    std::function<void(Node*)> walk = [&](Node* n) {
        if (!n->isVisible()) return;
        bool skipped = std::find(std::begin(skip), std::end(skip), n) != std::end(skip);
        if (n->getParent() && !skipped && n->getContentSize().width > 0 && n->getContentSize().height > 0) {
            Vec2 v = h_.viewPointOf(n);
            wok::Rect box = n->getBoundingBox();
            wok::Affine t = n->getParent()->getNodeToWorldTransform();
            float area = std::fabs(box.size.width * box.size.height * (t.a * t.d - t.b * t.c));
            if (v.x >= 0 && v.y >= 0 && v.x <= w.width && v.y <= w.height && area < kLargest * w.width * w.height)
                out.emplace_back(n);
        }
        for (Node* c : n->getChildren()) walk(c);
    };
    if (scene()) walk(scene());
    if (shuffled)
        for (size_t i = out.size(); i > 1; --i) std::swap(out[i - 1], out[size_t(rng_.below(int(i)))]);
    return out;
}

Node* Player::findHand(Node* n) const {
    if (!n->isVisible()) return nullptr;
    if (auto* sp = dynamic_cast<wok::Sprite*>(n); sp && sp->getFileName() == "Hand.png") return n;
    for (Node* c : n->getChildren())
        if (Node* found = findHand(c)) return found;
    return nullptr;
}

void Player::followHand() {
    wok::Ptr<Node> hand(scene() ? findHand(scene()) : nullptr);
    if (!hand) return;
    std::vector<Vec2> seen;
    for (int i = 0; i < 150 && onStage(hand); ++i) {
        seen.push_back(h_.viewPointOf(hand.get()));
        hands_.frame();
        note();
    }
    if (seen.empty()) return;
    // The path's ends: the point farthest from the first, then the one farthest from that.
    Vec2 a = seen.front(), b = a;
    for (Vec2 p : seen)
        if (p.distance(a) > b.distance(a)) b = p;
    for (Vec2 p : seen)
        if (p.distance(b) > a.distance(b)) a = p;
    const float m = play::Frame(h_.window()).m;
    if (a.distance(b) < 40 * m) {
        for (int k = 0; k < 6; ++k) {
            tap({b.x + rng_.range(-20, 20) * m, b.y + rng_.range(-20, 20) * m});
            waitForTouch();
        }
        return;
    }
    // The hand loops start -> end -> start: its first move shows which end it leaves.
    if (seen.size() > 2 && seen[1].distance(a) > seen[0].distance(a)) std::swap(a, b);
    drag(a, [b] { return b; }, nullptr, stirNext_);
    stirNext_ = !stirNext_;
}

// Finger down at `from`, along to where `to` says (it may move), then, with
// dwell, small circles there for a while (a spoon kept in the pan) and
// lifted there; else a spiral out round it, so a tool held at an offset from
// the finger still crosses the target. When `tool` follows the finger, the
// finger aims so the tool, not the finger, comes onto the target.
void Player::drag(Vec2 from, const std::function<Vec2()>& to, Node* tool, bool dwell) {
    wok::Ptr<Node> held(tool);
    const Vec2 toolStart = tool ? h_.viewPointOf(tool) : Vec2();
    Vec2 hold;  // tool minus finger, once the tool is seen to follow
    bool follows = false;
    down(from);
    for (int i = 1; i <= kDragMoves; ++i) {
        if (!follows && held && onStage(held) && i > 2 && h_.viewPointOf(held.get()).distance(toolStart) > 5) {
            follows = true;
            hold = h_.viewPointOf(held.get()) - finger_;
            tools_.insert(held.get());
        }
        // A share of the way left each move: it ends on the target even when the target moves.
        Vec2 t = to() - hold;
        float u = 1.0f / float(kDragMoves - i + 1);
        move({finger_.x + (t.x - finger_.x) * u, finger_.y + (t.y - finger_.y) * u});
    }
    const float m = play::Frame(h_.window()).m;
    if (dwell) {
        for (int i = 1; i <= kStirMoves; ++i) {
            Vec2 c = to() - hold;
            float ang = 6.2832f * float(i) / 30;
            move({c.x + kStirRadius * m * std::cos(ang), c.y + kStirRadius * m * std::sin(ang)});
        }
    } else {
        for (int i = 1; i <= kSpiralTurns * kSpiralPerTurn; ++i) {
            Vec2 c = to() - hold;
            float ang = 6.2832f * float(i) / kSpiralPerTurn;
            float r = kSpiralRadius * m * float(i) / float(kSpiralTurns * kSpiralPerTurn);
            move({c.x + r * std::cos(ang), c.y + r * std::sin(ang)});
        }
    }
    up(finger_);
}

bool Player::advance(long maxTouches, const std::function<bool()>& alsoStop) {
    exhausted_ = false;
    auto* r = runningRecipe();
    if (!r) return false;
    const int start = r->stepIndex;
    wok::Scene* const first = scene();
    auto changed = [&] {
        return scene() != first || !runningRecipe() || runningRecipe()->stepIndex != start || (alsoStop && alsoStop());
    };
    const long until = touches_ + maxTouches;
    // After a move: touch back on, a few frames for call-backs; true to stop.
    auto settle = [&] {
        waitForTouch();
        for (int i = 0; i < 12 && !changed(); ++i) {
            hands_.frame();
            note();
        }
        return changed() || touches_ > until;
    };
    if (fingerDown_) up(finger_);
    waitForTouch();
    if (changed()) return true;
    for (int i = 0; i < 180 && !changed(); ++i) {  // some steps only want time
        hands_.frame();
        note();
    }
    if (settle()) return changed();
    for (int k = 0; k < 3; ++k) {  // as a child does: follow the tutorial hand
        followHand();
        if (settle()) return changed();
    }
    // A pass over what is on show; taps that bring on new objects without
    // moving the step (a dish served, then its spoon) are tried in a new pass.
    auto onShow = [&] {
        std::set<const Node*> v;
        for (auto& t : targets(false)) v.insert(t.get());
        return v;
    };
    std::set<const Node*> earlier;  // what the pass before saw
    for (int round = 0; round < kPasses; ++round) {
        const std::set<const Node*> before = onShow();
        auto all = targets();
        // What has just come on show first, as a child taps what appeared.
        if (round > 0)
            std::stable_partition(all.begin(), all.end(), [&](const auto& t) { return !earlier.count(t.get()); });
        earlier = before;
        bool newOnShow = false;  // a tap brought on what this pass has not seen: a new pass
        for (auto& t : all) {
            if (!onStage(t)) continue;
            tap(h_.viewPointOf(t.get()));
            if (settle()) return changed();
            if ((newOnShow = onShow() != before)) break;
        }
        if (newOnShow) continue;
        for (auto& t : all) {  // taps over the whole object, row by row (pressing, eating)
            for (int k = 0; k < kGrid * kGrid && onStage(t) && !changed(); ++k) {
                tap(gridPoint(t.get(), k % kGrid, k / kGrid));
                waitForTouch();
            }
            if (settle()) return changed();
        }
        // Drags from each object onto each other one; an object seen to follow
        // the finger is then held on each object and stirred there, before the
        // next object is tried (a scene has many objects, and a stirring step
        // wants its tool kept in the pan: that should not wait for every drag
        // of every other object first).
        tools_.clear();
        for (auto& a : all)
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1 && !tools_.count(a.get())) break;
                for (auto& b : all) {
                    if (a == b || !onStage(a) || !onStage(b)) continue;
                    Vec2 last = h_.viewPointOf(b.get());
                    wok::Ptr<Node> target = b;
                    drag(h_.viewPointOf(a.get()),
                         [&] { return onStage(target) ? (last = h_.viewPointOf(target.get())) : last; }, a.get(),
                         pass == 1);
                    if (settle()) return changed();
                }
            }
        if (onShow() == before) break;
    }
    exhausted_ = true;
    return false;
}

bool Player::playUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = h_.now() + maxSeconds;
    while (!done()) {
        if (h_.now() > end || !advance(400000, done)) return done();
    }
    return true;
}

}  // namespace play
