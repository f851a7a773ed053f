// The audio seam and the random source.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness/harness.h"

using namespace wok;

TEST(Audio, RecordsEffectsAndFollowsTheMusicState) {
    test::Harness h;
    auto& a = Audio::get();
    a.playBackgroundMusic("MainSound1.mp3", true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());  // false while paused
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.playEffect("BtnSound.mp3");
    a.stopAllEffects();
    auto& rec = h.audio();
    // Music calls are logged in order as colon-joined text, so the file name and loop flag are
    // checked too; effects go to a separate list.
    EXPECT_EQ(rec.musicCalls, (std::vector<std::string>{"play:MainSound1.mp3:loop", "pause", "resume", "stop"}));
    // Stopping effects leaves the record intact: the one played before stopAllEffects is still
    // listed.
    ASSERT_EQ(rec.effects.size(), 1u);
    EXPECT_EQ(rec.effects[0].file, "BtnSound.mp3");
    EXPECT_FALSE(rec.effects[0].loop);
    EXPECT_EQ(rec.effects[0].pitch, 1.0f);
    EXPECT_EQ(rec.effects[0].pan, 0.0f);
    EXPECT_EQ(rec.effects[0].gain, 1.0f);
    EXPECT_EQ(rec.stopAllCount, 1);
}

TEST(Audio, ObserverHearsEveryEffectAndEachHarnessStartsClean) {
    std::vector<std::string> heard;
    {
        test::Harness h;
        // The lambda holds a reference to heard, which is therefore declared outside the block and
        // outlives this harness.
        Audio::setEffectObserver([&](const std::string& f) { heard.push_back(f); });
        Audio::get().playEffect("nice.mp3");
        Audio::get().playEffect("nice.mp3");
        EXPECT_EQ(h.audio().countEffect("nice.mp3"), 2u);
    }
    test::Harness h2;
    EXPECT_TRUE(h2.audio().effects.empty());
    Audio::get().playEffect("woow_01.mp3");
    // Three effects were played but two heard: the observer set under the first harness no longer
    // fires under the second.
    EXPECT_EQ(heard, (std::vector<std::string>{"nice.mp3", "nice.mp3"}));
}

TEST(Random, SeededSourcesRepeatAndThePlatformSourceVaries) {
    auto a = seededRandom(7), b = seededRandom(7), c = seededRandom(8);
    std::vector<uint32_t> va, vb, vc;
    // Draws are interleaved, so a and b match only if each generator keeps its own state.
    for (int i = 0; i < 8; ++i) { va.push_back(a()); vb.push_back(b()); vc.push_back(c()); }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    {
        test::Harness h({1136, 640}, 3);
        uint32_t first = random32();
        // Built while h is still alive, this restarts the shared sequence, so the next draw equals
        // first.
        test::Harness h2({1136, 640}, 3);
        EXPECT_EQ(random32(), first);
    }
    setRandomSource({});
    std::set<uint32_t> seen;
    for (int i = 0; i < 16; ++i) seen.insert(random32());
    // The set drops duplicates, so at least 13 of the 16 draws must differ; up to three repeats
    // are tolerated.
    EXPECT_GT(seen.size(), 12u);
}
