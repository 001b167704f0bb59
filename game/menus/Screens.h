// Where the screens lead: factories for the scenes one screen opens from another, in one place
// so that a screen not built yet can be stood in for without touching its callers.
#pragma once

namespace tc {
class Scene;
}

// The site selection.
tc::Scene* LevelSelectScene();
// The title screen.
tc::Scene* MainScreenScene();
