#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
#   scripts/play.sh [options]          the tinycrew executable
#   scripts/play.sh --java [options]   the desktop Java host, which loads the device library
#                                      (libtinycrew.so) and runs the game through JNI
set -euo pipefail
cd "$(dirname "$0")/.."
java_host=0
if [ "${1:-}" = "--java" ]; then
    java_host=1
    shift
fi
scripts/setup.sh default
if [ "$java_host" = 0 ]; then
    exec build/default/app/tinycrew "$@"
fi
jar=build/default/host/tinycrew_host.jar
library=build/default/app/android/libtinycrew.so
if [ ! -f "$jar" ] || [ ! -f "$library" ]; then
    echo "play.sh: the Java host needs a JDK (javac and jni.h); none was found by the build" >&2
    exit 1
fi
# SDL leaves the VM's signal handling alone.
export SDL_NO_SIGNAL_HANDLERS=1
exec java -Dtinycrew.library="$PWD/$library" -cp "$jar" org.tinycrew.app.AppActivity "$@"
