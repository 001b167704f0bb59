// The site selection: the zoom towards a tapped site on any view, input during the zoom, the
// tilt limits, the lights, and the ways out (home through the loading screen, Back directly).
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "game/menus/LevelSelect.h"
#include "support/GameTestSupport.h"

// What the tests read of the site selection's members; the rest through its operations.
struct LevelSelectTestAccess {
    explicit LevelSelectTestAccess(LevelSelect* s)
        : screen(s),
          landscape(s->landscape),
          siteButtons(s->siteButtons),
          siteLights(s->siteLights),
          selectMenu(s->selectMenu),
          homeButton(s->homeButton),
          moreAppsButton(s->moreAppsButton) {}
    LevelSelect* operator->() const { return screen; }
    LevelSelect* screen;
    tc::Layer*& landscape;
    std::array<tc::Sprite*, 4>& siteButtons;
    std::array<tc::Sprite*, 4>& siteLights;
    tc::Menu*& selectMenu;
    tc::MenuItemImage*& homeButton;
    tc::MenuItemImage*& moreAppsButton;
};

namespace game::test {
namespace {

class SiteSelection : public GameTest {
protected:
    explicit SiteSelection(tc::Size view = {1024, 768}) : GameTest(view) {}
    void SetUp() override {
        computeScaleFactors(view_.width, view_.height);
        isAdActive = true;
        driver().runScene(LevelSelect::createScene());
        driver().step();
    }
    LevelSelectTestAccess screen() {
        return LevelSelectTestAccess(
            dynamic_cast<LevelSelect*>(director().getRunningScene()->getChildren().front()));
    }
};

TEST_F(SiteSelection, CreationHidesTheBannerLoadsAdsAndMarksTheLevels) {
    EXPECT_EQ(driver().host().calls, (std::vector<std::string>{"hideAd", "loadAdmob"}));
    EXPECT_EQ(indexScene, 1);
    EXPECT_TRUE(director().isAccelerometerEnabled());
}

TEST_F(SiteSelection, EachSiteAnnouncesItselfAndOpensItsLevel) {
    struct Case {
        float x, y;
        const char* voice;
        const char* place;
    };
    const Case cases[] = {{430, 459, "road_construction.mp3", "MakingRode"},
                          {106, 615, "wall_construction.mp3", "WallBuild"},
                          {211, 340, "bridge_construction.mp3", "bridge"},
                          {819, 201, "building_construction.mp3", "buildingMakeing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        driver().runScene(LevelSelect::createScene());
        driver().step();
        newEffects();
        tapDesign(c.x, c.y);
        EXPECT_EQ(newEffects(),
                  (std::vector<std::string>{"playSound.mp3", "particle.mp3", c.voice}));
        driver().advance(1.0 + 0.5);
        EXPECT_EQ(screenName(), c.place);
    }
}

TEST_F(SiteSelection, ButtonsLightsAndTheSiteTapSparkleKeepTheirZOrders) {
    struct Case {
        const char* button;
        int buttonZ, lightZ;
    };
    const Case cases[] = {{"road", 0, 0}, {"wall", 0, 0}, {"bridge", 5, 5}, {"building", 0, 5}};
    auto s = screen();
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].button);
        EXPECT_EQ(s.siteButtons[i]->getLocalZOrder(), cases[i].buttonZ);
        EXPECT_EQ(s.siteLights[i]->getLocalZOrder(), cases[i].lightZ);
    }
    director().pause();  // the test content has no sparkle file: keep its empty emitter a step
    tapDesign(819, 201);
    tc::Node* sparkle = nullptr;
    for (tc::Node* n : s.landscape->getChildren())
        if (dynamic_cast<tc::ParticleSystem*>(n)) sparkle = n;
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getLocalZOrder(), 0);
    EXPECT_EQ(sparkle->getPosition(), s.siteButtons[3]->getPosition());
}

TEST_F(SiteSelection, ZoomGrowsTowardsTheTapAndBlocksInputMeanwhile) {
    auto s = screen();
    tapDesign(430, 459);
    EXPECT_NEAR(s.landscape->getAnchorPoint().x, 430 / 1024.0, 1e-4);
    EXPECT_NEAR(s.landscape->getAnchorPoint().y, 459 / 768.0, 1e-4);
    EXPECT_FALSE(director().isAccelerometerEnabled());
    // The tapped point stays where it is while the landscape grows around it.
    tc::Vec2 before = s.landscape->convertToWorldSpace(driver().design(430, 459));
    driver().advance(0.5);
    tc::Vec2 during = s.landscape->convertToWorldSpace(driver().design(430, 459));
    EXPECT_NEAR(during.x, before.x, 1e-2);
    EXPECT_NEAR(during.y, before.y, 1e-2);
    newEffects();
    tapDesign(819, 201);  // another site during the zoom
    driver().back();      // and the Back key
    EXPECT_TRUE(newEffects().empty());
    driver().advance(0.5);
    EXPECT_NEAR(s.landscape->getScale(), 1.5, 1e-4);
}

