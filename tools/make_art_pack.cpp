// Writes a synthetic art pack: every picture of the placeholder table at its
// size, drawn as a soft-edged shape with a little noise (so it compresses
// about as cartoon art does), the particle files, and short real MP3 sounds
// made with Debian's encoders (lame, else ffmpeg, else sox; none found: no
// sounds). The pack is a complete asset folder: `--assets DIR` plays it.
//
//   make_art_pack OUT_DIR [--assets SRC] [--list ASSETS_TSV] [--only NAMES]
//                         [--fast] [--filter NAME] [--no-sounds] [--noise N] [--jobs N] [--seed N]
//
//   --assets SRC   the source asset folder (placeholders.tsv, screen_pictures.tsv, particle files);
//                  default: assets/ of the source tree
//   --list FILE    the asset list (name TAB kind ...): its "sound" rows name the MP3s
//                  (default: asset_list.tsv of the asset folder)
//   --only FILE    pictures named in FILE only (one a line); the table is copied whole
//   --fast         zlib level 1 and no noise (test packs: quick to write and read)
//   --filter NAME  every row with that filter: none, sub, up, average or paeth
//                  (default: libpng's choice row by row; sub with --fast)
//   --noise N      noise amplitude per channel (default 5)
//
// Nothing is downloaded; the same seed writes the same pictures.
#include <png.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/placeholder_table.h"

extern char** environ;

namespace {

struct Picture {
    std::string name;
    int w, h;
};

struct Options {
    std::string out, assets, list, only;
    bool fast = false, sounds = true;
    int noise = 5, jobs = 0;
    int filter = 0;  // a libpng filter set; 0: libpng's choice (sub with --fast)
    uint64_t seed = 1;
};

uint64_t hashName(const std::string& s, uint64_t seed) {
    uint64_t h = 1469598103934665603ull ^ seed;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Rng {
    uint64_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 32);
    }
};

bool mkdirs(const std::string& path) {
    std::string cur;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!cur.empty() && ::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        if (i < path.size()) cur += path[i];
    }
    return true;
}

std::string dirOf(const std::string& p) {
    size_t s = p.rfind('/');
    return s == std::string::npos ? std::string() : p.substr(0, s);
}

// Straight-alpha RGBA: a shape picked from the name (ellipse or rounded box),
// a soft alpha edge, a two-tone fill with an outline band and per-pixel noise.
// Window-sized pictures are opaque all over, as backgrounds are.
std::vector<uint8_t> draw(const Picture& p, const Options& o) {
    uint64_t h = hashName(p.name, o.seed);
    Rng rng{h | 1};
    std::vector<uint8_t> px(size_t(p.w) * p.h * 4);
    bool full = p.w >= 1136 && p.h >= 640;
    bool ellipse = (h >> 8) & 1;
    uint8_t base[3] = {uint8_t(60 + (h >> 16) % 180), uint8_t(60 + (h >> 24) % 180), uint8_t(60 + (h >> 32) % 180)};
    float cx = p.w / 2.0f, cy = p.h / 2.0f;
    float rx = p.w * 0.46f, ry = p.h * 0.46f;
    float soft = std::max(1.5f, std::min(p.w, p.h) * 0.03f);
    int noise = o.fast ? 0 : o.noise;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            uint8_t* d = &px[(size_t(y) * p.w + x) * 4];
            float dist;  // signed distance to the edge in pixels, negative inside
            if (full) {
                dist = -1e9f;
            } else if (ellipse) {
                float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
                float r = std::sqrt(nx * nx + ny * ny);
                dist = (r - 1) * std::min(rx, ry);
            } else {
                float qx = std::fabs(x + 0.5f - cx) - rx * 0.8f, qy = std::fabs(y + 0.5f - cy) - ry * 0.8f;
                float rr = std::min(rx, ry) * 0.2f;
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                dist = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rr;
            }
            float a = std::clamp(0.5f - dist / soft, 0.0f, 1.0f);
            if (a <= 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            bool band = !full && dist > -soft * 3 && dist < -soft;  // a darker outline, as drawn art has
            bool upper = y < p.h * 0.4f;
            for (int c = 0; c < 3; ++c) {
                int n = noise > 0 ? int(rng.next() % unsigned(2 * noise + 1)) - noise : 0;
                int v = base[c];
                if (band) v = v / 3;
                else if (upper) v = std::min(255, v + 30);
                d[c] = uint8_t(std::clamp(v + n, 0, 255));
            }
            d[3] = uint8_t(std::lround(a * 255));
        }
    }
    return px;
}

