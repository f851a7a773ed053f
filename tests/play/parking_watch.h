// Watching the objects a recipe scene parks off stage: whenever a shown
// child of the scene stands still at one of the scene's parking points (on
// two frames running, so a slide passing over one or setting off from one
// does not count, however often a frame is checked), its picture must lie
// wholly outside the window (not a sliver on the edge). Run check() on every
// frame of a play; misses() lists what showed, once each, with how far into
// the window it reached.
//
//   play::ParkingWatch park(scene, h.window(), {D(1700, 550), D(-500, 270)});
//   cook.onFrame = [&] { park.check(); };
//   EXPECT_TRUE(park.misses().empty()) << ::testing::PrintToString(park.misses());
#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace play {

class ParkingWatch {
public:
    ParkingWatch(wok::Node* scene, wok::Size window, std::vector<wok::Vec2> points)
        : scene_(scene), window_(window), points_(std::move(points)) {}

    // Window x values that park at any height (a point given in window units).
    void addParkingX(float x) { xs_.push_back(x); }
    // Not parked but laid over the window's edge on purpose (a backdrop).
    void ignore(const wok::Node* n) { ignored_.insert(n); }

    void check() {
        if (!scene_) return;
        ++checks_;
        const unsigned long frame = wok::Director::instance().getFrameCount();
        for (wok::Node* n : scene_->getChildren()) {
            if (!n || !n->isVisible() || n->getOpacity() == 0 || ignored_.count(n)) continue;
            const wok::Vec2 p = n->getPosition();
            auto last = last_.find(n);
            if (last == last_.end() || last->second.at != p) {
                last_[n] = {p, frame};
                continue;
            }
            // Here since an earlier frame.
            if (last->second.since == frame || !parked(p)) continue;
            const wok::Rect box = n->getBoundingBox();
            const float into = std::min({box.getMaxX(), window_.width - box.getMinX(), box.getMaxY(),
                                         window_.height - box.getMinY()});
            if (into <= 0) continue;
            auto* sprite = dynamic_cast<wok::Sprite*>(n);
            const std::string name = sprite ? sprite->getFileName() : n->describe();
            const std::string what = name + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            auto known = std::find_if(misses_.begin(), misses_.end(),
                                      [&](const std::string& m) { return m.rfind(what + ",", 0) == 0; });
            if (known == misses_.end()) misses_.push_back(what + ", " + std::to_string(int(std::ceil(into))) + " points in");
        }
    }
    const std::vector<std::string>& misses() const { return misses_; }
    int checks() const { return checks_; }
    // Watched on at least `frames` frames, and nothing parked ever showed.
    ::testing::AssertionResult nothingShowed(int frames = 1000) const {
        if (checks_ < frames) return ::testing::AssertionFailure() << "watched on " << checks_ << " frames only";
        if (misses_.empty()) return ::testing::AssertionSuccess();
        auto r = ::testing::AssertionFailure() << "shown while parked:";
        for (const std::string& m : misses_) r << " " << m << ";";
        return r;
    }

private:
    bool parked(wok::Vec2 p) const {
        for (float x : xs_)
            if (std::abs(p.x - x) < 0.01f) return true;
        for (wok::Vec2 q : points_)
            if (std::abs(p.x - q.x) < 0.01f && std::abs(p.y - q.y) < 0.01f) return true;
        return false;
    }

    wok::Node* scene_;
    wok::Size window_;
    std::vector<wok::Vec2> points_;
    std::vector<float> xs_;
    std::set<const wok::Node*> ignored_;
    struct Seen {
        wok::Vec2 at;
        unsigned long since;  // the frame it came there
    };
    std::map<const wok::Node*, Seen> last_;
    std::vector<std::string> misses_;
    int checks_ = 0;
};

}  // namespace play
