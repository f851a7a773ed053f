// Stored settings: "key=true|false" lines, written to a temporary file and
// renamed over the old one so a crash mid-write never leaves half a file.
#include "engine/core/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace wok {

namespace {
constexpr size_t kMaxFile = 1 << 20;  // a settings file is a few lines; anything bigger is not ours

// A carriage return counts as blank, so files with CRLF line ends parse too. An all-blank string
// returns early, because b would be npos and no substring could start there. For " a b \r", b is 1
// and e is 3, which gives "a b".
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Shared by parse() and setBool(), so a key that would split a line or move its '=' never enters
// the map. The loop reads unsigned bytes: as signed chars, UTF-8 bytes from 0x80 up would be
// negative, fall under 0x20 and be refused.
bool validKey(const std::string& k) {
    if (k.empty()) return false;
    for (unsigned char c : k)
        if (c == '=' || c == '\n' || c == '\r' || c == '\0' || c < 0x20) return false;
    return true;
}

// Creates each level in turn. For "/a/b" the first prefix is empty and skipped, then "/a" and
// "/a/b" are made.
bool makeDirs(const std::string& dir) {
    if (dir.empty()) return true;
    std::string cur;
    size_t pos = 0;
    while (pos <= dir.size()) {
        size_t next = dir.find('/', pos);
        if (next == std::string::npos) next = dir.size();
        cur = dir.substr(0, next);
        // A level that is already there is fine. EEXIST also comes back for a plain file of that
        // name, which is why the stat below has the last word.
        if (!cur.empty() && ::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        pos = next + 1;
    }
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A function-local static is built on first use, so an observer can be set before the Settings
// instance exists.
std::function<void(const std::string&, bool)>& writeObserver() {
    static std::function<void(const std::string&, bool)> fn;
    return fn;
}
}  // namespace

void Settings::setWriteObserver(std::function<void(const std::string& key, bool value)> observer) {
    writeObserver() = std::move(observer);
}

Settings& Settings::instance() {
    static Settings s;
    return s;
}

Settings::Settings() : path_(defaultFilePath()) { reload(); }

// XDG_CONFIG_HOME counts only when it is an absolute path; a relative or empty one falls through
// to HOME. An empty result leaves reload() with nothing to open and makes flush() return false.
std::string Settings::defaultFilePath() {
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.config";
    else return "";  // nowhere that is the user's: kept for this run only
    return base + "/chinese-cooking/settings.txt";
}

// A later line for the same key wins, but only with a valid value: "a=true" followed by "a=yes"
// leaves a true. The split is at the first '=', so "a=b=true" has the value "b=true" and is
// dropped. Values are case-sensitive.
std::map<std::string, bool> Settings::parse(const std::string& text) {
    std::map<std::string, bool> out;
    if (text.find('\0') != std::string::npos) return out;  // binary junk: not a settings file
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(line.substr(0, eq));
        std::string val = trim(line.substr(eq + 1));
        if (!validKey(key)) continue;
        if (val == "true") out[key] = true;
        else if (val == "false") out[key] = false;
    }
    return out;
}

// The map is emptied first, so each early return leaves no settings rather than the old ones, and
// values not yet flushed are lost.
void Settings::reload() {
    values_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string text;
    char buf[4096];
    // The last, short block makes read() fail although it delivered bytes, so gcount() decides
    // too. A file of 5000 bytes comes as 4096, then 904 with the stream failed, then 0, which ends
    // the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, (size_t)in.gcount());
        if (text.size() > kMaxFile) {
            std::fprintf(stderr, "settings: %s is too large, ignored\n", path_.c_str());
            return;
        }
    }
    // Only the message is given here; parse() makes the same test and returns an empty map.
    if (text.find('\0') != std::string::npos)
        std::fprintf(stderr, "settings: %s is not a settings file, ignored\n", path_.c_str());
    values_ = parse(text);
}

void Settings::setFilePath(const std::string& path) {
    path_ = path;
    // With this reset, an empty path set later is reported once more by flush().
    saidNoPath_ = false;
    reload();
}

bool Settings::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

// Changes memory only; flush() puts it on disk. An invalid key is dropped silently, and the
// observer does not hear of it.
void Settings::setBool(const std::string& key, bool value) {
    if (!validKey(key)) return;
    values_[key] = value;
    if (auto& fn = writeObserver()) fn(key, value);
}

bool Settings::flush() {
    if (path_.empty()) {
        if (!saidNoPath_)
            std::fprintf(stderr, "settings: neither HOME nor XDG_CONFIG_HOME is set; kept for this run only\n");
        saidNoPath_ = true;
        return false;
    }
    // One line per write that fails; the values stay in memory for this run.
    auto fail = [this](int err) {
        std::fprintf(stderr, "settings: cannot write %s (%s); kept for this run only\n", path_.c_str(),
                     std::strerror(err ? err : EIO));
        return false;
    };
    // Cleared so that an old error is not reported for this write; if a step fails without setting
    // errno, the message falls back to EIO.
    errno = 0;
    size_t slash = path_.rfind('/');
    if (slash != std::string::npos && !makeDirs(path_.substr(0, slash))) return fail(errno);
    // The temporary file sits in the same folder as the target, because rename() replaces a file
    // atomically only within one file system. The process id keeps two running copies from writing
    // to the same temporary file.
    std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return fail(errno);
    std::string text;
    for (auto& [k, v] : values_) text += k + "=" + (v ? "true" : "false") + "\n";
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands before "&& ok" here and in the next two steps, so each runs even after a
    // failure; otherwise fclose() could be skipped and the handle leaked.
    ok = std::fflush(f) == 0 && ok;
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // an empty file.
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        // Saved first, because remove() may overwrite errno.
        const int err = errno;
        std::remove(tmp.c_str());
        return fail(err);
    }
    return true;
}

}  // namespace wok
