// Scene factories; see Screens.h.
#include "game/app/Screens.h"

#include "game/levels/bridge/bridge.h"
#include "game/levels/building/buildingMakeing.h"
#include "game/levels/road/MakingRode.h"
#include "game/levels/wall/WallBuild.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/MainScreen.h"
#include "game/menus/PlaceholderScreen.h"
#include "game/minigames/CatchMini.h"
#include "game/minigames/SortingMini.h"

tc::Scene* MainScreenScene() {
    return MainScreen::createScene();
}
tc::Scene* LevelSelectScene() {
    return LevelSelect::createScene();
}
tc::Scene* LoadingScreenScene() {
    return LoadingScreen::createScene();
}

tc::Scene* SiteScene(int site) {
    // The levels are still being built; each stands in as a screen that names its site.
    static const char* const kNames[4] = {"Road site", "Wall site", "Bridge site", "Building site"};
    if (site < 1 || site > 4) return LevelSelectScene();
    if (site == 1) return MakingRode::createScene();
    if (site == 2) return WallBuild::createScene();
    if (site == 3) return bridge::createScene();
    if (site == 4) return buildingMakeing::createScene();
    return PlaceholderScreen::createScene(kNames[site - 1], PlaceholderScreen::Kind::Level,
                                          LevelSelectScene);
}

tc::Scene* CatchMiniScene() {
    return CatchMini::createScene();
}

tc::Scene* SortingMiniScene() {
    return SortingMini::createScene();
}
