// The audio stand-in of tests, scripts and headless runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace tc {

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
