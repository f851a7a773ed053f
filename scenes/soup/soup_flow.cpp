// SoupScene's step machine: the parade of ingredients, the bowls going away,
// the frying stages, the cornflour stage, the instruction pop-ups, the
// tutorial hand and the stove zoom.
#include <string>

#include "scenes/common/node_steps.h"
#include "scenes/soup/soup_layout.h"
#include "scenes/soup/soup_scene.h"

using namespace wok;
using namespace soup;
using namespace recipe::steps;

namespace {

using S = SoupScene;

// Where each ingredient stands in the parade, and when it comes.
struct ParadeRow {
    Sprite* SoupScene::*back;
    Sprite* SoupScene::*front;  // null: a single sprite
    float delay, time, x, y;
    float leaveY;               // the row it leaves along
    bool touchOnAtEnd;
};
const ParadeRow kParadeRows[] = {
    {&SoupScene::Chat_Masala_Bowl, nullptr, 0, 1.5f, 150, 400, 400, false},
    {&SoupScene::Chilli_Bowl, &SoupScene::Chilli_Bowl_Front, 0.6f, 0.8f, 150, 180, 180, false},
    {&SoupScene::Onion_Bowl, &SoupScene::Onion_Bowl_Front, 0.8f, 0.8f, 375, 250, 250, false},
    {&SoupScene::Mushroom_Bowl, &SoupScene::Mushroom_Bowl_Front, 1.0f, 0.8f, 375, 460, 460, false},
    {&SoupScene::Carrot_Bowl, &SoupScene::Carrot_Bowl_Front, 1.1f, 0.8f, 920, 155, 460, false},
    {&SoupScene::Cabbage_Bowl, &SoupScene::Cabbage_Bowl_Front, 1.2f, 0.8f, 570, 150, 150, false},
    {&SoupScene::Garam_Masala_Bowl, &SoupScene::Garam_Masala_Bowl_Front, 1.35f, 0.8f, 570, 360, 360, true},
    {&SoupScene::Chilli_Sauce_Bowl, &SoupScene::Chilli_Sauce_Bowl_Front, 1.0f, 0.8f, 780, 265, 250, true},
    {&SoupScene::Soy_Sauce_Bowl, &SoupScene::Soy_Sauce_Bowl_Front, 1.2f, 0.8f, 780, 460, 460, true},
    {&SoupScene::Garlic_Bowl, &SoupScene::Garlic_Bowl_Front, 1.7f, 0.8f, 1010, 360, 360, false},
};
constexpr float kNextButtonAfter = 3.2f;
constexpr float kParadeLeave = 0.85f, kParadeLeaveX = -550, kFirstPopupAfter = 0.95f;

// A poured bowl going away, and what comes next.
struct GoneRow {
    SoupScene::Step step;
    Sprite* SoupScene::*back;
    Sprite* SoupScene::*front;
    bool pause;  // waits 0.3 s after its turn
    void (SoupScene::*next)();
};
const GoneRow kGone[] = {
    {SoupScene::kCabbageIn, &SoupScene::Cabbage_Bowl, &SoupScene::Cabbage_Bowl_Front, false, &SoupScene::Carrot_Tool_True},
    {SoupScene::kCarrotIn, &SoupScene::Carrot_Bowl, &SoupScene::Carrot_Bowl_Front, false, &SoupScene::Mirch_Tool_True},
    {SoupScene::kChilliIn, &SoupScene::Chilli_Bowl, &SoupScene::Chilli_Bowl_Front, false, &SoupScene::Onion_Tool_True},
    {SoupScene::kOnionIn, &SoupScene::Onion_Bowl, &SoupScene::Onion_Bowl_Front, false, &SoupScene::Garlic_Tool_True},
    {SoupScene::kGarlicIn, &SoupScene::Garlic_Bowl, &SoupScene::Garlic_Bowl_Front, false, &SoupScene::Mashroom_Tool_True},
    {SoupScene::kMushroomIn, &SoupScene::Mushroom_Bowl, &SoupScene::Mushroom_Bowl_Front, true, &SoupScene::Show_Chamcho},
};

// The frying stages, by the tag of Pan_Oil they find.
struct StageRow {
    int tag;
    const char *onion, *garlic, *mushroom;
    int pieceStage;     // S of the carrot and cabbage pictures
    int capsicumStage;  // 0: unchanged
    float next;         // delay before CallAllItem runs the next stage (the last stage: none)
};
const StageRow kStages[] = {
    {3, "Soup_Onion_1.png", "Soup_Garlic_2.png", "mushroom_2.png", 1, 1, 1.0f},
    {4, "Soup_Onion_2.png", "Soup_Garlic_3.png", "mushroom_3.png", 2, 2, 2.0f},
    {5, "Soup_Onion_3.png", "Soup_Garlic_4.png", "mushroom_4.png", 3, 3, 1.5f},
    {6, "Soup_Onion_4.png", "Soup_Garlic_5.png", "mushroom_5.png", 4, 0, 0},
};

void picture(Sprite* s, const std::string& file) {
    if (s) s->setTexture(file);
}

// A frying stage's pictures: the pan's own ingredients, then the carrot,
// cabbage and (up to its third stage) capsicum pieces.
void fryPictures(SoupScene& s, const StageRow& row) {
    picture(s.Pan_Onion, row.onion);
    picture(s.Pan_Garlic, row.garlic);
    picture(s.Pan_Mushroom, row.mushroom);
    const std::string stage = std::to_string(row.pieceStage);
    for (int n = 1; n <= 6; ++n) picture(s.Carrot_Piece[n], "New_carrott_Fry_" + stage + ".png");
    for (int n = 1; n <= 20; ++n)
        picture(s.Cabbage_Piece[n], "Veriv_cabbage" + std::to_string((n - 1) % 5 + 1) + "_" + stage + ".png");
    if (!row.capsicumStage) return;
    for (int n = 1; n <= 10; ++n)
        picture(s.Capsicum_Piece[n], "Veriv_capsicum" + std::to_string(kCapsicumKind[n]) + "_" +
                                         std::to_string(row.capsicumStage) + ".png");
}

// The tutorial hand's hints: from a to b and back in t, all bowl points.
struct HintRow {
    std::vector<S::Step> steps;
    Vec2 a, b;
    float t;
};
const HintRow kHints[] = {
    {{S::kStoveKnob}, {520, 170}, {460, 170}, 0.6f},
    {{S::kZoomKnob}, {450, 300}, {390, 300}, 0.6f},
    // Every tool that comes in at the right, to the pan.
    {{S::kOil, S::kCabbage, S::kCarrot, S::kChilli, S::kOnion, S::kSpoonPick, S::kChilliSauce, S::kSoySauce,
      S::kGaramMasala, S::kSalt, S::kGarlic, S::kMushroom},
     {980, 220}, {610, 475}, 1.2f},
    {{S::kSpoonPick2}, {930, 235}, {580, 430}, 1.1f},
    {{S::kWaterCup}, {915, 365}, {192, 345}, 1.3f},
    {{S::kFlourBowl}, {180, 325}, {568, 510}, 1.3f},
};

}  // namespace

