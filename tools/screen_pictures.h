// The picture list the switcher reads (assets/screen_pictures.tsv): which
// pictures each screen it builds loads, those its first frame draws first,
// and those it asks for once it runs.
// Written by tools/list_screen_pictures.cpp; a test checks that the
// committed list still matches what the screens load.
#pragma once
#include <string>

namespace tools {

// Builds every screen the switcher builds as a play from the launch reaches
// it first (the title after the loading screen, the picker from the title,
// each recipe from the picker on its page, each second scene after its
// first) and notes what each loaded; then plays every dish by touch from
// the launch to eating (the tests' player, each play from a fresh engine
// state in the same asset folder) and notes what each screen asked for once
// it ran. Returns both in the list's form. Needs a fresh engine state
// (window, renderer, asset folder, placeholder table, audio, settings file)
// and a test harness's process (the plays make their own).
std::string screenPictureList();

// How to write the list again, for messages.
constexpr const char* kRegenerate = "build/tools/list_screen_pictures (writes assets/screen_pictures.tsv)";

}  // namespace tools
