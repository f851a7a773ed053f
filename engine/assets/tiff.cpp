// Baseline TIFF reading for embedded particle pictures. See tiff.h for what
// is read; everything else is refused, never guessed at.
#include "engine/assets/tiff.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/assets/png.h"

namespace wok {

namespace {

// At the 4096 side limit this is 4096 * 4096 * 4 = 67108864 bytes. Pictures with five or six
// samples per pixel therefore reach it before they reach the side limit.
constexpr size_t kMaxSamples = size_t(kMaxPngSide) * kMaxPngSide * 4;  // the decoded bytes of one picture
constexpr uint32_t kMaxArray = 1u << 20;                              // entries in one tag's value list

enum Tag : uint16_t {
    kWidth = 256, kHeight = 257, kBitsPerSample = 258, kCompression = 259, kPhotometric = 262,
    kStripOffsets = 273, kSamplesPerPixel = 277, kRowsPerStrip = 278, kStripByteCounts = 279,
    kPlanar = 284, kPredictor = 317, kTileWidth = 322, kExtraSamples = 338, kSampleFormat = 339,
};
// Both Deflate numbers lead to the same zlib decoder, through the default case of unpackStrip.
enum Compression : uint32_t { kNone = 1, kLzw = 5, kDeflate = 8, kDeflateOld = 32946, kPackBits = 32773 };

// Bounds-checked integer reads in the file's byte order. It keeps a reference to the bytes, so the
// vector must outlive the reader. A failed read leaves v untouched.
class Reader {
public:
    Reader(const std::vector<uint8_t>& b, bool little) : b_(b), little_(little) {}
    bool u16(size_t at, uint32_t& v) const {
        // Testing at first keeps the unsigned subtraction from wrapping; writing at + 2 > size
        // instead could overflow for a huge offset.
        if (at > b_.size() || b_.size() - at < 2) return false;
        v = little_ ? uint32_t(b_[at]) | uint32_t(b_[at + 1]) << 8 : uint32_t(b_[at]) << 8 | uint32_t(b_[at + 1]);
        return true;
    }
    bool u32(size_t at, uint32_t& v) const {
        if (at > b_.size() || b_.size() - at < 4) return false;
        const uint8_t* p = &b_[at];
        v = little_ ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
                    : uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
        return true;
    }

private:
    const std::vector<uint8_t>& b_;
    bool little_;
};

// A directory: tag -> its values (integer types only).
using Tags = std::map<uint16_t, std::vector<uint32_t>>;

// The file's first directory; any later ones are not read.
bool readDirectory(const std::vector<uint8_t>& b, Tags& tags) {
    const bool little = b[0] == 'I';
    Reader r(b, little);
    uint32_t ifd = 0, count = 0;
    if (!r.u32(4, ifd) || !r.u16(ifd, count) || count == 0) return false;
    for (uint32_t i = 0; i < count; ++i) {
        // Entries are 12 bytes each and follow the 2-byte count: with the directory at 8, entry 1
        // starts at 8 + 2 + 12 = 22.
        const size_t e = size_t(ifd) + 2 + size_t(i) * 12;
        uint32_t tag = 0, type = 0, n = 0;
        if (!r.u16(e, tag) || !r.u16(e + 2, type) || !r.u32(e + 4, n)) return false;
        const size_t size = type == 1 ? 1 : type == 3 ? 2 : type == 4 ? 4 : 0;  // BYTE, SHORT, LONG
        if (size == 0 || n == 0) continue;  // text, fractions and the like: not needed here
        // Refused before the vector is allocated, so a forged count cannot ask for gigabytes.
        if (n > kMaxArray) return false;
        size_t at = e + 8;
        // Up to four bytes of values sit in the entry itself; beyond that the field holds an
        // offset. Two SHORTs (4 bytes) are read in place, three (6 bytes) are read from the
        // offset.
        if (size * n > 4) {
            uint32_t off = 0;
            if (!r.u32(e + 8, off)) return false;
            at = off;
        }
        // This covers the whole list at once, which is why the results of the reads below can be
        // ignored. Dividing the space left avoids a product that might overflow.
        if (at > b.size() || (b.size() - at) / size < n) return false;
        std::vector<uint32_t> v(n);
        for (uint32_t k = 0; k < n; ++k) {
            const size_t p = at + size_t(k) * size;
            if (size == 1) v[k] = b[p];
            else if (size == 2) r.u16(p, v[k]);
            else r.u32(p, v[k]);
        }
        tags[uint16_t(tag)] = std::move(v);
    }
    return true;
}

// TIFF's LZW (most significant bit first, code width growing one code early).
bool unLzw(const uint8_t* in, size_t n, uint8_t* out, size_t want) {
    if (n >= 2 && in[0] == 0 && (in[1] & 1)) return false;  // the old bit-reversed variant
    constexpr int kClear = 256, kEnd = 257, kFirst = 258, kMaxCodes = 4096;
    // The tables keep entries from earlier calls on the same thread. Those are never read, because
    // a code above next is refused and entry next is filled before it is used.
    static thread_local uint16_t prefix[kMaxCodes];
    static thread_local uint8_t suffix[kMaxCodes], first[kMaxCodes];
    static thread_local uint16_t length[kMaxCodes];
    for (int c = 0; c < 256; ++c) {
        prefix[c] = 0;
        suffix[c] = first[c] = uint8_t(c);
        length[c] = 1;
    }
    int next = kFirst, width = 9, prev = -1;
    size_t bitPos = 0, done = 0;
    const size_t bits = n * 8;
    // Stopping when less than a full code remains keeps the bit reads below inside the input.
    while (done < want && bitPos + size_t(width) <= bits) {
        int code = 0;
        for (int k = 0; k < width; ++k, ++bitPos) code = code << 1 | ((in[bitPos >> 3] >> (7 - (bitPos & 7))) & 1);
        if (code == kEnd) break;
        if (code == kClear) {
            next = kFirst;
            width = 9;
            prev = -1;
            continue;
        }
        // The first code at the start or after a clear must be a plain byte, and it adds no table
        // entry because there is no previous string to extend.
        if (prev < 0) {
            if (code > 255) return false;
            out[done++] = uint8_t(code);
            prev = code;
            continue;
        }
        // A code equal to next names the string about to be added, which can only be the previous
        // string plus its own first byte. For example, 65 then 258 gives A, then AA: entry 258 is
        // built from prev = 65 and used at once.
        if (code > next || (code == next && next >= kMaxCodes)) return false;
        const int entry = code < next ? code : prev;
        const uint8_t head = first[entry];
        if (next < kMaxCodes) {
            prefix[next] = uint16_t(prev);
            suffix[next] = code < next ? head : first[prev];
            first[next] = first[prev];
            length[next] = uint16_t(length[prev] + 1);
            ++next;
            // Growing one code early means that 10-bit codes start once next reaches 511, not 512.
            // The width stays at 12 even when the table is full.
            if (next >= (1 << width) - 1 && width < 12) ++width;
        }
        // Write the string of code backwards from its end, cut at the strip's size.
        const int shown = code;
        size_t len = length[shown];
        size_t keep = std::min(len, want - done);
        int c = shown;
        // The chain yields the last byte first, so k counts down. With a string of 5 bytes and
        // room for 3, positions 4 and 3 are walked but not written, and 2 to 0 are stored.
        for (size_t k = len; k-- > 0;) {
            if (k < keep) out[done + k] = suffix[c];
            c = prefix[c];
        }
        done += keep;
        prev = code;
    }
    return done == want;
}

// A header byte from 0 to 127 copies that many bytes plus one; -1 to -127 repeats the next byte 1
// - h times, so 0xFE (-2) gives three copies; -128 does nothing. Unlike in unLzw, a run that would
// pass the end of the strip is refused, not cut.
bool unPackBits(const uint8_t* in, size_t n, uint8_t* out, size_t want) {
    size_t i = 0, done = 0;
    while (done < want && i < n) {
        const int h = int(int8_t(in[i++]));
        if (h >= 0) {
            const size_t run = size_t(h) + 1;
            if (n - i < run || want - done < run) return false;
            std::memcpy(out + done, in + i, run);
            i += run;
            done += run;
        } else if (h != -128) {
            const size_t run = size_t(1 - h);
            if (i >= n || want - done < run) return false;
            std::memset(out + done, in[i++], run);
            done += run;
        }
    }
    return done == want;
}

bool unDeflate(const uint8_t* in, size_t n, uint8_t* out, size_t want) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(in);
    // zlib counts input in 32 bits, so a larger size is capped instead of being truncated to its
    // low bits.
    zs.avail_in = uInt(std::min<size_t>(n, 0xffffffffu));
    zs.next_out = out;
    zs.avail_out = uInt(want);
    int rc = inflate(&zs, Z_FINISH);
    size_t got = want - zs.avail_out;
    inflateEnd(&zs);
    // The byte count decides. Z_BUF_ERROR is accepted because it also occurs when the output is
    // full before the stream has ended; a stream that is too short fails on got.
    return (rc == Z_STREAM_END || rc == Z_OK || rc == Z_BUF_ERROR) && got == want;
}

// Returns false so that a caller can log and leave in one statement.
bool fail(const std::string& name, const char* why) {
    std::fprintf(stderr, "tiff: %s: %s\n", name.empty() ? "(picture)" : name.c_str(), why);
    return false;
}

// A tag's first value, or `def` where the directory has none.
uint32_t one(const Tags& tags, uint16_t t, uint32_t def) {
    auto it = tags.find(t);
    return it == tags.end() ? def : it->second[0];
}

// What the directory says of the picture, as far as it is read.
struct Layout {
    uint32_t w = 0, h = 0;
    uint32_t spp = 1;          // samples per pixel
    uint32_t photometric = 0;  // 0: white is zero, 1: black is zero, 2: RGB
    uint32_t colours = 1;      // colour samples per pixel: 1 or 3
    uint32_t compression = kNone, predictor = 1;
    size_t rowBytes = 0;
};

// Null when the picture is one this reader takes, else why not.
const char* readLayout(const Tags& tags, Layout& l) {
    l.w = one(tags, kWidth, 0);
    l.h = one(tags, kHeight, 0);
    // Bounding both sides here keeps the later products small, and a height of at least 1 is what
    // the clamp in readStrips needs.
    if (l.w == 0 || l.h == 0 || l.w > uint32_t(kMaxPngSide) || l.h > uint32_t(kMaxPngSide)) return "bad size";
    l.spp = one(tags, kSamplesPerPixel, 1);
    // A missing photometric tag becomes 99, which the check below refuses, so the colour meaning
    // is never assumed.
    l.photometric = one(tags, kPhotometric, 99);
    l.compression = one(tags, kCompression, kNone);
    l.colours = l.photometric == 2 ? 3 : 1;
    if (l.photometric > 2) return "only grey and RGB pictures are read";
    // Allows up to three extra samples: 1 to 4 for grey, 3 to 6 for RGB. Only the first extra is
    // used, as alpha.
    if (l.spp < l.colours || l.spp > l.colours + 3) return "unexpected samples per pixel";
    if (tags.count(kTileWidth)) return "tiled pictures are not read";
    // With one sample per pixel, planar and interleaved data are laid out the same, so the tag
    // does not matter then.
    if (one(tags, kPlanar, 1) != 1 && l.spp > 1) return "planar pictures are not read";
    if (one(tags, kSampleFormat, 1) != 1) return "only unsigned samples are read";
    auto bps = tags.find(kBitsPerSample);
    // The list must cover every sample; the size test comes first so that all_of stays within it.
    if (bps == tags.end() || bps->second.size() < l.spp ||
        !std::all_of(bps->second.begin(), bps->second.begin() + l.spp, [](uint32_t v) { return v == 8; }))
        return "only 8 bits per sample are read";
    const uint32_t c = l.compression;
    if (c != kNone && c != kLzw && c != kDeflate && c != kDeflateOld && c != kPackBits)
        return "unsupported compression";
    l.predictor = one(tags, kPredictor, 1);
    if (l.predictor != 1 && l.predictor != 2) return "unsupported predictor";
    l.rowBytes = size_t(l.w) * l.spp;
    if (l.rowBytes * l.h > kMaxSamples) return "too large";
    return nullptr;
}

bool unpackStrip(uint32_t compression, const uint8_t* in, size_t n, uint8_t* dst, size_t want) {
    switch (compression) {
        case kNone:
            // Extra bytes in an uncompressed strip are ignored; too few are an error.
            if (n < want) return false;
            std::memcpy(dst, in, want);
            return true;
        case kLzw: return unLzw(in, n, dst, want);
        case kPackBits: return unPackBits(in, n, dst, want);
        default: return unDeflate(in, n, dst, want);
    }
}

// Every strip unpacked into `samples`, rows one after another. Null, or why not.
const char* readStrips(const std::vector<uint8_t>& bytes, const Tags& tags, const Layout& l,
                       std::vector<uint8_t>& samples) {
    // Without the tag the whole picture is one strip. Zero is raised to 1 to avoid dividing by it,
    // and larger values are cut to the height.
    const uint32_t rps = std::clamp<uint32_t>(one(tags, kRowsPerStrip, l.h), 1, l.h);
    // Rounds up: 100 rows at 32 per strip make 4 strips, the last with 100 - 96 = 4 rows.
    const size_t strips = (size_t(l.h) + rps - 1) / rps;
    auto offs = tags.find(kStripOffsets);
    auto counts = tags.find(kStripByteCounts);
    if (offs == tags.end() || offs->second.size() < strips) return "missing strips";
    // An uncompressed strip's size follows from its rows, so only compressed data needs the byte
    // counts.
    if (l.compression != kNone && (counts == tags.end() || counts->second.size() < strips))
        return "missing strip sizes";
    samples.resize(l.rowBytes * l.h);
    for (size_t s = 0; s < strips; ++s) {
        const size_t rows = std::min<size_t>(rps, l.h - s * rps);
        const size_t want = rows * l.rowBytes;
        const size_t at = offs->second[s];
        size_t n = counts != tags.end() && s < counts->second.size() ? counts->second[s] : want;
        if (at > bytes.size()) return "strip outside the file";
        // A strip running past the end of the file is shortened, not refused here; the decoder
        // then fails if what remains cannot fill the rows.
        n = std::min(n, bytes.size() - at);
        if (!unpackStrip(l.compression, bytes.data() + at, n, samples.data() + s * rps * l.rowBytes, want))
            return "damaged picture data";
    }
    return nullptr;
}

// The horizontal predictor: each sample was stored as its difference from the pixel before.
void undoPredictor(const Layout& l, std::vector<uint8_t>& samples) {
    for (uint32_t y = 0; y < l.h; ++y) {
        uint8_t* row = &samples[size_t(y) * l.rowBytes];
        // Works left to right because each sample needs its already restored neighbour, and sums
        // wrap modulo 256: 250 plus a stored 10 gives 4. The first pixel of a row is stored whole,
        // so rows are independent and strip borders do not matter.
        for (size_t i = l.spp; i < l.rowBytes; ++i) row[i] = uint8_t(row[i] + row[i - l.spp]);
    }
}

// An alpha sample marked as unassociated; any other alpha is stored premultiplied.
bool straightAlpha(const Tags& tags, const Layout& l) {
    auto extra = tags.find(kExtraSamples);
    return l.spp > l.colours && extra != tags.end() && extra->second[0] == 2;
}

void toRgba(const Layout& l, bool straight, const std::vector<uint8_t>& samples, Image& out) {
    const bool hasAlpha = l.spp > l.colours;
    out.width = int(l.w);
    out.height = int(l.h);
    out.rgba.resize(size_t(l.w) * l.h * 4);
    for (size_t p = 0, q = 0; p < size_t(l.w) * l.h; ++p, q += l.spp) {
        const uint8_t* s = &samples[q];
        uint8_t* d = &out.rgba[p * 4];
        uint8_t r = s[0], g = l.colours == 3 ? s[1] : s[0], b = l.colours == 3 ? s[2] : s[0];
        // Inverts grey only, so a stored 0 becomes 255; alpha is left as it is.
        if (l.photometric == 0) r = g = b = uint8_t(255 - s[0]);  // white is zero
        const uint8_t a = hasAlpha ? s[l.colours] : 255;
        if (!straight) {  // stored premultiplied: colour can never exceed alpha
            r = std::min(r, a);
            g = std::min(g, a);
            b = std::min(b, a);
        }
        d[0] = r, d[1] = g, d[2] = b, d[3] = a;
    }
    // Straight colours are multiplied only after all pixels are written, so both kinds of alpha
    // leave here premultiplied.
    if (straight) premultiply(out.rgba);
}

}  // namespace

// The magic number 42 is compared in the byte order that the first two letters announce. Eight
// bytes is the full header, including the directory offset at 4.
bool looksLikeTiff(const std::vector<uint8_t>& b) {
    return b.size() >= 8 && (std::memcmp(b.data(), "II*\0", 4) == 0 || std::memcmp(b.data(), "MM\0*", 4) == 0);
}

// Clears out first, so every failure leaves an empty image. The layout must be accepted before
// strips are read, since the buffer size comes from it, and differences must be undone before
// samples are turned into colours.
bool decodeTiff(const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
    out = Image{};
    if (!looksLikeTiff(bytes)) return fail(name, "not a TIFF file");
    Tags tags;
    if (!readDirectory(bytes, tags)) return fail(name, "damaged directory");
    Layout l;
    if (const char* why = readLayout(tags, l)) return fail(name, why);
    std::vector<uint8_t> samples;
    if (const char* why = readStrips(bytes, tags, l, samples)) return fail(name, why);
    if (l.predictor == 2) undoPredictor(l, samples);
    toRgba(l, straightAlpha(tags, l), samples, out);
    return true;
}

}  // namespace wok
