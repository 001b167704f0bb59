// Helpers for the platform tests: a temporary content folder with pictures and sounds made on
// the spot, and a software renderer drawing into a surface.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/base/TempDir.h"
#include "platform/sdl/SdlHandles.h"

namespace tc::test {

// Writes a w x h PNG: a colour with a darker one-pixel border and a light diagonal band, so that
// rotation, flips and clipping all show. Alpha applies to every pixel.
void writePicture(const std::string& path, int w, int h, SDL_Color color, Uint8 alpha = 255);
// Writes a short 16-bit mono WAV tone.
void writeTone(const std::string& path, double seconds);
// Writes text to a file.
void writeText(const std::string& path, const std::string& text);

// The largest per-channel difference between two pictures of one size, and how many pixels
// exceed `tolerance` in some channel.
struct PictureDiff {
    int maxDelta = 0;
    long pixelsOver = 0;
};
PictureDiff comparePictures(SDL_Surface* a, SDL_Surface* b, int tolerance);

// A system font for text tests (shipped by fonts-dejavu-core).
std::string testFontPath();

}  // namespace tc::test
