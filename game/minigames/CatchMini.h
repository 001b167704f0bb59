// The catching mini game: objects of eleven kinds fall from the top; the player slides a box
// along the bottom and must catch a number of objects of one wanted kind before the 60 s bar is
// full. Other kinds bounce off the box. Success or time-up opens the panel's completion popup.
//
// Falling objects are children of the screen found again by tag: wanted ones carry 8000, 8001,
// ..., the others 0, 1, 2, ...; opacity 255 marks a fresh object, 254 one already caught or
// bounced. They stay children for the whole game (a few hundred at most).
#pragma once

#include <array>

#include "game/common/GameScreen.h"

namespace tc {
class Label;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace tc

class CatchMini : public GameScreen {
public:
    static tc::Scene* createScene();
    static CatchMini* create();
    std::string className() const override { return "CatchMini"; }

    static constexpr int kKinds = 11;
    static constexpr int kFirstWantedTag = 8000;
    static constexpr float kGameSeconds = 60;

    // Where the caught objects land, in the box's own coordinates, by box item.
    static constexpr tc::Vec2 kBoxItemPoints[kKinds] = {
        {64, 78},  {134, 84}, {72, 86},  {130, 90}, {196, 86}, {110, 86},
        {144, 86}, {84, 88},  {166, 88}, {80, 86},  {140, 90},
    };

    // The zones are computed afresh from the box's bounding box: the catch zone sits right of
    // and above the box's centre, the bounce zone is a smaller square at nearly the same place.
    tc::Rect catchZone() const;
    tc::Rect bounceZone() const;

    // Spawn a wanted object (every 1.2 s) and another object (every 2 s).
    void CreateMainImg();
    void MoveImg();
    void update(float dt) override;

protected:
    friend class GameScreen;
    CatchMini() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;

private:
    friend struct CatchMiniTestAccess;

    int wantedKind = 0;
    // Every kind but the wanted one, in shuffled order.
    std::array<int, kKinds - 1> otherKinds{};
    int totalToCatch = 0;
    // 0 also stops spawning and freezes the box.
    int remainingToCatch = 0;
    int nextWantedTag = kFirstWantedTag;
    int nextOtherTag = 0;
    int boxItemIndex = 0;
    bool dragging = false;

    tc::Sprite* barFrame = nullptr;
    tc::ProgressTimer* timeBar = nullptr;
    tc::Sprite* kindIcon = nullptr;
    tc::Label* countLabel = nullptr;
    tc::Sprite* boxBack = nullptr;
    tc::Sprite* boxFront = nullptr;
    std::array<tc::Sprite*, kKinds> boxItems{};
    void addSprites();
    void addBar();
    void addBox();
    void dealKinds();
    tc::Sprite* dropObject(int kind, float y, int tag);
    void catchTest();
    void bounceTest();
    void caught(tc::Node* object);
    void timeUp();
    void showCount();
};
