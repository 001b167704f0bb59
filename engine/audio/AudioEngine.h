// Sound: one music track and any number of sound effects, over a backend the platform supplies
// (SDL_mixer on a desktop, platform/headless's recording backend in tests and headless runs). A
// file that cannot be loaded is silent; effect ids are handed out even then, so callers never need
// to check.
#pragma once

#include <string>

namespace tc {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    // True while music plays and is not paused.
    virtual bool isMusicPlaying() = 0;
    // Plays an effect; returns its id (> 0).
    virtual int playEffect(const std::string& file, bool loop, float pitch, float pan,
                           float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // Releases the device; later calls are silent.
    virtual void shutdown() = 0;
};

class AudioEngine {
public:
    // A null backend makes a silent engine.
    explicit AudioEngine(AudioBackend* backend) : backend_(backend) {}

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying();

    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // 0..1 for all effects.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return volume_; }
    // Shuts the backend down (the application's end); the engine is silent afterwards.
    void end();
    bool hasEnded() const { return ended_; }

private:
    AudioBackend* backend_;
    float volume_ = 1.0f;
    bool ended_ = false;
    int silentIds_ = 0;
};

}  // namespace tc
