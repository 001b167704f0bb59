// The SDL content probe; see SdlContentProbe.h.
#include "platform/sdl/SdlContentProbe.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/FileUtils.h"
#include "engine/platform/PictureHeader.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlTextureLoader.h"

namespace tc::sdl {

SdlContentProbe::SdlContentProbe() {
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A WAV whose data is shorter than its header says is broken, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    mixerOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 (Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG), true) &&
                 Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

SdlContentProbe::~SdlContentProbe() {
    if (mixerOpen_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::string> SdlContentProbe::picture(const std::string& path) {
    FileUtils::ReadProblem problem;
    auto bytes = FileUtils::readFile(path, FileUtils::kDefaultReadCap, &problem);
    if (!bytes) return std::string(FileUtils::describe(problem));
    return pictureBytes(*bytes);
}

// The header first, as both of the game's loaders read it (so a picture that passes has a
// size headless too), then a full decode, as the window does.
std::optional<std::string> SdlContentProbe::pictureBytes(const std::string& bytes) {
    std::string problem;
    if (!checkPicture(bytes, problem)) return problem;
    if (decodePicture("checked picture", bytes)) return std::nullopt;
    return std::string(IMG_GetError());
}

std::optional<std::string> SdlContentProbe::sound(const std::string& path) {
    if (loadChunk(path)) return std::nullopt;
    return std::string(Mix_GetError());
}

// Opened as the game opens music, then decoded to its end as a chunk: opening reads only the
// start of the file.
std::optional<std::string> SdlContentProbe::music(const std::string& path) {
    if (!MusicPtr(Mix_LoadMUS(path.c_str()))) return std::string(Mix_GetError());
    return sound(path);
}

// Opened directly, not through the font cache, which would stand the fallback in for it.
std::optional<std::string> SdlContentProbe::font(const std::string& file) {
    if (!fonts_.ready()) return std::string("the font engine cannot start");
    auto path = FileUtils::fullPath(file);
    if (!path) return std::string("missing");
    if (FontPtr(TTF_OpenFont(path->c_str(), 24))) return std::nullopt;
    return std::string(TTF_GetError());
}

}  // namespace tc::sdl
