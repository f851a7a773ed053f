// Szechun: the seasoning bowl of the Szechwan chilli chicken. Garlic, salt,
// vinegar, soy sauce and corn flour are dropped into the big bowl of raw
// chicken, the pieces are stirred with a spoon, and the bowl slides out into
// the chilli chicken scene.
#pragma once
#include "scenes/common/recipe_scene.h"

class Szechun : public recipe::RecipeScene {
public:
    static Szechun* create() { return createLayer<Szechun>(); }
    static wok::Scene* createScene() { return createSceneFor<Szechun>(); }
    bool init() override;
    std::string describe() const override { return "Szechun"; }

    // --- step values, in order of play
    enum Step : int {
        kBusy = 0,
        kBowlIn = 1,
        kGarlic = 2,
        kSalt = 3,
        kVinegar = 4,
        kSoySauce = 5,
        kCornFlour = 6,
        kSpoon = 7,
        kStirring = 8,
        kLeaving = 9,
    };
    // Tags of the stirring: szchunBigBolw_B's stage, dummy11_B's spin flag.
    static constexpr int kSpinRest = 3, kSpinOn = 4;

    int dragItem = 0;  // the ingredient in the finger: 2 garlic .. 6 corn flour

    // --- objects (creation order)
    wok::Sprite* bg1 = nullptr;  // the kitchen
    wok::Sprite* bg2 = nullptr;  // hidden throughout
    wok::Sprite* szchunBigBolw = nullptr;  // the big bowl
    wok::Sprite* szchunBigBolw_B = nullptr;  // holds what lies in it (clear), spins as it is stirred; tag: the stage
    wok::Sprite* szechunBigBolwMet1 = nullptr;  // the raw chicken
    wok::Sprite* garlic1 = nullptr;  // the garlic in the bowl
    wok::Sprite* soupSalt = nullptr;  // the salt in it
    wok::Sprite* manchurianPanVineger = nullptr;  // the vinegar in it
    wok::Sprite* panSoyaSauce = nullptr;  // the soy sauce in it
    wok::Sprite* soupBowlFlour = nullptr;  // the corn flour in it
    wok::Sprite* szechunBowlSoup1 = nullptr;  // the garlic bowl, back
    wok::Sprite* soupBowlGarlic = nullptr;  // the garlic in it
    wok::Sprite* szechunBowlSoup2 = nullptr;  // the garlic bowl, front
    wok::Sprite* salt = nullptr;  // the salt shaker
    wok::Sprite* szechunBowlSoup1_B = nullptr;  // the vinegar bowl, back
    wok::Sprite* manchurianBowlSouceFlourWater = nullptr;  // the vinegar in it
    wok::Sprite* szechunBowlSoup2_B = nullptr;  // the vinegar bowl, front
    wok::Sprite* venegarSauce1 = nullptr;  // its stream
    wok::Sprite* szechunBowlSoup1_C = nullptr;  // the soy sauce bowl, back
    wok::Sprite* soupBowlBlackSoyasouce = nullptr;  // the soy sauce in it
    wok::Sprite* szechunBowlSoup2_C = nullptr;  // the soy sauce bowl, front
    wok::Sprite* soyaSauce1 = nullptr;  // its stream
    wok::Sprite* szechunFlour = nullptr;  // the corn flour
    wok::Sprite* useTool1 = nullptr;  // the stirring spoon
    wok::Sprite* hotDogOnionCooked2 = nullptr;  // the stirring zone over the bowl (clear)
    wok::Sprite* dummy11_B = nullptr;  // its tag the bowl's spin
    wok::Sprite* hotdogBread1 = nullptr;  // the bowl's drop zone (clear)
    wok::Sprite* dummy11 = nullptr;  // the drag probe (clear)
    wok::Sprite* hand = nullptr;  // the tutorial hand
    wok::Sprite* loddigBg = nullptr;  // the loading cover
    wok::Sprite* splshTitle = nullptr;  // its title
    wok::Sprite* bgCompleteQuestion = nullptr;  // the pop-up's dimmer, never shown
    wok::Sprite* alertTask = nullptr;  // the task pop-up, never shown
    wok::Label* taskLabel = nullptr;

    // --- steps
    void Ads_LoadingCall();
    void CallAllItem();
    void Garlic_True();
    void Salt_True();
    void Vinegar_True();
    void SoyaSouce_True();
    void CornFlower_True();
    void Garlic_Bowl_Reset();
    void Salt_Reset();
    void Vinegar_Reset();
    void SoyaSouce_Reset();
    void FlourReset();
    void ShowChamcho();
    void OnionMove();
    void HandMoveCall();
    void Salad_Fry();

    // --- touch
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

    // One row of the ingredient family (kGarlic to kCornFlour).
    struct Ingredient {
        int step;
        wok::Sprite* Szechun::*back;
        wok::Sprite* Szechun::*front;  // null: a single sprite (salt, corn flour)
        wok::Vec2 probeOffset;
        bool bowl;                     // tipped at -30 at once; else turned in 0.5 s
        float dropRotation;
        wok::Vec2 dropAt;              // compass point
        int pickZ;
    };
    static const Ingredient kIngredients[5];
    const Ingredient* ingredientFor(int step) const;

private:
    void bringIn(const Ingredient& in);
    void sendAway(const Ingredient& in, std::function<void()> next);
    void dropIngredient(const Ingredient& in);
    void stir(wok::Vec2 p);
};
