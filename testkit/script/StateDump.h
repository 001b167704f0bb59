// The whole observable state of a run as JSON, for `dump` lines and for comparing a replay with
// the play it was recorded from: the scene class, the node tree (class, picture or label text,
// name, tag, world box, opacity, visible, z, running actions, skeleton animations), the audio
// log, the host log, the links opened and the store.
#pragma once

#include <string>

#include "testkit/script/ScriptRunner.h"

namespace tc::script {

// The class name a script compares with `expect scene`: the running scene's, or, for a plain
// "Scene", that of its first child (screens are layers wrapped in a plain scene).
std::string sceneClassName(Node* scene);

// The state as JSON text (two-space indents).
std::string stateJson(const RunContext& context);
// Writes stateJson() to a file; false when it cannot be written.
bool writeStateDump(const RunContext& context, const std::string& path);

}  // namespace tc::script