void SoupScene::CallAllItem() {
    TouchEnable(true);
    switch (stepIndex) {
        case kStart: paradeIn(); break;
        case kParade: paradeLeaves(); break;
        case kCabbageIn: case kCarrotIn: case kChilliIn: case kOnionIn: case kGarlicIn: case kMushroomIn:
            pouredBowlLeaves();
            break;
        case kFrying: fryingStage(); break;
        default: break;
    }
}

// The ingredients parade in; touch is on again 1.8 s later, the next button comes at 3.2 s.
void SoupScene::paradeIn() {
    stepIndex = kParade;
    TouchEnable(false);
    for (const ParadeRow& r : kParadeRows) {
        for (Sprite* SoupScene::*f : {r.back, r.front}) {
            if (!f) continue;
            std::vector<Action*> seq{DelayTime::create(r.delay), MoveTo::create(r.time, PlainPoint(r.x, r.y))};
            if (r.touchOnAtEnd && f == r.back) seq.push_back(TouchOn());
            run(this->*f, seq);
        }
    }
    if (!Next_Button) return;
    const Vec2 at = Next_Button->getPosition();
    const float m = scaleMin;
    run(Next_Button,
        {DelayTime::create(kNextButtonAfter), Show::create(), Call([this, at] { CallPartical(at, kBurstPlist); }),
         Sound("all star .mp3"), ScaleTo::create(0.15f, m * 0.85f), ScaleTo::create(0.15f, m),
         ScaleTo::create(0.15f, m * 0.85f), ScaleTo::create(0.15f, m)});
}

