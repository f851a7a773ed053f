// PNG pictures: decoding asset files into premultiplied RGBA, and writing
// screenshots.
//
// Decoding trusts nothing in the file: the signature, the header's width,
// height, bit depth and colour type are checked before any pixel memory is
// allocated, and pictures wider or taller than kMaxPngSide (4096) are
// refused. Any failure returns false with one log line; the caller then
// draws a placeholder. Palette, grey, 16-bit and interlaced files are
// converted to 8-bit RGBA.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/png_rows.h"
#include "engine/core/texture.h"

namespace wok {

constexpr int kMaxPngSide = 4096;

// bytes -> out (premultiplied RGBA8, rows top to bottom). False on any fault.
// Chunk and stream checksums are not checked. 8-bit RGB and RGBA files
// without interlacing or a transparency chunk are inflated by libdeflate and
// unfiltered here (decodePngLibdeflate); every file that path does not take
// or cannot read goes to libpng (decodePngLibpng).
bool decodePng(const std::vector<uint8_t>& bytes, Image& out, const std::string& nameForLog = "");
// Through libpng alone.
bool decodePngLibpng(const std::vector<uint8_t>& bytes, Image& out, const std::string& nameForLog = "");
// Through the libdeflate path alone: false (no log line, `out` untouched)
// for a file it leaves to libpng.
bool decodePngLibdeflate(const std::vector<uint8_t>& bytes, Image& out);
// The same with the rows unfiltered and premultiplied the given way (tests, the decoding bench).
bool decodePngLibdeflate(const std::vector<uint8_t>& bytes, Image& out, png_rows::Path path);
// A bit depth that the colour type allows (public for the decoding bench's
// libspng reader, which checks the header as the probe does).
bool depthFitsColour(int colour, int depth);
// The texture cache's probe: the size from a PNG file's first 33 bytes (the
// signature and a header whose checksum holds, with a size and depth we
// decode) and its last 12 (the end chunk, so the file was not cut short).
bool probePng(const std::vector<uint8_t>& head, const std::vector<uint8_t>& tail, int& width, int& height);
// Installs decodePng and probePng as the texture cache's picture decoder.
void installPngDecoder();

// Writes straight-alpha RGBA8 pixels (rows top to bottom) to a PNG file.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// The same pixels with the rows bottom to top (as GL reads them back).
bool writePngFlipped(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& rgbaBottomUp);

// Straight alpha -> premultiplied, in place.
void premultiply(std::vector<uint8_t>& rgba);
// The same for n pixels; true when every one is opaque.
bool premultiplyRow(uint8_t* rgba, size_t n);
// Premultiplied -> straight alpha, in place (for writing what GL renders).
void unpremultiply(std::vector<uint8_t>& rgba);

}  // namespace wok
