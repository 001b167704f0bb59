// The wall level: the right half of a brick wall already stands; the player finishes the left
// half in five stages, each driven by dragging one thing: seven bricks from the pile onto their
// slots, five lumps of cement thrown onto the wall with the trowel, the cement spread by rubbing
// the trowel over the lumps, one of five colours tapped on the colour board, and the wall
// painted by rubbing the roller over it. Then the panel offers a mini game.
//
// State lives in the pictures where the play shows it: a slot marker with opacity 255 is a free
// slot and 0 a filled one; the cement and paint of each half are full-screen layers whose
// opacity is that half's progress (0 untouched, 255 done), and a splash fades as it is spread.
//
// The scene and its tables are in WallBuild.cpp, the bricks and the throwing in WallBricks.cpp,
// spreading, the colour, painting and the finish in WallPainting.cpp, the touch handlers in
// WallTouch.cpp.
#pragma once

#include <array>
#include <string>

#include "game/common/GameScreen.h"

class WallBuild : public GameScreen {
public:
    static tc::Scene* createScene();
    static WallBuild* create();
    std::string className() const override { return "WallBuild"; }

    static constexpr int kSlots = 7;
    static constexpr int kPileBricks = 10;
    static constexpr int kRightThrows = 2;
    static constexpr int kLeftThrows = 3;
    static constexpr int kColours = 5;

protected:
    friend class GameScreen;
    WallBuild() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;

private:
    friend struct WallBuildTestAccess;

    // ---- the scene (WallBuild.cpp) ----
    void addSprites();
    void addWallAndProps();
    void addBricks();
    void addTools();
    void addLayersAndPaint();
    // A picture added to the layer at a design point, scaled per axis (sx, sy) or uniformly.
    tc::Sprite* stretched(const char* file, float x, float y, int z = 0);
    tc::Sprite* uniform(const char* file, float x, float y, int z = 0);
    // The hint hand pointing down at a design point, or above a tool where it stands now.
    void hintAt(float x, float y);
    void hintAtTool(tc::Sprite* tool);
    void hideHint();
    // The panel shows the exit question or the mini-game offer: the level takes no touch.
    bool blockedByPanel() const;

    // ---- stage 1: bricks, stage 2: throwing (WallBricks.cpp) ----
    void pickBrick();
    void carryBrick();
    void brickSettled();
    void dropBrickShort();
    tc::Sprite* nextMark() const;
    void grabApplier();
    void carryApplier();
    void throwRight();
    void throwLeft();
    void leftLumpLanded(int mark);
    void applierBackToTub();
    void dropApplierShort();

    // ---- stage 3: spreading, 4: colour, 5: painting, the finish (WallPainting.cpp) ----
    void grabTool(tc::Sprite* tool);
    void spreadCement();
    // Rubs the splashes of one half into its layer (sparkling at `sparkle`, pixels, when the
    // half is done); true when that finished the stage.
    bool spreadHalf(tc::Sprite* const* splashes, int count, tc::Sprite* layer, tc::Vec2 sparkle);
    void cementDone();
    // The bricks, the cart and the props go down out of sight; then the colours come.
    void clearTheSite();
    void releaseApplier();
    void chooseColour();
    void applyColour();
    tc::Rect rollerTip() const;
    void paint();
    // Paints one half while the tip overlaps its zone (both in pixels); true when that finished
    // the level.
    bool paintHalf(const tc::Rect& tip, const tc::Rect& zone, tc::Sprite* layer, tc::Vec2 sparkle);
    void paintingDone();
    void releaseRoller();
    // At most one rubbing sound per 0.67 s, timed by an action on the background.
    void rubSound(const char* file);

    // ---- play state ----
    int stage = 0;
    bool dragging = false;
    int currentSlot = 0;
    int rightThrows = 0;
    int leftThrows = 0;
    int colourIndex = 0;
    int rubSoundId = 0;
    std::array<tc::Vec2, kSlots> brickSlots{};
    std::array<tc::Vec2, kRightThrows> rightThrowPoints{};
    std::array<tc::Vec2, kLeftThrows> leftThrowPoints{};

    // ---- pictures, in the order they are created ----
    tc::Sprite* background = nullptr;
    tc::Sprite* hintHand = nullptr;
    tc::Sprite* rightHalf = nullptr;
    tc::Sprite* leftHalf = nullptr;
    tc::Sprite* cementProp = nullptr;
    tc::Sprite* sandProp = nullptr;
    // Brick 1 (index 0) is on top of the pile and taken first.
    std::array<tc::Sprite*, kPileBricks> pileBricks{};
    tc::Sprite* carriedBrick = nullptr;
    std::array<tc::Sprite*, kSlots> slotMarkers{};
    tc::Sprite* applier = nullptr;
    tc::Sprite* applierLoad = nullptr;
    std::array<tc::Sprite*, kRightThrows> rightSplashes{};
    std::array<tc::Sprite*, kLeftThrows> leftSplashes{};
    tc::Sprite* cementRight = nullptr;
    tc::Sprite* cementLeft = nullptr;
    tc::Sprite* cart = nullptr;
    tc::Sprite* paintRight = nullptr;
    tc::Sprite* paintLeft = nullptr;
    tc::Sprite* colourGrid = nullptr;
    std::array<tc::Sprite*, kColours> colourThumbs{};
    tc::Sprite* roller = nullptr;
};
