/*
 * Undoes the PNG row filters and premultiplies RGBA pixels, each in a plain C++ version and, where
 * SSE2 is compiled in, a vector one that gives the same bytes. The two entry points at the end
 * choose between them by the path argument and the pixel size. No state is kept between calls: the
 * caller passes in the row above, already unfiltered but not yet premultiplied. Rows therefore go
 * from top to bottom, and a row may be premultiplied in place only once the row below it is
 * unfiltered.
 */
#include "engine/assets/png_rows.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wok::png_rows {
namespace {

// Picks whichever of left (a), up (b) and up-left (c) is nearest to a + b - c, ties going to a,
// then b. With a = 10, b = 20, c = 12 the estimate is 18 and the distances are 8, 2 and 6, so b is
// taken.
inline uint8_t paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Works in place from left to right, since row[i - Bpp] must already hold its finished value. Sums
// wrap modulo 256, and n leaves out the filter byte.
template <int Bpp>
bool unfilterScalar(uint8_t type, uint8_t* row, const uint8_t* prev, size_t n) {
    switch (type) {
        case 0: return true;
        case 1:
            for (size_t i = Bpp; i < n; ++i) row[i] = uint8_t(row[i] + row[i - Bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < n; ++i) row[i] = uint8_t(row[i] + prev[i]);
            return true;
        case 3:
            // The first pixel has no left neighbour; it counts as zero, so only half the byte
            // above is added.
            for (size_t i = 0; i < Bpp; ++i) row[i] = uint8_t(row[i] + (prev[i] >> 1));
            // The sum is an int and does not wrap before it is halved: 200 and 100 give 150.
            for (size_t i = Bpp; i < n; ++i) row[i] = uint8_t(row[i] + ((row[i - Bpp] + prev[i]) >> 1));
            return true;
        case 4:
            // With left and up-left zero, the predictor comes out as the byte above.
            for (size_t i = 0; i < Bpp; ++i) row[i] = uint8_t(row[i] + prev[i]);
            for (size_t i = Bpp; i < n; ++i) row[i] = uint8_t(row[i] + paeth(row[i - Bpp], prev[i], prev[i - Bpp]));
            return true;
        default: return false;
    }
}

// Goes forward and reads a pixel whole before writing it, so dst may equal src or lie before it in
// the same buffer.
bool premultiplyScalar(const uint8_t* src, uint8_t* dst, size_t n) {
    unsigned all = 255;
    for (size_t i = 0; i < n; ++i, src += 4, dst += 4) {
        uint8_t r = src[0], g = src[1], b = src[2], a = src[3];
        all &= a;
        if (a != 255) {
            // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            r = uint8_t((r * a + 127) / 255);
            g = uint8_t((g * a + 127) / 255);
            b = uint8_t((b * a + 127) / 255);
        }
        dst[0] = r, dst[1] = g, dst[2] = b, dst[3] = a;
    }
    return all == 255;
}

#if defined(__SSE2__)

// One pixel of Bpp bytes in the low lanes of a register, and back.
template <int Bpp>
inline __m128i loadPixel(const uint8_t* p) {
    uint32_t v;
    if constexpr (Bpp == 4) {
        std::memcpy(&v, p, 4);
    } else {
        v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    return _mm_cvtsi32_si128(int(v));
}

template <int Bpp>
inline void storePixel(uint8_t* p, __m128i x) {
    uint32_t v = uint32_t(_mm_cvtsi128_si32(x));
    if constexpr (Bpp == 4) {
        std::memcpy(p, &v, 4);
    } else {
        // Writes three bytes only; a fourth would overwrite the next pixel, which is still
        // filtered.
        p[0] = uint8_t(v), p[1] = uint8_t(v >> 8), p[2] = uint8_t(v >> 16);
    }
}

inline __m128i abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }
inline __m128i select(__m128i no, __m128i yes, __m128i mask) {
    return _mm_or_si128(_mm_andnot_si128(mask, no), _mm_and_si128(mask, yes));
}

// No byte depends on another of its own row, so pixel borders do not matter and one version serves
// both pixel sizes.
void upVector(uint8_t* row, const uint8_t* prev, size_t n) {
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(x, b));
    }
    for (; i < n; ++i) row[i] = uint8_t(row[i] + prev[i]);
}

// Four pixels a step: each adds every one to its left within the step
// (two shifted adds), then the last pixel of the step before.
void sub4Vector(uint8_t* row, size_t n) {
    __m128i left = _mm_setzero_si128();
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        // Differences 1, 2, 3, 4 become 1, 3, 5, 7 here and 1, 3, 6, 10 after the next add.
        x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
        x = _mm_add_epi8(x, left);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), x);
        left = _mm_shuffle_epi32(x, 0xff);
    }
    // When no full step ran, the first pixel is already final, so the tail starts at the second.
    for (i = i ? i : 4; i < n; ++i) row[i] = uint8_t(row[i] + row[i - 4]);
}

