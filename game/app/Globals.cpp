// The shared state; see Globals.h.
#include "game/app/Globals.h"

// Holds the state that the screens share and computes the scale factors. The factors are 0 until
// the launch calls computeScaleFactors(), so a position scaled before that collapses to the
// origin.
float scaleX = 0;
float scaleY = 0;
float minscale = 0;
SettingPanel* Setting = nullptr;
int AlertIndexEx = 0;
int indexScene = 0;
int RingIndex = 0;
bool isAdActive = false;
std::atomic<bool> isAvail{false};
std::atomic<bool> IsBannerShow{false};
int requestVideoItemIndex = 1;
bool isDebug = false;

// Built when the library loads, before anything else runs.
const std::array<std::string, 7> TagSet = {"PaintBox", "Kakra", "Brkic", "Wood",
                                           "OilCan",   "Stone", "Brush"};
const std::array<std::string, 4> str = {"sorting_object7_1.png", "sorting_object7_2.png",
                                        "sorting_object7_3.png", "sorting_object7_4.png"};
const std::array<std::string, 1> str1 = {"sorting_object6_1.png"};
const std::array<std::string, 2> str2 = {"sorting_object2_1.png", "sorting_object2_2.png"};
const std::array<std::string, 2> str3 = {"sorting_object1_1.png", "sorting_object1_2.png"};
const std::array<std::string, 1> str4 = {"sorting_object3_1.png"};
const std::array<std::string, 1> str5 = {"sorting_object4_8.png"};
const std::array<std::string, 3> str6 = {"sorting_object5_1.png", "sorting_object5_2.png",
                                         "sorting_object5_3.png"};

void computeScaleFactors(float w, float h) {
    // 0.0009765625 is exactly 1/1024. A view of 2048 x 1152 gives scaleX 2 and scaleY 1.5, so
    // minscale is 1.5: a picture scaled by it keeps its proportions and does not outgrow the
    // tighter direction.
    scaleX = w * 0.0009765625f;
    scaleY = h / 768.0f;
    minscale = scaleX > scaleY ? scaleY : scaleX;
}
