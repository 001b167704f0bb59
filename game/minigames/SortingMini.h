// The sorting mini game: objects of seven categories ride a conveyor belt from right to left;
// three boxes at the bottom each take one category. The player picks objects off the belt and
// drops them into the matching box against a countdown of 3 minutes and 1 second. Filling all
// three boxes wins, reaching 00:00 loses; both open the panel's completion popup.
//
// Belt objects are children of the screen found again by tag (500, 501, ...) and carry their
// category as node name (a TagSet entry). A box's opacity says whether it still takes objects:
// 255 open, 254 full. Objects stay children, hidden, after their ride.
#pragma once

#include <array>
#include <string>

#include "game/common/GameScreen.h"

namespace tc {
class Label;
class Scene;
class Sprite;
}  // namespace tc

// A picture for the category whose TagSet name is `name`, drawn at random among its pictures;
// "" for a name that is not a category.
std::string GetTexchar(const std::string& name);

class SortingMini : public GameScreen {
public:
    static tc::Scene* createScene();
    static SortingMini* create();
    std::string className() const override { return "SortingMini"; }

    static constexpr int kBoxes = 3;
    static constexpr int kItemsPerBox = 10;
    static constexpr int kFirstObjectTag = 500;
    static constexpr float kSpawnSeconds = 2;

    // Where dropped objects land, in a box's own coordinates, by box item.
    static constexpr tc::Vec2 kLandingPoints[kItemsPerBox] = {
        {78, 127},  {115, 125}, {216, 126}, {123, 125}, {192, 120},
        {159, 126}, {173, 120}, {147, 123}, {184, 125}, {184, 125},
    };

    // The 80 x 80 square at box i's left edge, above its centre, where a carried object drops.
    tc::Rect dropZone(int box) const;

    // Puts a new object on the belt (every 2 s).
    void CrateImg();
    // One second of the countdown.
    void tick();

protected:
    friend class GameScreen;
    SortingMini() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;

private:
    friend struct SortingMiniTestAccess;

    // Left, middle, right.
    std::array<int, kBoxes> boxCategories{};
    std::array<int, kBoxes> requiredCounts{};
    std::array<int, kBoxes> placedCounts{};
    int minutesLeft = 3;
    int secondsLeft = 1;
    int nextObjectTag = kFirstObjectTag;
    bool dragging = false;
    unsigned beltSoundId = 0;

    tc::Sprite* backdrop = nullptr;
    tc::Sprite* belt = nullptr;
    std::array<tc::Sprite*, 5> beltWheels{};
    std::array<tc::Sprite*, kBoxes> iconBoxes{};
    std::array<tc::Label*, kBoxes> countLabels{};
    std::array<tc::Sprite*, kBoxes> doneTicks{};
    tc::Sprite* timeBox = nullptr;
    tc::Label* timeLabel = nullptr;
    std::array<tc::Sprite*, kBoxes> sortBoxes{};
    std::array<std::array<tc::Sprite*, kItemsPerBox>, kBoxes> sortBoxItems{};
    std::array<tc::Sprite*, kBoxes> boxFronts{};
    std::array<tc::Sprite*, kBoxes> doneMarks{};
    tc::Sprite* dragPicture = nullptr;
    void addSprites();
    void addBelt();
    void chooseBoxes();
    void addIconBoxes();
    void addTimeBox();
    void addSortBoxes();
    void dropInto(int box);
    bool gameOver() const;
    void showTime(int minutes, int seconds);
    void showCount(int box, int left);
};
