# The wall level.
list(APPEND TINYCREW_GAME_SOURCES
    levels/wall/WallBuild.cpp
    levels/wall/WallBricks.cpp
    levels/wall/WallPainting.cpp
    levels/wall/WallTouch.cpp
)
