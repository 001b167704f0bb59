# The road level.
list(APPEND TINYCREW_GAME_SOURCES
    levels/road/MakingRode.cpp
    levels/road/RoadEarthworks.cpp
    levels/road/RoadPaving.cpp
    levels/road/RoadTouch.cpp
)
