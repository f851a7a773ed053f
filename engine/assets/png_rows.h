// A PNG row's filter undone and its pixels premultiplied, in two ways: plain
// C++ a byte at a time, and SSE2 several bytes at a time on x86-64 (every
// such processor has it, so no build flag or run-time check is needed).
// Both give the same bytes; the decoder uses the vector rows where the
// build has them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace wok::png_rows {

enum class Path { Scalar, Vector };

// The build has the vector rows (else Vector runs the scalar ones).
bool haveVector();
// The path the decoder uses.
inline Path best() { return haveVector() ? Path::Vector : Path::Scalar; }

// Undoes one row's filter (0 to 4) in place; prev is the row above,
// unfiltered (zeros for the first); n bytes, bpp 3 or 4. False for a
// filter type past 4.
bool unfilter(Path path, uint8_t type, uint8_t* row, const uint8_t* prev, size_t n, int bpp);

// n straight-alpha RGBA pixels from src, premultiplied, to dst (dst may be
// src, or lie before it); true when every one is opaque.
bool premultiply(Path path, const uint8_t* src, uint8_t* dst, size_t n);

}  // namespace wok::png_rows
