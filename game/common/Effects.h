// Small effects every screen shares: the tap click, the random praise voice, the tap pulse,
// the banner switch, the length of a skeletal animation and the slides that move a picture off
// screen and back. None of them keeps state.
#pragma once

#include <string>

namespace tc {
class Node;
class SkeletonAnimation;
}  // namespace tc

// Plays the click "playSound.mp3".
void TapSound();
// Plays one of the fifteen praise voices, chosen uniformly from the system random source.
void Apprication();
// Pulses the node: to 1.1 x minscale in 0.3 s, then back to minscale in 0.3 s.
void TapEffect(tc::Node* node);
// Asks the host to load ads first when `reload`; then to show (true) or hide (false) the banner.
void ShowAd(bool show, bool reload);
// The named animation's length in seconds; 0 for a name the skeleton does not have.
float DurationAnimaion(tc::SkeletonAnimation* skeleton, const std::string& name);
// Slides the node back by the offset of `direction` (1 to 4): waits 0.2 s, moves in 1.0 s with
// back-in-out easing, waits 0.2 s. Other directions do nothing.
void CommonEntryEffect(tc::Node* node, int direction);
// Puts the node off screen at once by the opposite offset. Other directions do nothing.
void CommonExitEffect(tc::Node* node, int direction);

// The praise voices in the order the random pick indexes them.
extern const char* const kPraiseVoices[15];
