// The values two screens must agree on when one opens a popup over the other: which alert popup
// is built, the tag it carries on its opener, the "popup closed" signal the opener polls for, and
// the pause state the panel keeps in its pause button's tag. One name each, used everywhere.
#pragma once

namespace handshake {

// AlertIndexEx: which alert popup the next RingAlertExtra builds.
constexpr int kNoAlert = 0;
constexpr int kInformationBoard = 3;
constexpr int kExitQuestion = 51;

// The tag of an open alert popup on its opener; while it exists the opener ignores touches.
constexpr int kTitleAlertTag = 1002;
constexpr int kPanelAlertTag = 1001;

// RingIndex: set by a closing popup; the opener's per-frame poll resets it to kPopupIdle.
constexpr int kPopupIdle = 0;
constexpr int kPopupClosed = 20;

// The panel's pause button tag: the clock is paused, or it runs again.
constexpr int kPausedTag = 10;
constexpr int kResumedTag = 110;

// indexScene: where the exit question is asked.
constexpr int kOnTitle = 0;
constexpr int kInPlay = 1;

}  // namespace handshake
