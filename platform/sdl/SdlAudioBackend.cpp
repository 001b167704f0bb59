// SDL2_mixer audio; see SdlAudioBackend.h.
#include "platform/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace tc::sdl {

namespace {
// Plays one music stream and up to 32 overlapping effects through SDL_mixer. An effect's file is
// decoded once into the chunk cache, started on a free channel, and recorded there with its id and
// gain, so that later stops and volume changes can find it. Without an open device the calls do
// nothing audible, though effect ids are still handed out. Shutdown releases the sounds before
// closing the mixer, and the destructor runs it too.
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
}  // namespace

ChunkPtr loadChunk(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    // The 0 leaves the stream open after loading, so the close below is the only one.
    ChunkPtr chunk(Mix_LoadWAV_RW(file, 0));
    SDL_RWclose(file);
    return chunk;
}

SdlAudioBackend::SdlAudioBackend() {
    // Kept apart from open_: if the mixer fails to open later, shutdown() still has this subsystem
    // to release.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_) {
        logVerbose(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        logVerbose(std::string("no audio device, the game runs silent: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelIds_.assign(kChannels, 0);
    channelGains_.assign(kChannels, 1.0f);
}

SdlAudioBackend::~SdlAudioBackend() {
    shutdown();
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second.get();
    ChunkPtr c;
    if (auto path = FileUtils::fullPath(file)) c = loadChunk(*path);
    if (!c) logVerbose("unreadable sound: " + file);
    // A failed load is stored as null too, so an unreadable file is tried and logged once, not at
    // every play.
    return chunks_.emplace(file, std::move(c)).first->second.get();
}

void SdlAudioBackend::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    // The old track is stopped and freed before the new one loads, so an unreadable file leaves
    // silence.
    Mix_HaltMusic();
    music_.reset();
    if (auto path = FileUtils::fullPath(file)) music_.reset(Mix_LoadMUS(path->c_str()));
    if (!music_) {
        logVerbose("unreadable music: " + file);
        return;
    }
    // SDL_mixer plays once for 1 and for ever for -1.
    Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlAudioBackend::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudioBackend::stopMusic() {
    if (open_) Mix_HaltMusic();
}

bool SdlAudioBackend::isMusicPlaying() {
    // Mix_PlayingMusic() stays 1 while paused.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

int SdlAudioBackend::channelVolume(int channel) const {
    // Effects volume 0.5 and channel gain 0.5 give 0.25 of the mixer's 128 steps, so 32.
    float v = volume_ * channelGains_[static_cast<size_t>(channel)];
    return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

int SdlAudioBackend::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan,
                                float gain) {
    int id = nextId_++;
    if (!open_) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    // Effects count extra repeats, so 0 plays once, unlike the 1 used for music. With all channels
    // busy the result is -1 and the sound is dropped.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return id;
    channelIds_[static_cast<size_t>(channel)] = id;
    // Must be stored before the next line, because channelVolume() reads it.
    channelGains_[static_cast<size_t>(channel)] = std::clamp(gain, 0.0f, 1.0f);
    Mix_Volume(channel, channelVolume(channel));
    if (pan != 0) {
        float p = std::clamp(pan, -1.0f, 1.0f);
        // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and pan -1 gives
        // left 255 and right 0.
        auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
        auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
        Mix_SetPanning(channel, left, right);
    } else {
        Mix_SetPanning(channel, 255, 255);
    }
    return id;
}

void SdlAudioBackend::stopEffect(int id) {
    // Ids start at 1 and 0 marks a channel without an effect, so an id of 0 must not reach the
    // search.
    if (!open_ || id <= 0) return;
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        if (channelIds_[ch] != id) continue;
        channelIds_[ch] = 0;
        // Only while the channel still plays that effect (it may have ended and been reused).
        if (Mix_Playing(static_cast<int>(ch))) Mix_HaltChannel(static_cast<int>(ch));
    }
}

void SdlAudioBackend::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void SdlAudioBackend::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    // Recomputed from each channel's own gain, so sounds already playing keep their relative
    // loudness.
    for (int ch = 0; ch < kChannels; ++ch) Mix_Volume(ch, channelVolume(ch));
}

void SdlAudioBackend::shutdown() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Music and chunks must be freed while the mixer is still open. Clearing the flags
        // afterwards makes a second shutdown() harmless.
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
    }
    chunks_.clear();
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

}  // namespace tc::sdl
