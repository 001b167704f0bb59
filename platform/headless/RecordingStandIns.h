// The recording stand-ins for the audio device, the platform and the host, together: what
// tests, scripts and headless runs use so that every sound, link, message box and host call is
// kept for checking and nothing sounds or opens. Both backends can carry them.
#pragma once

#include "engine/scene/Director.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/headless/RecordingHostBridge.h"
#include "platform/headless/RecordingPlatformServices.h"

namespace tc {

struct RecordingStandIns {
    RecordingAudioBackend audio;
    RecordingPlatformServices platform;
    RecordingHostBridge host;

    // Puts the three into a director's services.
    void fill(Director::Services& services) {
        services.audioBackend = &audio;
        services.platform = &platform;
        services.host = &host;
    }
    // Audio calls are stamped with the director's game time.
    void attach(Director& director) {
        Director* d = &director;
        audio.setClock([d] { return d->gameTime(); });
    }
};

// The stand-ins among a director's services; a null pointer where a service is a real one.
struct Recorders {
    RecordingAudioBackend* audio = nullptr;
    RecordingHostBridge* host = nullptr;
    RecordingPlatformServices* platform = nullptr;
    bool complete() const { return audio && host && platform; }
};

inline Recorders recordersOf(const Director::Services& s) {
    return {dynamic_cast<RecordingAudioBackend*>(s.audioBackend),
            dynamic_cast<RecordingHostBridge*>(s.host),
            dynamic_cast<RecordingPlatformServices*>(s.platform)};
}

}  // namespace tc
