// The bridge level's test content; see BridgeContent.h.
#include "levels/bridge/BridgeContent.h"

#include "support/GameTestSupport.h"

namespace game::test {

namespace {

// Sizes of the level's own pictures.
constexpr Picture kPictures[] = {
    {"bridge_bg.png", 1284, 768},
    {"bridge_angle_front.png", 584, 146},
    {"bridge_line.png", 624, 80},
    {"bridge_piller1.png", 140, 304},
    {"bridge_piller.png", 140, 304},
    {"bridge_cement.png", 208, 204},
    {"bridge_cement_1.png", 538, 204},
    {"bridge_cement_2.png", 538, 204},
    {"bridge_cement_3.png", 538, 204},
    {"bridge_white_line.png", 400, 24},
    {"wheel_1.png", 96, 96},
    {"wheel_front.png", 170, 170},
    {"wheel_back.png", 120, 120},
    {"Indication_Hand_Anim_1.png", 120, 144},
    {"Indication_Hand_Anim_2.png", 120, 144},
};

}  // namespace

// Copies the road's data and then the bridge's into contentDir, and writes one picture there for
// each row of kPictures. Both source directories are macros the build has to define. Call it
// before the level opens, as BridgeLevel's constructor does ahead of SetUp.
void addBridgeTestContent(const std::string& contentDir) {
    for (const char* dir : {TINYCREW_ROAD_DATA, TINYCREW_BRIDGE_DATA})
        copyTestData(dir, contentDir);
    writePictures(contentDir, kPictures);
}

}  // namespace game::test
