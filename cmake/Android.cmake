# The build under the Android NDK's toolchain (android/app/build.gradle runs it for each ABI).
# The desktop build never reads this file. On a device there are no system packages: SDL2, its
# image, mixer and font libraries, nlohmann-json and pugixml are built from their source
# releases, unpacked side by side in TINYCREW_ANDROID_DEPS (see the README's Android section),
# and stand in for the packages the desktop build finds. zlib and jni.h come with the NDK.
# Only the device library is built: no tests, benchmarks, content build, tools or Java host.

set(TINYCREW_ANDROID_DEPS "" CACHE PATH "Folder with the source releases the device needs")
foreach(dep SDL2 SDL2_image SDL2_mixer SDL2_ttf json pugixml)
    if(NOT EXISTS ${TINYCREW_ANDROID_DEPS}/${dep}/CMakeLists.txt)
        message(FATAL_ERROR "android: no ${dep} sources in TINYCREW_ANDROID_DEPS "
                            "('${TINYCREW_ANDROID_DEPS}'); see the README's Android section")
    endif()
endforeach()

set(TINYCREW_TESTS OFF CACHE BOOL "" FORCE)
set(TINYCREW_BENCH OFF CACHE BOOL "" FORCE)
list(REMOVE_ITEM tinycrew_parts assets tools host fuzz)

# SDL itself is the shared library SDL's Java activity loads; the others link into ours.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
add_subdirectory(${TINYCREW_ANDROID_DEPS}/SDL2 deps/SDL2 EXCLUDE_FROM_ALL)
set(BUILD_SHARED_LIBS OFF)
# Pictures through stb_image, MP3 through dr_mp3, fonts with the vendored FreeType: nothing from
# outside the releases.
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(codec OPUS MOD MIDI FLAC WAVPACK)
    set(SDL2MIXER_${codec} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
foreach(dep SDL2_image SDL2_mixer SDL2_ttf json pugixml)
    add_subdirectory(${TINYCREW_ANDROID_DEPS}/${dep} deps/${dep} EXCLUDE_FROM_ALL)
endforeach()

# The targets are made above; empty package files let the desktop build's find_package calls
# succeed unchanged.
set(stubs ${CMAKE_BINARY_DIR}/android-packages)
foreach(pkg SDL2 SDL2_image SDL2_mixer SDL2_ttf nlohmann_json pugixml)
    file(WRITE ${stubs}/${pkg}/${pkg}Config.cmake "# Made from the sources in deps/.\n")
    set(${pkg}_DIR ${stubs}/${pkg} CACHE PATH "" FORCE)
endforeach()
