// The switcher's picture list (assets/screen_pictures.tsv): it matches what
// the screens load, it lets a screen's first visit be decoded ahead like a
// later one, and a list that is missing or broken only means nothing is
// decoded ahead.
#include <gtest/gtest.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "shell/level_screen.h"
#include "shell/loading_screen.h"
#include "shell/scene_manager.h"
#include "tools/screen_pictures.h"

namespace fs = std::filesystem;

namespace {

const std::string kPack = std::string(WOK_BINARY_DIR) + "/tests/art-pack";
const std::string kList = test::sourceAssetDir() + "/" + SceneManager::kPictureList;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(ScreenPictureList, TheCommittedListMatchesWhatTheScreensLoad) {
    test::Harness h;
    std::vector<std::string> now = lines(tools::screenPictureList()), committed = lines(readAll(kList));
    ASSERT_GT(now.size(), 100u);
    size_t i = 0;
    while (i < now.size() && i < committed.size() && now[i] == committed[i]) ++i;
    EXPECT_TRUE(i == now.size() && i == committed.size())
        << kList << " no longer matches what the screens load; write it again with " << tools::kRegenerate
        << " and commit it.\nFirst difference at line " << i + 1 << ": the screens load \""
        << (i < now.size() ? now[i] : "(nothing more)") << "\", the list says \""
        << (i < committed.size() ? committed[i] : "(nothing more)") << "\"";
}

// An asset folder of its own: links to every file of the test pack, and the
// given list (none when null). A folder by a new path has nothing learnt.
class Folder {
public:
    explicit Folder(const char* list) {
        dir_ = test::tempDir() + "pictures-" + std::to_string(++count_);
        fs::create_directories(dir_);
        for (const auto& e : fs::directory_iterator(kPack))
            if (e.path().filename() != SceneManager::kPictureList)
                fs::create_symlink(e.path(), dir_ + "/" + e.path().filename().string());
        if (list) std::ofstream(dir_ + "/" + SceneManager::kPictureList, std::ios::binary) << list;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& path() const { return dir_; }
    // Takes pictures away, as if they were never there.
    void remove(const std::vector<std::string>& names) const {
        for (const auto& n : names) fs::remove(dir_ + "/" + n);
    }

private:
    std::string dir_;
    static inline int count_ = 0;
};

struct Entered {
    size_t ahead = 0;   // pictures decoded ahead by the picker on the soup's page
    size_t shared = 0;  // of the soup's pictures, those the picker holds too
    // The soup's pictures once entered with their files gone, and the placeholders among them.
    size_t pictures = 0, placeholders = 0;
    std::string screen;
};

// Every picture a screen loads when it is built, as the committed list has them.
std::vector<std::string> listedFor(const std::string& screen) {
    std::vector<std::string> names;
    for (const auto& l : lines(readAll(kList)))
        if (l.rfind(screen + "\tdrawn\t", 0) == 0 || l.rfind(screen + "\tloaded\t", 0) == 0)
            names.push_back(l.substr(l.rfind('\t') + 1));
    return names;
}

// The screen before (built by `before`), its decodes finished, the next
// screen's pictures taken from the folder, then the next screen entered by
// `enter` (which waits until it shows).
Entered enterWithItsFilesGone(const std::string& list, const std::string& screen,
                              const std::function<void(test::Harness&)>& before,
                              const std::function<void(test::Harness&)>& enter) {
    Entered r;
    Folder folder(list == "none" ? nullptr : list.c_str());
    test::Harness h;
    wok::FileSystem::setAssetRoot(folder.path());
    auto& cache = wok::TextureCache::instance();
    before(h);
    h.wait(0.5f);  // read from the screen's second frame on, a few a frame
    r.ahead = cache.prefetchedCount();
    cache.waitForDecodes();
    std::vector<std::string> all = listedFor(screen);
    for (const auto& n : all) r.shared += cache.getTextureForKey(n) != nullptr;
    folder.remove(all);
    enter(h);
    r.screen = h.currentLayerName();
    for (const auto& n : all) {
        wok::Texture* t = cache.getTextureForKey(n);
        if (!t) continue;  // loaded by the screen's set-up and let go at once
        ++r.pictures;
        r.placeholders += t->isPlaceholder();
    }
    return r;
}

// The soup from the picker on its page, by its icon.
Entered enterSoupWithItsFilesGone(const std::string& list) {
    return enterWithItsFilesGone(
        list, "SoupScene",
        [](test::Harness&) {
            NEXT = 4;
            SceneManager::OnLevelScreen();
        },
        [](test::Harness& h) {
            if (auto* picker = h.layerAs<LevelScreen>()) h.tapNode(picker->iconOf(4));
            h.step(2);
        });
}

TEST(ScreenPictureList, AFirstVisitIsDecodedAheadFromTheList) {
    ASSERT_EQ(::access((kPack + "/BG_1.png").c_str(), R_OK), 0) << "no art pack in " << kPack;
    size_t soup = listedFor("SoupScene").size();
    ASSERT_GT(soup, 20u);

    Entered listed = enterSoupWithItsFilesGone(readAll(kList));
    EXPECT_EQ(listed.screen, "SoupScene");
    EXPECT_EQ(listed.ahead, soup);
    EXPECT_GT(listed.pictures, 20u);
    EXPECT_EQ(listed.placeholders, 0u);  // every picture was read before its file went

    Entered unlisted = enterSoupWithItsFilesGone("none");
    EXPECT_EQ(unlisted.screen, "SoupScene");
    EXPECT_EQ(unlisted.ahead, 0u);
    EXPECT_EQ(unlisted.pictures, listed.pictures);
    EXPECT_GT(unlisted.shared, 0u);
    // Nothing known: read at the switch, and gone, but for what the picker still held.
    EXPECT_EQ(unlisted.placeholders, unlisted.pictures - unlisted.shared);
}

// The loading screen knows the title comes next: the title's pictures are
// read while it shows, and the title takes them in when the loading screen
// hands over.
TEST(ScreenPictureList, TheTitleIsReadWhileTheLoadingScreenShows) {
    ASSERT_EQ(::access((kPack + "/BG_1.png").c_str(), R_OK), 0) << "no art pack in " << kPack;
    auto launch = [](test::Harness& h) { h.launch(); };
    auto handOver = [](test::Harness& h) {
        h.waitUntil([&] { return h.currentLayerName() == "MainMenu"; }, LoadingScreen::kHandOverSeconds + 1);
        h.step(1);
    };
    size_t title = listedFor("MainMenu").size();
    ASSERT_GT(title, 5u);

    Entered listed = enterWithItsFilesGone(readAll(kList), "MainMenu", launch, handOver);
    EXPECT_EQ(listed.screen, "MainMenu");
    EXPECT_EQ(listed.ahead, title);  // what the loading screen shows too is kept for the title
    EXPECT_EQ(listed.pictures, title);
    EXPECT_EQ(listed.placeholders, 0u);

    Entered unlisted = enterWithItsFilesGone("none", "MainMenu", launch, handOver);
    EXPECT_EQ(unlisted.screen, "MainMenu");
    EXPECT_EQ(unlisted.ahead, 0u);
    EXPECT_EQ(unlisted.placeholders, unlisted.pictures - unlisted.shared);
    EXPECT_GT(unlisted.placeholders, title / 2);
}

// The switcher watches a new screen's first frames: a picture that shows
// only once the screen runs (the loading cover's title, scaled up from
// nothing) is learnt among those decoded ahead.
TEST(ScreenPictureList, WhatTheFirstFramesDrawIsLearntAsDrawnFirst) {
    Folder folder(nullptr);
    test::Harness h;
    wok::FileSystem::setAssetRoot(folder.path());
    NEXT = 8;
    SceneManager::OnLevelScreen();
    h.step(2);
    SceneManager::OnSzechun();
    std::vector<std::string> atBuild = SceneManager::PicturesLearnt(&SceneManager::OnSzechun).names;
    size_t drawnAtBuild = SceneManager::PicturesLearnt(&SceneManager::OnSzechun).drawn;
    ASSERT_GT(atBuild.size(), 20u);
    auto title = std::find(atBuild.begin(), atBuild.end(), "Splsh_Title.png");
    ASSERT_NE(title, atBuild.end());
    EXPECT_GE(size_t(title - atBuild.begin()), drawnAtBuild);  // not drawn yet when built
    h.wait(1);
    SceneManager::ScreenPictures learnt = SceneManager::PicturesLearnt(&SceneManager::OnSzechun);
    EXPECT_EQ(learnt.names.size(), atBuild.size());
    std::vector<std::string> drawn(learnt.names.begin(), learnt.names.begin() + long(learnt.drawn));
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Splsh_Title.png"), drawn.end());
    // Those drawn at once keep their places in front.
    EXPECT_TRUE(std::equal(atBuild.begin(), atBuild.begin() + long(drawnAtBuild), learnt.names.begin()));

    // A visit left after its first frame forgets nothing an earlier one saw.
    NEXT = 8;
    SceneManager::OnLevelScreen();
    h.step(2);
    SceneManager::OnSzechun();
    h.step(1);
    SceneManager::OnLevelScreen();
    h.step(2);
    SceneManager::ScreenPictures again = SceneManager::PicturesLearnt(&SceneManager::OnSzechun);
    std::vector<std::string> drawnAgain(again.names.begin(), again.names.begin() + long(again.drawn));
    EXPECT_NE(std::find(drawnAgain.begin(), drawnAgain.end(), "Splsh_Title.png"), drawnAgain.end());
    EXPECT_EQ(again.names.size(), atBuild.size());
}

// A list that is missing, empty or broken decodes nothing ahead (or only its
// well-formed lines), and the screens are built as ever.
TEST(ScreenPictureList, ABrokenListOnlyMeansLessIsDecodedAhead) {
    ASSERT_EQ(::access((kPack + "/BG_1.png").c_str(), R_OK), 0) << "no art pack in " << kPack;
    const std::string longName(70000, 'x');
    struct Case {
        const char* what;
        std::string list;
        size_t ahead;
    } cases[] = {
        {"missing", "none", 0},
        {"empty", "", 0},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\t\t\t", 20), 0},
        {"no tabs", "SoupScene drawn BG_1.png\n", 0},
        {"unknown screen", "Soup\tdrawn\tBG_1.png\nLoadingScreen\tdrawn\tBG_1.png\n", 0},
        {"unknown kind", "SoupScene\tshown\tBG_1.png\n", 0},
        {"a column too many", "SoupScene\tdrawn\tBG_1.png\textra\n", 0},
        {"no name", "SoupScene\tdrawn\t\nSoupScene\tloaded\n", 0},
        {"good lines among broken ones",
         "\n# comment\nSoupScene\tdrawn\tBG_1.png\r\nSoupScene\tloaded\t../outside.png\nSoupScene\tloaded\t" + longName +
             "\nSoupScene\tloaded\tno such picture.png\nSoupScene\tloaded\tBG_1.png\nSoupScene",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder(c.list == "none" ? nullptr : c.list.c_str());
        test::Harness h;
        wok::FileSystem::setAssetRoot(folder.path());
        NEXT = 4;
        SceneManager::OnLevelScreen();
        h.step(2);
        EXPECT_EQ(wok::TextureCache::instance().prefetchedCount(), c.ahead);
        auto* picker = h.layerAs<LevelScreen>();
        ASSERT_NE(picker, nullptr);
        h.tapNode(picker->iconOf(4));
        h.step(2);
        EXPECT_EQ(h.currentLayerName(), "SoupScene");
        wok::Texture* bg = wok::TextureCache::instance().getTextureForKey("BG_1.png");
        ASSERT_NE(bg, nullptr);
        EXPECT_FALSE(bg->isPlaceholder());
    }
}

// What the list misses, the switcher learns: once the soup was built, the
// picker decodes all of its pictures ahead, not only the list's one.
TEST(ScreenPictureList, WhatTheListMissesIsLearntOnTheFirstVisit) {
    ASSERT_EQ(::access((kPack + "/BG_1.png").c_str(), R_OK), 0) << "no art pack in " << kPack;
    Folder folder("SoupScene\tdrawn\tBG_1.png\n");
    test::Harness h;
    wok::FileSystem::setAssetRoot(folder.path());
    auto& cache = wok::TextureCache::instance();
    NEXT = 4;
    SceneManager::OnLevelScreen();
    h.step(2);
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    h.tapNode(h.layerAs<LevelScreen>()->iconOf(4));
    h.step(2);
    size_t loaded = cache.count();
    ASSERT_GT(loaded, 20u);
    NEXT = 4;
    SceneManager::OnLevelScreen();
    h.step(2);
    h.wait(1);
    auto* picker = h.layerAs<LevelScreen>();
    ASSERT_NE(picker, nullptr);
    h.tapNode(picker->nextButton);  // page 5, then back to the soup's page
    h.wait(LevelScreen::kSlideSeconds + 0.1f);
    h.tapNode(picker->prevButton);
    EXPECT_GT(cache.prefetchedCount(), loaded / 2);
}

}  // namespace
