// Sound: one music track and any number of sound effects, over a backend the platform supplies
// (SDL_mixer on a desktop, a recording backend in tests and headless runs). A file that cannot
// be loaded is silent; effect ids are handed out even then, so callers never need to check.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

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

// A backend that plays nothing and logs every call with the game time, for tests, headless
// runs and scripts. It also keeps the state a real device would have (music playing or paused,
// effects alive), so tests can ask what is sounding.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Call {
        double time = 0;
        std::string op;  // playMusic, pauseMusic, ..., playEffect, stopEffect, setEffectsVolume
        std::string file;
        int id = 0;
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        float volume = 1;
    };
    enum class MusicState { Stopped, Playing, Paused };
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    // The clock to stamp calls with (the director's game time in practice).
    explicit RecordingAudioBackend(std::function<double()> clock = {}) : clock_(std::move(clock)) {}
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() override { return music_ == MusicState::Playing; }
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void shutdown() override;

    const std::vector<Call>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    MusicState musicState() const { return music_; }
    const std::string& musicFile() const { return musicFile_; }
    float effectsVolume() const { return volume_; }
    // Effects started and not stopped; one-shot effects count until stopped, since nothing here
    // knows their length.
    const std::map<int, Effect>& liveEffects() const { return effects_; }
    bool isShutDown() const { return shutDown_; }

private:
    Call& record(const std::string& op);

    std::function<double()> clock_;
    std::vector<Call> log_;
    MusicState music_ = MusicState::Stopped;
    std::string musicFile_;
    std::map<int, Effect> effects_;
    int nextId_ = 1;
    float volume_ = 1;
    bool shutDown_ = false;
};

}  // namespace tc