// The ingredients leave; the first pop-up follows.
void SoupScene::paradeLeaves() {
    stepIndex = kFirstPopup;
    TouchEnable(false);
    for (const ParadeRow& r : kParadeRows)
        for (Sprite* SoupScene::*f : {r.back, r.front})
            if (f) run(this->*f, {MoveTo::create(kParadeLeave, PlainPoint(kParadeLeaveX, r.leaveY))});
    run(Next_Button, {DelayTime::create(kFirstPopupAfter), Hide::create(), Call([this] { InstructionCall(); })});
}

// A poured bowl turns back and leaves to the right; the next one is called at the end.
void SoupScene::pouredBowlLeaves() {
    for (const GoneRow& r : kGone) {
        if (r.step != stepIndex) continue;
        stepIndex = kBusy;
        auto leave = [&](bool last) {
            std::vector<Action*> seq{RotateBy::create(0.1f, 30)};
            if (r.pause) seq.push_back(DelayTime::create(0.3f));
            seq.insert(seq.end(), {MoveTo::create(0.5f, BowlPoint(kStandX, 288)),
                                   MoveTo::create(0.5f, BowlPoint(kParkFarX, 288)), Hide::create()});
            if (last) {
                auto next = r.next;
                seq.insert(seq.end(), {DelayTime::create(0), Call([this, next] { (this->*next)(); })});
            }
            return seq;
        };
        run(this->*r.front, leave(false));
        run(this->*r.back, leave(true));
        return;
    }
}

// The vegetables fry in stages while the player stirs, by the tag of Pan_Oil.
void SoupScene::fryingStage() {
    const int tag = Pan_Oil ? Pan_Oil->getTag() : 0;
    const StageRow* row = nullptr;
    for (const StageRow& r : kStages)
        if (r.tag == tag) row = &r;
    if (!row) return;
    Pan_Oil->setTag(tag + 1);
    if (tag == 5) {
        stop(Pan_Onion);
        for (int n = 1; n <= 20; ++n) stop(Carrot_Piece[n]), stop(Cabbage_Piece[n]);
        for (int n = 1; n <= 10; ++n) stop(Capsicum_Piece[n]);
    }
    if (tag == 6) {
        stop(Pan_Oil);
        Pan_Oil->setScale(scaleMin);
        Pan_Oil->setRotation(0);
        picture(Stir_Chamcho, "Use_tool1.png");
    }
    fryPictures(*this, *row);
    if (tag == 3) {
        for (int n = 1; n <= 14; ++n)
            if (Onion_Piece[n]) Onion_Piece[n]->setOpacity(0);
        for (int n = 7; n <= 20; ++n) show(Carrot_Piece[n], false);
    }
    if (tag != 6) {
        stop(Onion_Piece[14]);
        run(this, {DelayTime::create(row->next), Call([this] { CallAllItem(); })});
        return;
    }
    // The last stage: the spoon goes, out of the finger; the chilli sauce comes.
    HoldTool(nullptr);
    HandOff(Hand);  // the spoon's hint goes with it, shown again if the finger let go
    run(Stir_Chamcho, {Show::create(), MoveTo::create(1.0f, BowlPoint(kParkFarX, 314))});
    run(this, {DelayTime::create(1.0f), Call([this] { RandomSound(); }), DelayTime::create(0.3f),
               Call([this] { Sauce_Tool_True(); })});
    stepIndex = kChilliSauce;
    CallAllItem();
}

