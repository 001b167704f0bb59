// Sound over SDL2_mixer: one music stream and effects on mixer channels. Effects get ids of their
// own (a channel is reused by later effects, so stopping an old id never cuts a newer sound).
// Decoded effects are kept by file name for the whole run. When no audio device can be opened
// the backend stays silent (said once with verbose logging) and the game goes on.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "platform/sdl/SdlHandles.h"

namespace tc::sdl {

// Decodes a sound file into a chunk (the mixer must be open); null when it cannot. The file is
// opened and closed here: SDL_mixer 2.6 leaks its file handle when it gives up on a short file.
ChunkPtr loadChunk(const std::string& path);

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default audio device (or the one SDL_AUDIODRIVER names).
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool isOpen() const { return open_; }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() override;
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void shutdown() override;

private:
    Mix_Chunk* chunk(const std::string& file);
    int channelVolume(int channel) const;

    bool open_ = false;
    bool subsystem_ = false;
    float volume_ = 1;
    int nextId_ = 1;
    MusicPtr music_;
    std::map<std::string, ChunkPtr> chunks_;
    // Per channel: the effect id playing there (0 none) and its gain.
    std::vector<int> channelIds_;
    std::vector<float> channelGains_;
};

}  // namespace tc::sdl
