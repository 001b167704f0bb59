// Scene factories; see Screens.h.
#include "game/menus/Screens.h"

#include "game/menus/LevelSelect.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/MainScreen.h"
#include "game/menus/PlaceholderScreen.h"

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
    return PlaceholderScreen::createScene(kNames[site - 1], PlaceholderScreen::Kind::Level,
                                          LevelSelectScene);
}

// The mini games are still being built; each stands in as a screen that names the game.
tc::Scene* CatchMiniScene() {
    return PlaceholderScreen::createScene("Catching game", PlaceholderScreen::Kind::MiniGame,
                                          LevelSelectScene, 1);
}

tc::Scene* SortingMiniScene() {
    return PlaceholderScreen::createScene("Sorting game", PlaceholderScreen::Kind::MiniGame,
                                          LevelSelectScene, 2);
}
