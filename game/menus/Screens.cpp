// Scene factories; see Screens.h.
#include "game/menus/Screens.h"

#include "game/menus/MainScreen.h"
#include "game/menus/PlaceholderScreen.h"

tc::Scene* MainScreenScene() {
    return MainScreen::createScene();
}

tc::Scene* LevelSelectScene() {
    return PlaceholderScreen::createScene("Pick a building site", MainScreenScene);
}
