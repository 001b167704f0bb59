# The building level.
list(APPEND TINYCREW_GAME_SOURCES
    levels/building/buildingMakeing.cpp
    levels/building/BuildingCrane.cpp
    levels/building/BuildingTouch.cpp
)
