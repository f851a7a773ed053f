// Stored settings: booleans by key in a small text file that survives a
// corrupt or missing file and is replaced atomically.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"

using namespace wok;

namespace {
// The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
// the bytes can be read back as soon as this returns. Binary mode keeps NUL bytes and CRLF endings
// as given.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
// A file that cannot be opened gives an empty string, so a comparison with expected contents fails
// instead of crashing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// Cuts at the last slash: "/a/b/settings.txt" gives "/a/b", and a second call gives "/a". A path
// without a slash comes back whole.
std::string folderOf(const std::string& p) { return p.substr(0, p.rfind('/')); }
}  // namespace

TEST(Settings, AbsentKeyReadsFalseAndAFlushedValueSurvivesAReload) {
    test::Harness h;
    auto& s = Settings::instance();
    EXPECT_FALSE(s.getBool("SoundOn"));
    s.setBool("SoundOn", true);
    ASSERT_TRUE(s.flush());
    // This false exists only in memory. The reload drops it, so reading true afterwards shows that
    // the value came from the file.
    s.setBool("SoundOn", false);  // not flushed
    s.reload();
    EXPECT_TRUE(s.getBool("SoundOn"));
    EXPECT_EQ(readFile(s.getFilePath()), "SoundOn=true\n");
}

TEST(Settings, CorruptFilesReadAsEmptyOrLoseOnlyTheirBadLines) {
    struct Case { const char* name; std::string bytes; bool soundOn; bool music; };
    // The junk row passes its length because the bytes start with a NUL, where a plain C string
    // would end. The 17 counts 3 leading bytes, 12 of text, the written NUL and the literal's own
    // terminator.
    const Case cases[] = {
        {"binary junk", std::string("\x00\xff\x13SoundOn=true\x00", 17), false, false},
        {"half-written line", "SoundOn=tr", false, false},
        {"bad lines skipped", "garbage\nSoundOn=true\n=true\nMusic=maybe\n", true, false},
        {"spaces and CRLF", "  SoundOn = true \r\nMusic=false\r\n", true, false},
        {"comment", "# SoundOn=true\nMusic=true\n", false, true},
        {"empty", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        auto& s = Settings::instance();
        writeFile(s.getFilePath(), c.bytes);
        s.reload();
        EXPECT_EQ(s.getBool("SoundOn"), c.soundOn);
        EXPECT_EQ(s.getBool("Music"), c.music);
        // Writing over a corrupt file gives a clean one.
        s.setBool("SoundOn", true);
        ASSERT_TRUE(s.flush());
        // Reading back from disk makes the next check test the flushed file and not the value
        // still held in memory.
        s.reload();
        EXPECT_TRUE(s.getBool("SoundOn"));
    }
}

TEST(Settings, FlushReplacesTheFileAtomicallyAndLeavesNoTemporary) {
    test::Harness h;
    auto& s = Settings::instance();
    std::string path = folderOf(s.getFilePath()) + "/deep/er/settings.txt";
    s.setFilePath(path);  // folders are made on flush
    s.setBool("A", true);
    s.setBool("B", false);
    ASSERT_TRUE(s.flush());
    // The exact text shows that a false value is written out too, not dropped as equal to an
    // absent key.
    EXPECT_EQ(readFile(path), "A=true\nB=false\n");
    std::vector<std::string> names;
    // If the folder cannot be opened, names stays empty and the comparison below fails.
    if (DIR* d = ::opendir(folderOf(path).c_str())) {
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        ::closedir(d);
    }
    EXPECT_EQ(names, std::vector<std::string>{"settings.txt"});  // no temporary left behind
    // The file goes first because rmdir removes only empty folders; then "er" goes, then "deep".
    std::remove(path.c_str());
    ::rmdir(folderOf(path).c_str());
    ::rmdir(folderOf(folderOf(path)).c_str());
}

TEST(Settings, UnwritablePlaceReportsFailureAndKeepsTheValues) {
    test::Harness h;
    auto& s = Settings::instance();
    // A regular file stands where the path needs a folder, so the folder cannot be made whatever
    // the user's permissions are.
    std::string blocker = folderOf(s.getFilePath()) + "/file-not-folder";
    writeFile(blocker, "x");
    s.setFilePath(blocker + "/settings.txt");
    s.setBool("SoundOn", true);
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(s.getBool("SoundOn"));
}

TEST(Settings, KeysThatWouldBreakTheFileAreRefused) {
    test::Harness h;
    auto& s = Settings::instance();
    // An equals sign would blur where the key ends, a newline would split the entry in two, and an
    // empty key would write "=true", a line the reader skips.
    s.setBool("a=b", true);
    s.setBool("two\nlines", true);
    s.setBool("", true);
    s.setBool("ok", true);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readFile(s.getFilePath()), "ok=true\n");
}

TEST(Settings, DefaultPathFollowsTheConfigFolder) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. Afterwards old
    // serves only to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
    // A non-fatal check, so the environment is restored below even when it fails.
    EXPECT_EQ(Settings::defaultFilePath(), "/somewhere/cfg/chinese-cooking/settings.txt");
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

// What a crash or a stranger can leave where the settings live never breaks a launch.
TEST(Settings, LeftoversAndStrangersAtThePathReadAsEmptyOrAreIgnored) {
    struct Case { const char* name; std::function<void(const std::string& path)> make; bool soundOn; bool flushes; };
    // The long-line file of 200,014 bytes is still read and loses just its first line. The one of
    // 3,145,741 bytes reads as empty although its first line is valid, so an oversized file is
    // refused whole, not cut short.
    const Case cases[] = {
        {"a half-written temporary beside a good file",
         [](const std::string& p) {
             writeFile(p, "SoundOn=true\n");
             writeFile(p + ".tmp.4242", "SoundOn=fa");
         },
         true, true},
        {"a folder where the file should be", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }, false, false},
        {"a very long line", [](const std::string& p) { writeFile(p, std::string(200000, 'x') + "\nSoundOn=true\n"); }, true, true},
        {"a file far too big to be ours", [](const std::string& p) { writeFile(p, "SoundOn=true\n" + std::string(3 << 20, '#')); }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        auto& s = Settings::instance();
        std::string path = s.getFilePath();
        c.make(path);
        s.reload();
        EXPECT_EQ(s.getBool("SoundOn"), c.soundOn);
        s.setBool("SoundOn", true);
        // Only the folder row expects a failed flush; the value set in memory must still read true
        // after it.
        EXPECT_EQ(s.flush(), c.flushes);
        EXPECT_TRUE(s.getBool("SoundOn"));
        ::rmdir(path.c_str());
    }
}
