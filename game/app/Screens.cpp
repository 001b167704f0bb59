// Scene factories; see Screens.h.
#include "game/app/Screens.h"

#include "game/levels/bridge/bridge.h"
#include "game/levels/building/buildingMakeing.h"
#include "game/levels/road/MakingRode.h"
#include "game/levels/wall/WallBuild.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/MainScreen.h"
#include "game/minigames/CatchMini.h"
#include "game/minigames/SortingMini.h"

// Gives callers a plain function for each place they can go, so that they need not include the
// screen classes. Each call passes straight on to a class's createScene(), and no scene is kept
// here between calls.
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
    // Road, wall, bridge, building; anything else leads back to the site selection.
    static tc::Scene* (*const kLevels[4])() = {MakingRode::createScene, WallBuild::createScene,
                                               bridge::createScene, buildingMakeing::createScene};
    // Guards the table index: sites 1 to 4 read entries 0 to 3, while 0 or 5 would read outside.
    if (site < 1 || site > 4) return LevelSelectScene();
    return kLevels[site - 1]();
}

tc::Scene* CatchMiniScene() {
    return CatchMini::createScene();
}

tc::Scene* SortingMiniScene() {
    return SortingMini::createScene();
}
