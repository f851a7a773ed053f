#include "shell/loading_screen.h"

#include "shell/interface_jni.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace {
constexpr float kPulseSeconds = 0.5f;
}  // namespace

bool LoadingScreen::init() {
    if (!initLayer()) return false;

    background = AddBackground("Loddig_bg.png");

    titleSprite = AddSprite("Splsh_Title.png", 568, 320, 2);
    titleSprite->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kPulseSeconds, float(double(scaleMin) * 0.9)),
                          ScaleTo::create(kPulseSeconds, scaleMin)})));

    InterfaceJNI::BannerHide();
    schedule([this](float) { CallMainMenu(); }, kHandOverSeconds, kHandOverKey);
    // The title comes next: its pictures are read while this screen shows,
    // from its second frame on.
    SceneManager::Expect(&SceneManager::OnMainMenu, 2);
    return true;
}

void LoadingScreen::CallMainMenu() {
    // One hand-over even when a long frame would run the schedule twice before the switch.
    unschedule(kHandOverKey);
    SceneManager::OnMainMenu();
}
