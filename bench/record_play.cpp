// Records a whole Manchurian play, from the launch to the eaten dish, as a
// touch script of the desktop program, with shots along the way:
//
//   build/bench/record_play bench/manchurian_play.txt
//   build/chinese-cooking --headless --script bench/manchurian_play.txt
//
// The play is the tests' own (tests/play/manchurian_play.h), by touch from
// the title's play button; every finger phase is written as it happened
// (down/move/up, points exact to the float), with the frames between them
// as waits, so the program replays it frame for frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "play/manchurian_play.h"
#include "play/recipe_play.h"

namespace {

struct Event {
    unsigned long frame;  // frames run before it
    std::string text;     // the command, or "" for a touch
    int phase = 0;
    wok::Vec2 p;
};

class Recorder {
public:
    explicit Recorder(test::Harness& h) {
        h.onTouch = [this](int phase, int, wok::Vec2 v) { events_.push_back({now(), "", phase, v}); };
    }
    void shot(const std::string& file) { events_.push_back({now(), "shot " + file, 0, {}}); }
    void comment(const std::string& text) { events_.push_back({now(), "# " + text, 0, {}}); }

    // Each touch phase takes one frame; a tap is a down and an up on the same point.
    void write(std::FILE* out) const {
        unsigned long at = 0;  // frames the script has run so far
        auto waitTo = [&](unsigned long frame) {
            if (frame > at) std::fprintf(out, "wait %.9g\n", double(frame - at) / 60);
            at = std::max(at, frame);
        };
        for (size_t i = 0; i < events_.size(); ++i) {
            const Event& e = events_[i];
            waitTo(e.frame);
            if (!e.text.empty()) {
                std::fprintf(out, "%s\n", e.text.c_str());
                continue;
            }
            const Event* n = i + 1 < events_.size() ? &events_[i + 1] : nullptr;
            if (e.phase == 0 && n && n->text.empty() && n->phase == 2 && n->frame == e.frame + 1 && n->p == e.p) {
                std::fprintf(out, "tap %.9g %.9g\n", e.p.x, e.p.y);
                at = e.frame + 2;
                ++i;
                continue;
            }
            static const char* kNames[] = {"down", "move", "up"};
            std::fprintf(out, "%s %.9g %.9g\n", kNames[e.phase], e.p.x, e.p.y);
            at = e.frame + 1;
        }
    }

private:
    static unsigned long now() { return wok::Director::instance().getFrameCount(); }
    std::vector<Event> events_;
};

}  // namespace

std::string g_out;

TEST(Record, ManchurianFromTheTitleToTheEatenDish) {
    using namespace manchurian_play;
    test::Harness h;
    Recorder rec(h);
    h.launch();
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 3));
    h.wait(1);
    rec.shot("title.png");
    h.tapNode(h.layerAs<MainMenu>()->playButton);
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 2));
    LevelScreen* picker = h.layerAs<LevelScreen>();
    for (int guard = 0; NEXT < 3 && guard < 8; ++guard) {
        h.tapNode(picker->nextButton);
        h.wait(LevelScreen::kSlideSeconds);
    }
    rec.shot("picker.png");
    h.tapNode(picker->manchurianIcon);
    h.step(1);
    M* s = h.layerAs<M>();
    ASSERT_NE(s, nullptr);
    Cook cook(h, s);
    struct Stop {
        M::Step step;
        const char* shot;
    };
    for (Stop stop : {Stop{M::kCarrotBowl, "vegetables.png"}, Stop{M::kBall1Roll, "dough.png"},
                      Stop{M::kTongs1, "frying.png"}, Stop{M::kGravySaltCarry, "gravy.png"},
                      Stop{M::kServe, "served.png"}}) {
        cook.playUntil(stop.step);
        ASSERT_FALSE(::testing::Test::HasFailure()) << "at " << stop.step;
        rec.shot(stop.shot);
    }
    cook.playUntil(-1);
    ASSERT_TRUE(cook.eatAll());
    cook.wait(1);
    rec.shot("eaten.png");
    std::FILE* out = std::fopen(g_out.c_str(), "w");
    ASSERT_NE(out, nullptr) << g_out;
    std::fprintf(out, "# A whole Manchurian play, recorded by bench/record_play.cpp.\n");
    rec.write(out);
    ASSERT_EQ(std::fclose(out), 0);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: record_play OUT.txt\n");
        return 2;
    }
    g_out = argv[1];
    return RUN_ALL_TESTS();
}