bool writePng(const std::string& path, const Picture& p, const std::vector<uint8_t>& rgba, bool fast, int filter) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, fast ? 1 : 6);
    if (filter || fast) png_set_filter(png, 0, filter ? filter : PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(p.w), png_uint_32(p.h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < p.h; ++y) png_write_row(png, rgba.data() + size_t(y) * p.w * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    if (!in || !out) return false;
    out << in.rdbuf();
    return bool(out);
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cols;
    size_t s = 0;
    for (;;) {
        size_t t = line.find('\t', s);
        cols.push_back(line.substr(s, t == std::string::npos ? std::string::npos : t - s));
        if (t == std::string::npos) break;
        s = t + 1;
    }
    return cols;
}

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string ps = path ? path : "/usr/bin:/bin";
    size_t s = 0;
    while (s <= ps.size()) {
        size_t e = ps.find(':', s);
        if (e == std::string::npos) e = ps.size();
        std::string full = ps.substr(s, e - s) + "/" + tool;
        if (::access(full.c_str(), X_OK) == 0) return true;
        s = e + 1;
    }
    return false;
}

int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int st = 0;
    if (::waitpid(pid, &st, 0) < 0) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// A short tone (mono 22,050 Hz, 16-bit) whose pitch and length come from the name.
bool writeWav(const std::string& path, const std::string& name, uint64_t seed) {
    uint64_t h = hashName(name, seed);
    const int rate = 22050;
    float seconds = 0.3f + float(h % 12) / 10.0f;
    float freq = 220.0f + float((h >> 8) % 660);
    int n = int(seconds * rate);
    std::vector<int16_t> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float t = float(i) / rate, env = std::min(1.0f, std::min(t * 50, (seconds - t) * 10));
        s[size_t(i)] = int16_t(9000 * env * std::sin(2 * 3.14159265f * freq * t * (1 + 0.3f * t)));
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t bytes = uint32_t(n * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    std::fwrite(s.data(), 2, size_t(n), f);
    return std::fclose(f) == 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: make_art_pack OUT_DIR [--assets SRC] [--list ASSETS_TSV] [--only NAMES] [--fast] [--filter NAME]\n"
                 "                     [--no-sounds] [--noise N] [--jobs N] [--seed N]\n");
    return 2;
}

// False for a word it does not know, --help, or no OUT_DIR.
bool parseOptions(int argc, char** argv, Options& o) {
#ifdef WOK_SOURCE_DIR
    o.assets = std::string(WOK_SOURCE_DIR) + "/assets";
#else
    o.assets = "assets";
#endif
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--assets") o.assets = value();
        else if (a == "--list") o.list = value();
        else if (a == "--only") o.only = value();
        else if (a == "--fast") o.fast = true;
        else if (a == "--filter") {
            const std::string f = value();
            o.filter = f == "none" ? PNG_FILTER_NONE : f == "sub" ? PNG_FILTER_SUB : f == "up" ? PNG_FILTER_UP
                     : f == "average" ? PNG_FILTER_AVG : f == "paeth" ? PNG_FILTER_PAETH : -1;
            if (o.filter < 0) return false;
        }
        else if (a == "--no-sounds") o.sounds = false;
        else if (a == "--noise") o.noise = std::max(0, std::atoi(value().c_str()));
        else if (a == "--jobs") o.jobs = std::atoi(value().c_str());
        else if (a == "--seed") o.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--help" || a == "-h") return false;
        else if (!a.empty() && a[0] != '-' && o.out.empty()) o.out = a;
        else return false;
    }
    return !o.out.empty();
}

// The names an --only file lists; empty (all pictures) without --only.
bool readOnly(const Options& o, std::set<std::string>& only) {
    if (o.only.empty()) return true;
    std::ifstream in(o.only);
    if (!in) {
        std::fprintf(stderr, "make_art_pack: cannot read %s\n", o.only.c_str());
        return false;
    }
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') only.insert(l);
    return true;
}

// The placeholder table's rows, those of `only` where it names any; the
// writer draws whole pixels, up to 4096 each way.
bool readPictures(const Options& o, const std::set<std::string>& only, std::vector<Picture>& pictures) {
    std::map<std::string, wok::Size> rows;
    if (!wok::ReadPlaceholderTable(o.assets + "/placeholders.tsv", rows)) {
        std::fprintf(stderr, "make_art_pack: no %s/placeholders.tsv\n", o.assets.c_str());
        return false;
    }
    for (const auto& [name, size] : rows) {
        const int w = int(size.width), h = int(size.height);
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) continue;
        if (!only.empty() && !only.count(name)) continue;
        pictures.push_back({name, w, h});
    }
    return true;
}

struct Written {
    size_t failed = 0;
    uint64_t bytes = 0, pixels = 0;
};

