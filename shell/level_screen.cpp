/*
 * Builds the sprites of all the pages up front from kPageTable and shows one page purely by
 * position: the current page stands mid-screen, earlier ones lie off to the left, later ones off
 * to the right. TouchOnSprite sends a tap to Next, Previous, the title or a recipe. Next and
 * Previous store the new page in NEXT before calling slide, because slide reads NEXT to tell
 * SceneManager which recipe to expect. The opacity of the two arrow buttons doubles as their
 * state: a dimmed arrow takes no tap.
 */
#include "shell/level_screen.h"

#include "scenes/common/node_steps.h"
#include "shell/interface_jni.h"
#include "shell/scene_manager.h"

using namespace wok;

// Page p is entry p - 1, so the order here is the order on screen. The member pointers let init()
// fill the named sprite fields in one loop. SceneManager also reads the open column to guess the
// recipe that follows the picker. An entry left out would leave null pointers at the end, so the
// rows must match kPages.
const LevelScreen::Page LevelScreen::kPageTable[kPages] = {
    {"spring roll", &LevelScreen::springRollIcon, "Lvl_Spring_Roll.png", &LevelScreen::springRollUpper,
     "Lvl_Spring_Roll1.png", 528, &SceneManager::OnSpringRoll},
    {"noodles", &LevelScreen::noodlesIcon, "Lvl_Noodles.png", &LevelScreen::noodlesUpper,
     "Lvl_Noodles1.png", 568, &SceneManager::OnNoodles},
    {"Manchurian", &LevelScreen::manchurianIcon, "Lvl_Manchurian.png", &LevelScreen::manchurianUpper,
     "Lvl_Manchurian1.png", 568, &SceneManager::OnManchurian},
    {"soup", &LevelScreen::soupIcon, "Lvl_Soup.png", &LevelScreen::soupUpper, "Lvl_Soup1.png", 528,
     &SceneManager::OnSoupScene},
    {"Chinese salad", &LevelScreen::saladIcon, "Chinsese_Salad_icon.png", &LevelScreen::saladUpper,
     "Chinsese_Salad_1.png", 568, &SceneManager::OnFriedSalad},
    {"chow mein", &LevelScreen::chowMeinIcon, "Chowmein_icon.png", &LevelScreen::chowMeinUpper,
     "Chinsese_Salad_2.png", 568, &SceneManager::OnShowmain},
    {"fried rice", &LevelScreen::friedRiceIcon, "FriedRice_icon.png", &LevelScreen::friedRiceUpper,
     "Chinsese_Salad_3.png", 568, &SceneManager::OnFriedRice},
    {"Szechwan chilli chicken", &LevelScreen::szechwanIcon, "4Szechwan_chill_chicken.png",
     &LevelScreen::szechwanUpper, "4Szechwan_chill_chicken1.png", 568, &SceneManager::OnSzechun},
};

namespace {
// The icons take taps in this order (one is on screen at a time).
constexpr int kTapOrder[] = {1, 2, 3, 4, 5, 7, 6, 8};
bool validPage(int p) { return p >= 1 && p <= LevelScreen::kPages; }
}  // namespace

// Pages count from 1; any other number gives null instead of reading outside the table.
Sprite* LevelScreen::iconOf(int page) const {
    return validPage(page) ? this->*kPageTable[page - 1].icon : nullptr;
}
Sprite* LevelScreen::upperOf(int page) const {
    return validPage(page) ? this->*kPageTable[page - 1].upper : nullptr;
}

bool LevelScreen::init() {
    if (!initLayer()) return false;

    background = AddBackground("SPlash_BG.png");

    lightRight = AddSprite("Splsh_Light_01.png", 1087, 525, 2);
    StartBlinking(lightRight, "Splsh_Light_01.png", "Splsh_Light_02.png");
    lightLeft = AddSprite("Splsh_Light_02.png", 50, 525, 2);
    StartBlinking(lightLeft, "Splsh_Light_02.png", "Splsh_Light_01.png");

    for (int p = 1; p <= kPages; ++p) {
        const Page& page = kPageTable[p - 1];
        float x = p == 1 ? kIconX : kWaitingX;
        this->*page.icon = AddSprite(page.iconPicture, x, kIconY, 2);
        this->*page.upper = AddSprite(page.upperPicture, x, kUpperY, 2);
    }

    nextButton = AddSprite("Lvl_Next.png", 1084, 270, 10);
    prevButton = AddSprite("Lvl_Prev.png", 50, 255, 10);
    prevButton->setOpacity(kDimmed);
    backButton = AddSprite("BT_Back.png", 125, 580, 10);

    CallSound(kTitleJingle);

    nextButton->setOpacity(kEnabled);
    prevButton->setOpacity(kEnabled);
    // NEXT is 0 until something sets it, and then the first loop's layout with page 1 in the
    // middle stands. Otherwise each page is put on its side of the current one: with NEXT at 3,
    // pages 1 and 2 go to x -432, page 3 to 568 and pages 4 to 8 to 1568.
    if (validPage(NEXT)) {
        for (int p = 1; p <= kPages; ++p) {
            float x = p < NEXT ? kGoneX : p > NEXT ? kWaitingX : kIconX;
            place(p, x, p == NEXT ? kPageTable[p - 1].upperX : x);
        }
        if (NEXT == 1) prevButton->setOpacity(kDimmed);
        if (NEXT == kPages) nextButton->setOpacity(kDimmed);
    }

    InterfaceJNI::BannerHide();
    return true;
}

