// TrueType labels through SDL2_ttf: installs the Label backend.
//
// A font is looked up below the asset root by its file name; when it is
// missing or cannot be opened, kFallbackFont is used (one log line per
// font name), and when that fails too, labels measure by estimate and draw
// as a box. Opened fonts are kept per (file, pixel size).
#pragma once
#include <string>

namespace wok {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Installs the backend (idempotent). False when SDL2_ttf cannot start; the
// label's built-in estimate stays in use then.
bool installTtfLabelBackend();
// Closes every font and SDL2_ttf (tests, shutdown); the backend is removed.
void shutdownTtfLabelBackend();
// The font file a label of this name draws with ("" when none); for tests.
std::string resolvedFontPath(const std::string& fontFile);
// Changes the fallback (tests use a missing path to reach the box).
void setFallbackFontPath(const std::string& path);

}  // namespace wok
