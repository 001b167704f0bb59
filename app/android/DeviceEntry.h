// The device library's start: the game run by its Java host. The host loads the library (the
// VM calls JNI_OnLoad, which keeps the VM) and then calls a start entry: SDL's Android activity
// calls SDL_main on its game thread, the desktop Java host calls its `startGame` native. Both
// run the game's command line here, with the JNI host bridge as the host of every call the
// game makes, and return when the game ends. The host's own natives are in the generated
// HostExports.cpp.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace tc::device {

// Runs the game with `args` as its command line (no program name) and returns its exit code
// once it ends. One game at a time: a start while one runs is refused with exit code 1.
int run(JavaVM* vm, const std::vector<std::string>& args);
// The same with a Java String[] (null: no arguments).
jint startGame(JNIEnv* env, jobjectArray args);

}  // namespace tc::device