class WideSiteSelection : public SiteSelection {
protected:
    WideSiteSelection() : SiteSelection({1920, 1080}) {}
};

TEST_F(WideSiteSelection, ZoomCentreIsTheTapOverTheDesignSize) {
    auto s = screen();
    tc::Vec2 tap = driver().design(430, 459);
    driver().tap(tap);
    EXPECT_NEAR(s.landscape->getAnchorPoint().x, tap.x / 1024, 1e-4);
    EXPECT_NEAR(s.landscape->getAnchorPoint().y, tap.y / 768, 1e-4);
}

TEST_F(SiteSelection, TiltKeepsTheLandscapeWithinItsLimits) {
    auto s = screen();
    float lowest = 0, highest = 0;
    for (double a : {-9.8, 9.8}) {
        for (int i = 0; i < 200; ++i) {
            driver().tilt(a);
            lowest = std::min(lowest, s.landscape->getPositionX());
            highest = std::max(highest, s.landscape->getPositionX());
        }
    }
    EXPECT_NEAR(lowest, -230, 3 * 9.8 + 1e-3);
    EXPECT_GE(lowest, -230 - 3 * 9.8 - 1e-3);
    EXPECT_LE(highest, 200 + 3 * 9.8 + 1e-3);
    EXPECT_GE(highest, 200);
    driver().tilt(0.5);
    EXPECT_LE(s.landscape->getPositionX(), 200 + 3 * 9.8);
}

// The backdrop's box on screen at the farthest a steady tilt of one g slides it each way.
struct TiltReach {
    float left, right;       // the landscape's position at the two limits, px
    float coverLo, coverHi;  // the least the backdrop covers of [0, view width] there
};
TiltReach tiltBothWays(tc::HeadlessDriver& driver, tc::Layer* landscape, tc::Node* backdrop) {
    TiltReach r{0, 0, 0, 1e9f};
    for (double a : {-1.0, 1.0}) {
        for (int i = 0; i < 300; ++i) {
            driver.tilt(a);
            tc::Rect box = backdrop->getBoundingBox();
            float x = landscape->getPositionX();
            r.left = std::min(r.left, x);
            r.right = std::max(r.right, x);
            r.coverLo = std::max(r.coverLo, x + box.minX());
            r.coverHi = std::min(r.coverHi, x + box.maxX());
        }
    }
    return r;
}

class TiltedSiteSelection : public SiteSelection, public ::testing::WithParamInterface<tc::Size> {
protected:
    TiltedSiteSelection() : SiteSelection(GetParam()) {}
};

// Tilted to either limit, the landscape's backdrop (drawn with a bleed past both sides) still
// fills the screen; where the bleed is wide enough the limits are -230 and 200 px, and on a
// view too narrow for them the travel stops short.
TEST_P(TiltedSiteSelection, TiltNeverSlidesThePictureOffTheScreen) {
    auto s = screen();
    tc::Node* backdrop = s.landscape->getChildren().front();
    ASSERT_EQ(backdrop->getContentSize().width, 1536);
    TiltReach r = tiltBothWays(driver(), s.landscape, backdrop);
    EXPECT_LE(r.coverLo, 0);
    EXPECT_GE(r.coverHi, GetParam().width);
    if (256 * scaleX >= 230 + LevelSelect::kTiltStepMargin) {
        EXPECT_NEAR(r.left, -230, 3.01);
        EXPECT_NEAR(r.right, 200, 3.01);
    } else {
        EXPECT_GT(r.left, -230);
        EXPECT_LT(r.right, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, TiltedSiteSelection,
                         ::testing::Values(tc::Size{1024, 768}, tc::Size{1136, 640},
                                           tc::Size{2340, 1080}, tc::Size{800, 1280},
                                           tc::Size{640, 960}));

TEST_F(SiteSelection, LightsBlinkOnAndOff) {
    auto s = screen();
    EXPECT_TRUE(s.siteLights[0]->isVisible());
    driver().advance(0.45);
    EXPECT_FALSE(s.siteLights[0]->isVisible());
    driver().advance(0.4);
    EXPECT_TRUE(s.siteLights[0]->isVisible());
}

TEST_F(SiteSelection, BackGoesStraightToTheTitleAndHomeThroughTheLoadingScreen) {
    driver().back();
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "MainScreen");

    driver().runScene(LevelSelect::createScene());
    driver().step();
    tapDesign(68, 710);
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "LoadingScreen");
}

TEST_F(SiteSelection, MoreAppsOpensThePublisherPage) {
    driver().host().calls.clear();
    tapDesign(956, 710);
    EXPECT_EQ(driver().host().calls,
              (std::vector<std::string>{"showMoreApps " + gameSettings().linkPublisherPage}));
}

TEST_F(SiteSelection, PopupClosingBringsTouchesAndTheMenuBack) {
    auto s = screen();
    s->TouchStatus(false);
    s.selectMenu->setEnabled(false);
    RingIndex = 20;
    driver().step();
    EXPECT_TRUE(s->touchListener->isEnabled());
    EXPECT_TRUE(s.selectMenu->isEnabled());
}

}  // namespace
}  // namespace game::test