// The page must be 1 to 8, since the sprites are used without a null check.
void LevelScreen::place(int page, float iconX, float upperX) {
    iconOf(page)->setPosition(PlainPoint(iconX, kIconY));
    upperOf(page)->setPosition(PlainPoint(upperX, kUpperY));
}

// NEXT must already hold the page sliding in. The list must not be empty either: touch goes off
// here and only the last move's callback turns it on again.
void LevelScreen::slide(const std::vector<Move>& moves) {
    // The page sliding in is the recipe its icon opens: its pictures can start decoding now.
    if (validPage(NEXT)) SceneManager::Expect(kPageTable[NEXT - 1].open);
    TouchEnable(false);
    for (size_t i = 0; i < moves.size(); ++i) {
        Action* move = MoveTo::create(kSlideSeconds, PlainPoint(moves[i].design.x, moves[i].design.y));
        // The moves share one duration and start together, so a callback on the last one is enough
        // to mark the end of the whole slide.
        if (i + 1 == moves.size())
            move = Sequence::create({move, CallFunc::create([this] { TouchEnable(true); })});
        moves[i].sprite->runAction(move);
    }
}

void LevelScreen::TouchOnSprite() {
    using recipe::steps::hit;
    // The opacity test is what stops paging past either end. A tap on a dimmed arrow is not
    // swallowed but goes on to the tests below.
    if (hit(nextButton, touchPoint) && nextButton->getOpacity() == kEnabled) {
        Next();
        return;
    }
    if (hit(prevButton, touchPoint) && prevButton->getOpacity() == kEnabled) {
        Previous();
        return;
    }
    if (hit(backButton, touchPoint)) {
        PressButton(backButton, kPressFactor);
        SceneManager::OnMainMenu();
        return;
    }
    for (int p : kTapOrder) {
        Sprite* icon = iconOf(p);
        if (!hit(icon, touchPoint)) continue;
        PressButton(icon, kPressFactor);
        kPageTable[p - 1].open();
        // The switch shows the recipe at the next frame; the banner is asked for first.
        InterfaceJNI::BannerShow_Footer();
        return;
    }
}

void LevelScreen::Next() {
    PressButton(nextButton, kPressFactor);
    nextButton->setOpacity(kEnabled);
    prevButton->setOpacity(kEnabled);
    int p = NEXT;
    NEXT = p + 1;
    // On page 8 there is nothing to slide in, so NEXT goes from 9 back to 8 and no sprite moves.
    if (p < 0 || p >= kPages) {
        NEXT = kPages;
        return;
    }
    int shown = p + 1;
    std::vector<Move> moves;
    // From page 3, page 3 leaves for x -432 while page 4 comes in from the right. From 0 no page
    // leaves; page 1 is just moved to its place.
    if (p >= 1) {
        moves.push_back({upperOf(p), {kGoneX, kUpperY}});
        moves.push_back({iconOf(p), {kGoneX, kIconY}});
    }
    moves.push_back({upperOf(shown), {kPageTable[shown - 1].upperX, kUpperY}});
    moves.push_back({iconOf(shown), {kIconX, kIconY}});
    slide(moves);
    if (shown == 1) prevButton->setOpacity(kDimmed);
    if (shown == kPages) nextButton->setOpacity(kDimmed);
}

void LevelScreen::Previous() {
    PressButton(prevButton, kPressFactor);
    int q = --NEXT;
    nextButton->setOpacity(kEnabled);
    prevButton->setOpacity(kEnabled);
    // Both q and q + 1 must be pages, as the slide moves the sprites of both; hence the upper
    // limit of 7. Going back from page 1 gives q = 0, and NEXT returns to 1.
    if (q < 1 || q > kPages - 1) {
        NEXT = 1;
        return;
    }
    // The icons of pages 4 to 6 park a little further right; both places are off screen.
    float parkedIconX = (q >= 3 && q <= 5) ? kWaitingX + 40 : kWaitingX;
    slide({
        {upperOf(q), {kPageTable[q - 1].upperX, kUpperY}},
        {iconOf(q), {kIconX, kIconY}},
        {upperOf(q + 1), {kWaitingX, kUpperY}},
        {iconOf(q + 1), {parkedIconX, kIconY}},
    });
    if (q == 1) prevButton->setOpacity(kDimmed);
}

void LevelScreen::SoundCheck() { sound_toggle::Check(soundButton); }
void LevelScreen::OnSound(Ref*) { sound_toggle::Toggle(soundButton); }

// Builds the picker afresh; NEXT is left alone, so the same page comes back.
void LevelScreen::OnPlay(Ref*) {
    Next_Index = 1;
    CallSound(kButtonSound);
    SceneManager::OnLevelScreen();
}
