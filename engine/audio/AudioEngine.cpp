// Audio engine and the recording backend; see AudioEngine.h.
#include "engine/audio/AudioEngine.h"

#include <algorithm>

namespace tc {

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (backend_ && !ended_) backend_->playMusic(file, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    if (backend_ && !ended_) backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (backend_ && !ended_) backend_->resumeMusic();
}

void AudioEngine::stopBackgroundMusic() {
    if (backend_ && !ended_) backend_->stopMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    return backend_ && !ended_ && backend_->isMusicPlaying();
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                            float gain) {
    if (!backend_ || ended_) return ++silentIds_;
    return backend_->playEffect(file, loop, pitch, pan, gain);
}

void AudioEngine::stopEffect(int id) {
    if (backend_ && !ended_) backend_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    if (backend_ && !ended_) backend_->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    if (backend_ && !ended_) backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    if (backend_ && !ended_) backend_->resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_ && !ended_) backend_->setEffectsVolume(volume_);
}

void AudioEngine::end() {
    if (ended_) return;
    ended_ = true;
    if (backend_) backend_->shutdown();
}

// ---- recording backend ----

RecordingAudioBackend::Call& RecordingAudioBackend::record(const std::string& op) {
    Call c;
    c.time = clock_ ? clock_() : 0.0;
    c.op = op;
    log_.push_back(c);
    return log_.back();
}

void RecordingAudioBackend::playMusic(const std::string& file, bool loop) {
    Call& c = record("playMusic");
    c.file = file;
    c.loop = loop;
    music_ = MusicState::Playing;
    musicFile_ = file;
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
    if (music_ == MusicState::Playing) music_ = MusicState::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
    if (music_ == MusicState::Paused) music_ = MusicState::Playing;
}

void RecordingAudioBackend::stopMusic() {
    record("stopMusic");
    music_ = MusicState::Stopped;
}

int RecordingAudioBackend::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                      float gain) {
    Call& c = record("playEffect");
    c.file = file;
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    c.id = nextId_++;
    effects_[c.id] = Effect{file, loop, false};
    return c.id;
}

void RecordingAudioBackend::stopEffect(int id) {
    record("stopEffect").id = id;
    effects_.erase(id);
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

void RecordingAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& e : effects_) e.second.paused = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& e : effects_) e.second.paused = false;
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume").volume = volume;
    volume_ = volume;
}

void RecordingAudioBackend::shutdown() {
    record("shutdown");
    shutDown_ = true;
    music_ = MusicState::Stopped;
    effects_.clear();
}

}  // namespace tc