// Here and in the two functions below, n must be a multiple of Bpp, as the loops take whole
// pixels.
template <int Bpp>
void subVector(uint8_t* row, size_t n) {
    if constexpr (Bpp == 4) {
        sub4Vector(row, n);
    } else {
        __m128i a = _mm_setzero_si128();
        for (size_t i = 0; i < n; i += Bpp) {
            a = _mm_add_epi8(loadPixel<Bpp>(row + i), a);
            storePixel<Bpp>(row + i, a);
        }
    }
}

// For a = 5 and b = 8 the vector average is 7; their lowest bits differ, so 1 comes off, leaving
// 6.
template <int Bpp>
void averageVector(uint8_t* row, const uint8_t* prev, size_t n) {
    const __m128i one = _mm_set1_epi8(1);
    __m128i a = _mm_setzero_si128();
    for (size_t i = 0; i < n; i += Bpp) {
        __m128i b = loadPixel<Bpp>(prev + i);
        // The rounded-up average less the dropped half: (a + b) >> 1.
        __m128i avg = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
        a = _mm_add_epi8(loadPixel<Bpp>(row + i), avg);
        storePixel<Bpp>(row + i, a);
    }
}

// The predictor without branches, a pixel's channels side by side in 16-bit
// lanes: the left one unless up or up-left is nearer, ties as the filter's
// definition breaks them.
template <int Bpp>
void paethVector(uint8_t* row, const uint8_t* prev, size_t n) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;
    for (size_t i = 0; i < n; i += Bpp) {
        __m128i b = _mm_unpacklo_epi8(loadPixel<Bpp>(prev + i), zero);
        __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
        // The estimate a + b - c lies b - c from a, a - c from b, and the sum of both from c.
        // These reach 510 either way, hence the 16-bit lanes.
        __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(ac, bc));
        __m128i upOrLeft = select(b, c, _mm_cmpgt_epi16(pb, pc));
        __m128i pred = select(a, upOrLeft, _mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc)));
        __m128i x = _mm_add_epi8(loadPixel<Bpp>(row + i), _mm_packus_epi16(pred, pred));
        storePixel<Bpp>(row + i, x);
        a = _mm_unpacklo_epi8(x, zero);
        c = b;
    }
}

template <int Bpp>
bool unfilterVector(uint8_t type, uint8_t* row, const uint8_t* prev, size_t n) {
    switch (type) {
        case 0: return true;
        case 1: subVector<Bpp>(row, n); return true;
        case 2: upVector(row, prev, n); return true;
        case 3: averageVector<Bpp>(row, prev, n); return true;
        case 4: paethVector<Bpp>(row, prev, n); return true;
        default: return false;
    }
}

// Four pixels a step: c * a / 255 rounded, as (t + (t >> 8)) >> 8 with
// t = c * a + 128, in 16-bit lanes; alpha kept as it is.
bool premultiplyVector(const uint8_t* src, uint8_t* dst, size_t n) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    __m128i all = alpha;
    size_t i = 0;
    auto scale = [&](__m128i px) {
        // Copies each pixel's alpha, its fourth lane, over all four of its lanes.
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xff), 0xff);
        // The largest sum, 255 * 255 + 128 = 65153, still fits an unsigned 16-bit lane, also after
        // the shifted add.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, a), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
        all = _mm_and_si128(all, v);
        __m128i p = _mm_packus_epi16(scale(_mm_unpacklo_epi8(v, zero)), scale(_mm_unpackhi_epi8(v, zero)));
        // Scaling multiplied alpha by itself as well, so the original alpha is put back.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), select(p, v, alpha));
    }
    bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(all, alpha)) == 0xffff;
    // The call stands first so that the last zero to three pixels are converted even when opaque
    // is already false.
    return premultiplyScalar(src + i * 4, dst + i * 4, n - i) && opaque;
}

#endif

}  // namespace

// Decided when compiling, not by asking the processor.
bool haveVector() {
#if defined(__SSE2__)
    return true;
#else
    return false;
#endif
}

// A request for the vector path falls back to the scalar one in a build without SSE2. Any bpp
// other than 4 is taken as 3.
bool unfilter(Path path, uint8_t type, uint8_t* row, const uint8_t* prev, size_t n, int bpp) {
#if defined(__SSE2__)
    if (path == Path::Vector)
        return bpp == 4 ? unfilterVector<4>(type, row, prev, n) : unfilterVector<3>(type, row, prev, n);
#endif
    (void)path;
    return bpp == 4 ? unfilterScalar<4>(type, row, prev, n) : unfilterScalar<3>(type, row, prev, n);
}

bool premultiply(Path path, const uint8_t* src, uint8_t* dst, size_t n) {
#if defined(__SSE2__)
    if (path == Path::Vector) return premultiplyVector(src, dst, n);
#endif
    (void)path;
    return premultiplyScalar(src, dst, n);
}

}  // namespace wok::png_rows
