// Audio engine; see AudioEngine.h.
#include "engine/audio/AudioEngine.h"

#include <algorithm>

namespace tc {

// Passes each sound call on to the backend, but only while there is one and end() has not run;
// otherwise the call does nothing, or answers false or a made-up id. The ended_ flag is set once
// and no method clears it, so the engine stays silent from then on.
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
    // Counts up from 1, so a silent engine still hands out ids above 0: 1, 2, 3.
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
    // Stored even without a backend, so getEffectsVolume() reports the clamped value: 1.5 is kept
    // as 1.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_ && !ended_) backend_->setEffectsVolume(volume_);
}

void AudioEngine::end() {
    // A second call returns here, so the backend is shut down at most once.
    if (ended_) return;
    ended_ = true;
    if (backend_) backend_->shutdown();
}
}  // namespace tc