// Every picture drawn and written, on --jobs threads (default: one a core).
Written writePictures(const std::vector<Picture>& pictures, const Options& o) {
    int jobs = o.jobs > 0 ? o.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0}, failed{0};
    std::atomic<uint64_t> bytes{0}, pixels{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < jobs; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < pictures.size();) {
                const Picture& p = pictures[i];
                std::string path = o.out + "/" + p.name;
                if (!dirOf(p.name).empty()) mkdirs(o.out + "/" + dirOf(p.name));
                if (!writePng(path, p, draw(p, o), o.fast, o.filter)) {
                    std::fprintf(stderr, "make_art_pack: cannot write %s\n", path.c_str());
                    ++failed;
                    continue;
                }
                struct stat st{};
                if (::stat(path.c_str(), &st) == 0) bytes += uint64_t(st.st_size);
                pixels += uint64_t(p.w) * uint64_t(p.h);
            }
        });
    for (auto& t : pool) t.join();
    return {failed.load(), bytes.load(), pixels.load()};
}

// The asset folder's own files: the size table, the switcher's picture list
// and the particle effects, then placeholders.d. Returns how many of the
// first were copied.
int copyAssetFiles(const Options& o) {
    int copied = 0;
    if (DIR* d = ::opendir(o.assets.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            bool plist = n.size() > 6 && n.compare(n.size() - 6, 6, ".plist") == 0;
            if (plist || n == "placeholders.tsv" || n == "screen_pictures.tsv")
                copied += copyFile(o.assets + "/" + n, o.out + "/" + n);
        }
        ::closedir(d);
    }
    std::string extra = o.assets + "/placeholders.d";
    if (DIR* d = ::opendir(extra.c_str())) {
        mkdirs(o.out + "/placeholders.d");
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') copyFile(extra + "/" + e->d_name, o.out + "/placeholders.d/" + e->d_name);
        ::closedir(d);
    }
    return copied;
}

// The asset list's "sound" rows: --list, else the asset folder's own list (asset_list.tsv).
std::vector<std::string> soundNames(const Options& o) {
    std::vector<std::string> names;
    const std::string list = o.list.empty() ? o.assets + "/asset_list.tsv" : o.list;
    if (std::ifstream in{list}) {
        for (std::string l; std::getline(in, l);) {
            auto c = splitTabs(l);
            if (c.size() >= 2 && c[1] == "sound") names.push_back(c[0]);
        }
    }
    return names;
}

std::vector<std::string> encodeCommand(const std::string& encoder, const std::string& wav, const std::string& mp3) {
    if (encoder == "lame") return {"lame", "--quiet", "-b", "64", wav, mp3};
    if (encoder == "ffmpeg") return {"ffmpeg", "-loglevel", "error", "-y", "-i", wav, mp3};
    return {"sox", wav, mp3};
}

// Each sound a short tone encoded to MP3. Returns how many were written.
int writeSounds(const Options& o) {
    std::vector<std::string> names = soundNames(o);
    const char* encoder = onPath("lame") ? "lame" : onPath("ffmpeg") ? "ffmpeg" : onPath("sox") ? "sox" : nullptr;
    if (names.empty()) {
        std::fprintf(stderr, "make_art_pack: no asset list with sounds (--list FILE): no sounds written\n");
        return 0;
    }
    if (!encoder) {
        std::fprintf(stderr, "make_art_pack: no MP3 encoder (apt-get install lame): no sounds written\n");
        return 0;
    }
    int sounds = 0;
    std::string wav = o.out + "/.make_art_pack.wav";
    for (const auto& n : names) {
        std::string mp3 = o.out + "/" + n;
        if (!writeWav(wav, n, o.seed)) continue;
        if (run(encodeCommand(encoder, wav, mp3)) == 0) ++sounds;
        else std::fprintf(stderr, "make_art_pack: %s failed on %s\n", encoder, n.c_str());
    }
    std::remove(wav.c_str());
    return sounds;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) return usage();
    if (!mkdirs(o.out)) {
        std::fprintf(stderr, "make_art_pack: cannot make %s\n", o.out.c_str());
        return 1;
    }
    std::set<std::string> only;
    std::vector<Picture> pictures;
    if (!readOnly(o, only) || !readPictures(o, only, pictures)) return 1;
    const Written written = writePictures(pictures, o);
    const int copied = copyAssetFiles(o);
    const int sounds = o.sounds ? writeSounds(o) : 0;
    std::printf("make_art_pack: %zu pictures (%.1f megapixels, %.1f MB), %d sounds, %d files copied into %s\n",
                pictures.size() - written.failed, double(written.pixels) / 1e6, double(written.bytes) / 1e6, sounds,
                copied, o.out.c_str());
    return written.failed ? 1 : 0;
}
