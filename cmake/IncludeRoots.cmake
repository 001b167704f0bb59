# Layers that fail to build when crossed. Every library reaches its own headers, and those of the
# layers it links, through an include root of its own in the build tree: a folder that holds
# only a link named after the layer (build/include/engine/engine -> <source>/engine). A target
# sees a layer's headers only when it links that layer, so an engine file that includes a game
# or platform header, or a game file that includes a platform header, does not compile.
# Every `#include "engine/..."` line reads the same as it would from the source root.
#
#   tinycrew_include_root(<target> PUBLIC|PRIVATE <folder>)
# <folder> is a path below the source root: "engine", "game", "platform/sdl", ...
function(tinycrew_include_root target scope folder)
    string(REPLACE "/" "_" name "${folder}")
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    if(NOT IS_SYMLINK ${root}/${folder})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
endfunction()
