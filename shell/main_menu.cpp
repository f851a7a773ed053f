/*
 * Lays out the title screen, starts its endless animations and routes taps to the host's
 * more-games and rating calls or to the recipe picker. The way to the picker is delayed: a tap on
 * play runs a sequence on the button that ends in BubbleAdd, which sets NEXT and switches screens
 * once.
 */
#include "shell/main_menu.h"

#include "scenes/common/node_steps.h"
#include "shell/interface_jni.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace {
// Pictures that only stand on the title screen, in design points.
struct Dish { Sprite* MainMenu::*field; const char* picture; float x, y; };
// Each row names the field that receives its sprite, so init() can create the dishes in one loop.
constexpr Dish kDishes[] = {
    {&MainMenu::noodleDish, "Splsh_Noodle.png", 88, 280},
    {&MainMenu::manchurianDish, "Splsh_Manchurian.png", 330, 155},
    {&MainMenu::springRollDish, "Splsh_Spring_Roll.png", 847, 148},
    {&MainMenu::soupDish, "Splsh_Soup.png", 1009, 280},
};

// RotateTo takes absolute angles, so the loop swings between the two without drifting. The more
// button takes 1.7 s to reach 40 degrees and 1.3 s to reach -50, 3 s a round.
Action* Swing(float firstAngle, float firstSeconds, float secondAngle, float secondSeconds) {
    return RepeatForever::create(Sequence::create(
        {RotateTo::create(firstSeconds, firstAngle), RotateTo::create(secondSeconds, secondAngle)}));
}
}  // namespace

bool MainMenu::init() {
    if (!initLayer()) return false;

    background = AddBackground("SPlash_BG.png");

    titleGrid = GridNode::create();
    titleSprite = Sprite::create("Splsh_Title.png");
    titleSprite->setScale(scaleMin);
    titleSprite->setPosition(PlainPoint(567, 483));
    // The title is a child of the grid, not of the layer, so the waves bend it and leave the other
    // sprites still.
    titleGrid->addChild(titleSprite, 2);
    addChild(titleGrid, 0);
    titleGrid->runAction(RepeatForever::create(Waves3D::create(40, Size(15, 10), 8, 7)));

    playButton = AddSprite("Splsh_PLay_BT.png", 569, 180, 2);
    playButton->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(0.5f, float(double(scaleMin) * 0.95)), ScaleTo::create(0.5f, scaleMin)})));

    moreButton = AddSprite("Splsh_BT_More.png", 1019, 640, 5);
    // The anchor near the top edge is the pivot of the rotation, so the button hangs and swings
    // instead of spinning about its middle.
    moreButton->setAnchorPoint({0.55f, 0.95f});
    moreButton->runAction(Swing(40, 1.7f, -50, 1.3f));

    rateButton = AddSprite("Splsh_BT_LIke.png", 134, 635, 5);
    rateButton->setAnchorPoint({0.55f, 0.95f});
    rateButton->runAction(Swing(-50, 1.8f, 40, 1.3f));

    lightRight = AddSprite("Splsh_Light_01.png", 1087, 525, 2);
    StartBlinking(lightRight, "Splsh_Light_01.png", "Splsh_Light_02.png");
    lightLeft = AddSprite("Splsh_Light_02.png", 50, 525, 2);
    StartBlinking(lightLeft, "Splsh_Light_02.png", "Splsh_Light_01.png");

    for (const Dish& d : kDishes) this->*d.field = AddSprite(d.picture, d.x, d.y, 2);

    InterfaceJNI::BannerHide();
    CallSound(kTitleJingle);
    return true;
}

void MainMenu::TouchOnSprite() {
    using recipe::steps::hit;
    if (hit(moreButton, touchPoint)) {
        PressButton(moreButton, kPressFactor);
        InterfaceJNI::MoreGame();
    } else if (hit(rateButton, touchPoint)) {
        PressButton(rateButton, kPressFactor);
        InterfaceJNI::RateGame();
    } else if (hit(playButton, touchPoint)) {
        // Effects are stopped before the button sound starts; in the other order the sound would
        // be cut off too.
        Audio::get().stopAllEffects();
        CallSound(kButtonSound);
        Vec2 burstAt = playButton->getPosition();
        // The steps add up to 0.2 + 0.2 + 0.5 = 0.9 s. Touch stays on meanwhile, so further taps
        // can start more sequences.
        playButton->runAction(Sequence::create({
            ScaleTo::create(0.2f, float(double(scaleMin) * kPressFactor)),
            ScaleTo::create(0.2f, scaleMin),
            CallFunc::create([this, burstAt] { CallPartical(burstAt, kBurst); }),
            DelayTime::create(kBurstWait),
            CallFunc::create([this] { BubbleAdd(); }),
        }));
    }
}

void MainMenu::BubbleAdd() {
    // Two play sequences ending in one long frame would build the picker twice.
    if (handedOver_) return;
    handedOver_ = true;
    // Must come before the switch: the picker's init() reads NEXT to choose its page.
    NEXT = 1;
    SceneManager::OnLevelScreen();
}

void MainMenu::SoundCheck() { sound_toggle::Check(soundButton); }
void MainMenu::OnSound(Ref*) { sound_toggle::Toggle(soundButton); }

// Rebuilds the title itself; the picker is reached through BubbleAdd.
void MainMenu::OnPlay(Ref*) {
    Next_Index = 1;
    CallSound(kButtonSound);
    SceneManager::OnMainMenu();
}
