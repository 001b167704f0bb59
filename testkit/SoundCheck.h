// The content check's look at a sound file's own structure, beyond what the mixer tells: the
// mixer decodes a cut-short MP3 without a word (it stops at the last whole frame), so a sound
// that lost its end would pass. An MP3 is walked frame by frame to its end, and the frame count
// its Xing/Info header declares (written by the usual encoders) is compared with what is there.
#pragma once

#include <optional>
#include <string>

namespace tc::app {

// Nothing for a whole MP3 stream; otherwise what is wrong ("cut short in frame 12 of 40").
// Bytes that do not start as an MP3 (after an ID3v2 tag) are left to the mixer to judge.
std::optional<std::string> mp3Problem(const std::string& bytes);

}  // namespace tc::app
