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
    wok::Sprite* bg1 = nullptr;
    wok::Sprite* bg2 = nullptr;
    wok::Sprite* szchunBigBolw = nullptr;
    wok::Sprite* szchunBigBolw_B = nullptr;
    wok::Sprite* szechunBigBolwMet1 = nullptr;
    wok::Sprite* garlic1 = nullptr;
    wok::Sprite* soupSalt = nullptr;
    wok::Sprite* manchurianPanVineger = nullptr;
    wok::Sprite* panSoyaSauce = nullptr;
    wok::Sprite* soupBowlFlour = nullptr;
    wok::Sprite* szechunBowlSoup1 = nullptr;
    wok::Sprite* soupBowlGarlic = nullptr;
    wok::Sprite* szechunBowlSoup2 = nullptr;
    wok::Sprite* salt = nullptr;
    wok::Sprite* szechunBowlSoup1_B = nullptr;
    wok::Sprite* manchurianBowlSouceFlourWater = nullptr;
    wok::Sprite* szechunBowlSoup2_B = nullptr;
    wok::Sprite* venegarSauce1 = nullptr;
    wok::Sprite* szechunBowlSoup1_C = nullptr;
    wok::Sprite* soupBowlBlackSoyasouce = nullptr;
    wok::Sprite* szechunBowlSoup2_C = nullptr;
    wok::Sprite* soyaSauce1 = nullptr;
    wok::Sprite* szechunFlour = nullptr;
    wok::Sprite* useTool1 = nullptr;
    wok::Sprite* hotDogOnionCooked2 = nullptr;
    wok::Sprite* dummy11_B = nullptr;
    wok::Sprite* hotdogBread1 = nullptr;
    wok::Sprite* dummy11 = nullptr;
    wok::Sprite* hand = nullptr;
    wok::Sprite* loddigBg = nullptr;
    wok::Sprite* splshTitle = nullptr;
    wok::Sprite* bgCompleteQuestion = nullptr;
    wok::Sprite* alertTask = nullptr;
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

    // One row of the ingredient family (steps 2 to 6).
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
