// The picture list the switcher reads (assets/screen_pictures.tsv): which
// pictures each screen it builds loads, those its first frame draws first.
// Written by tools/list_screen_pictures.cpp; a test checks that the
// committed list still matches what the screens load.
#pragma once
#include <string>

namespace tools {

// Builds every screen the switcher builds as a play from the launch reaches
// it first (the title after the loading screen, the picker from the title,
// each recipe from the picker on its page, each second scene after its
// first) and returns what each loaded, in the list's form. Needs a fresh
// engine state (window, renderer, asset folder, placeholder table, audio,
// settings file); it leaves the last screen running.
std::string screenPictureList();

// How to write the list again, for messages.
constexpr const char* kRegenerate = "build/tools/list_screen_pictures (writes assets/screen_pictures.tsv)";

}  // namespace tools
