// Where the screens lead: factories for the scenes one screen opens from another, in one place
// so that a place not built yet can be stood in for without touching its callers.
#pragma once

namespace tc {
class Scene;
}

tc::Scene* MainScreenScene();
tc::Scene* LevelSelectScene();
tc::Scene* LoadingScreenScene();
// The level of a site: 1 road, 2 wall, 3 bridge, 4 building.
tc::Scene* SiteScene(int site);
// The mini games.
tc::Scene* CatchMiniScene();
tc::Scene* SortingMiniScene();
