// TIFF pictures, as particle files embed them (textureImageData): the first
// image of a baseline file, 8 bits per sample, grey or RGB with or without
// alpha, in strips, uncompressed or compressed with LZW, Deflate or
// PackBits (with or without the horizontal predictor).
//
// Nothing in the file is trusted: offsets and counts are checked against the
// data, sides above kMaxPngSide (4096) and anything else (tiles, palettes,
// 16-bit, planar) are refused with one log line, and decompression never
// writes past the size the header announces.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/texture.h"

namespace wok {

// True when bytes start like a TIFF file (either byte order).
bool looksLikeTiff(const std::vector<uint8_t>& bytes);
// bytes -> out (premultiplied RGBA8, rows top to bottom). False on any fault.
bool decodeTiff(const std::vector<uint8_t>& bytes, Image& out, const std::string& nameForLog = "");

}  // namespace wok
