// The state more than one screen shares: the design-to-pixel scale factors, the popup and scene
// signals, the host's flags and the sorting game's string tables. Everything runs on the main
// thread except the host's native calls, which only set the atomic flags here.
#pragma once

#include <array>
#include <atomic>
#include <string>

class SettingPanel;

// Design space (1024 x 768 units) to pixels: x * scaleX, y * scaleY; pictures take minscale.
extern float scaleX;
extern float scaleY;
extern float minscale;

// The in-level panel of the running level or mini game (null outside them).
extern SettingPanel* Setting;
// Which alert popup is built next: 3 the information board, 51 the exit question, 0 none.
extern int AlertIndexEx;
// Where the exit question is asked: 0 on the title screen, 1 after the site selection.
extern int indexScene;
// Set to 20 by a closing popup; the screen below resets it and takes touches again.
extern int RingIndex;
extern bool isAdActive;
// Set by the host (possibly from another thread): a full-screen ad is ready.
extern std::atomic<bool> isAvail;
// The banner state as the host reports it; not read back.
extern std::atomic<bool> IsBannerShow;
extern int requestVideoItemIndex;
extern bool isDebug;

// The sorting game's item tags and picture names.
extern const std::array<std::string, 7> TagSet;
extern const std::array<std::string, 4> str;
extern const std::array<std::string, 1> str1;
extern const std::array<std::string, 2> str2;
extern const std::array<std::string, 2> str3;
extern const std::array<std::string, 1> str4;
extern const std::array<std::string, 1> str5;
extern const std::array<std::string, 3> str6;

// Sets scaleX, scaleY and minscale for a visible area of w x h pixels.
void computeScaleFactors(float w, float h);