void SoupScene::CompleteedTask() {
    switch (stepIndex) {
        case kFlourPoured: Shoe_Water_2(); break;
        case kWaterPoured: {  // the stirring spoon for the cornflour bowl comes in
            stepIndex = kFlourSpoon;
            if (Dummy_Target_1) Dummy_Target_1->setPosition(BowlPoint(182, 315));
            stop(Stir_Chamcho);
            if (Cornflour_Bowl_Flour) Cornflour_Bowl_Flour->setTag(1);
            TouchEnable(false);
            if (Stir_Chamcho) {
                Stir_Chamcho->setTag(1);
                Stir_Chamcho->setPosition(BowlPoint(kParkLeftX, 480));
                Stir_Chamcho->setTexture("burger_screen3_stir.png");
                Stir_Chamcho->setScale(scaleMin * 0.9f);
                Stir_Chamcho->setRotation(-20);
            }
            ArriveThen(Stir_Chamcho, {Show::create(), MoveTo::create(0.8f, BowlPoint(200, 480)), TouchOn()},
                       {Call([this] { HandMoveCall(); })});
            break;
        }
        case kFlourStir: {  // the cornflour bowl is ready to be poured; the spoon leaves the finger
            HoldTool(nullptr);
            if (Drop_Target) {
                Drop_Target->setPosition(BowlPoint(568, 511));
                Drop_Target->setScale(scaleMin * 0.8f, scaleMin * 0.65f);
            }
            stepIndex = kFlourBowl;
            if (Dummy_Target_1) Dummy_Target_1->setPosition(BowlPoint(593, 360));
            TouchEnable(false);
            ArriveThen(Stir_Chamcho, {Show::create(), MoveTo::create(0.8f, BowlPoint(kParkLeftX, 480)), TouchOn()},
                       {Call([this] { HandMoveCall(); })});
            break;
        }
        default: break;
    }
}

void SoupScene::InstructionCall() {
    // The pop-up dims the scene for its own length, opens its box after `lead` and
    // shows it for 2 s; touch comes back when the box has closed.
    auto popup = [this](const char* text, float lead, float dimFor, std::vector<Action*> closing) {
        std::vector<Action*> dim;
        if (lead > 0) dim.push_back(DelayTime::create(lead));
        dim.insert(dim.end(), {Show::create(), DelayTime::create(dimFor), Hide::create()});
        run(Instruction_Bg, dim);
        popupUp_ = true;
        closing.insert(closing.begin(), {Call([this] { popupUp_ = false; }), TouchOn()});
        InstructionPopup(nullptr, Instruction_Box, Instruction_Label, text, lead, closing);
    };
    switch (stepIndex) {
        case kFirstPopup:
            popup("Add oil into pan and \nfry all vegetables..", 0.8f, 3.4f, {});
            run(Instruction_Bg, {DelayTime::create(2.0f), Call([this] { InstructionCallAfter(); })});
            break;
        case kWaterCup:
            popup("Now mix Water and \ncorn flour", 0.8f, 4.4f, {Call([this] { HandMoveCall(); })});
            break;
        case kServing:
            popup("Choose spoon and \ntap to drink...", 0, 5.0f, {});
            stepIndex = kDrinking;
            break;
        default: break;
    }
}

void SoupScene::InstructionCallAfter() {
    if (stepIndex != kFirstPopup) return;
    stepIndex = kBusy;
    TouchEnable(false);
    run(Next_Button_2, {Hide::create(), Call([this] { Show_Stove(); }), TouchOn()});
}

void SoupScene::HandMoveCall() { startHint(stepIndex); }

void SoupScene::startHint(int step) {
    for (const HintRow& h : kHints)
        for (S::Step s : h.steps)
            if (s == step) {
                HandLoop(Hand, BowlPoint(h.a.x, h.a.y), BowlPoint(h.b.x, h.b.y), h.t);
                return;
            }
}

void SoupScene::spoonHint(Step pick, Step stirring) { startHint(stepIndex == stirring ? pick : stepIndex); }

void SoupScene::ButtonAnimation() {
    if (Instruction_Bg) Instruction_Bg->setLocalZOrder(19);
    if (!Stove_Knob) return;
    if (Stove_Knob->getTag() == 1) {
        Stove_Knob->setTag(2);
        for (Node* n : {Stove_Zoom_Bg, Instruction_Bg, Stove_Zoom_Knob, Stove_Zoom_Knob_2}) show(n);
    } else if (Stove_Knob->getTag() == 2) {
        show(Stove_Flame);
        for (Node* n : {Stove_Zoom_Bg, Instruction_Bg, Stove_Zoom_Knob, Stove_Zoom_Knob_2}) show(n, false);
        Show_Pan();
    }
}
