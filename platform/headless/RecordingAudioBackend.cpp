// The recording audio backend; see RecordingAudioBackend.h.
#include "platform/headless/RecordingAudioBackend.h"

namespace tc {

// Writes each command to the log and also updates the music and effect state, so a test can check
// both what was asked for and what would be sounding. The returned reference lets the caller fill
// in the details of its entry, and it must be used before the next record(), since a growing
// vector may move its entries. Without a clock the time is 0.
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
    // Stopped music stays stopped, so a later resumeMusic() cannot start it.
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
    // Ids count up from 1 and are not reused after a stop, so an old id cannot hit a newer effect.
    c.id = nextId_++;
    effects_[c.id] = Effect{file, loop, false};
    return c.id;
}

void RecordingAudioBackend::stopEffect(int id) {
    record("stopEffect").id = id;
    // An unknown id is logged too, but erases nothing.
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
