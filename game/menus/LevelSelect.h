// The site selection: a lively construction landscape with four site buttons. A tap on a site
// zooms the landscape towards the tap, announces the site and opens its level; tilting slides
// the landscape sideways; home leads through the loading screen to the title, the Back key
// straight to the title.
#pragma once

#include <array>

#include "game/common/GameScreen.h"

namespace tc {
class Layer;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
struct Acceleration;
}  // namespace tc

class LevelSelect : public GameScreen {
public:
    static tc::Scene* createScene();
    static LevelSelect* create();
    std::string className() const override { return "LevelSelect"; }

    void onHome();
    void onMoreGame();
    void onBackKey();
    void OnAcceleration(const tc::Acceleration& a);

    // How far the tilt may slide the landscape, in pixels.
    static constexpr float kTiltLeftLimit = -230;
    static constexpr float kTiltRightLimit = 200;
    // One step of a firm tilt (3 px per g, at 2 g): how far the travel may pass its limit.
    static constexpr float kTiltStepMargin = 6;

protected:
    friend class GameScreen;
    LevelSelect() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;
    void onPopupClosed() override;

private:
    friend struct LevelSelectTestAccess;

    tc::Layer* landscape = nullptr;
    // Road, wall, bridge, building.
    std::array<tc::Sprite*, 4> siteButtons{};
    std::array<tc::Sprite*, 4> siteLights{};
    tc::Menu* selectMenu = nullptr;
    tc::MenuItemImage* homeButton = nullptr;
    tc::MenuItemImage* moreAppsButton = nullptr;
    // The limits in force: the ones above, narrowed where the pictures end sooner.
    float tiltLeftLimit = kTiltLeftLimit;
    float tiltRightLimit = kTiltRightLimit;

    void addBackdrops();
    void fitTiltToBackdrop(float pictureWidth);
    void addLivingLandscape();
    void addMenuItem();
    void selectSite(int n);
    void leave(tc::Scene* next);
};
