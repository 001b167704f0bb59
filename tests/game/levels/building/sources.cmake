# The building level's tests (stand-in pictures are written by the fixture).
list(APPEND TINYCREW_GAME_TEST_SOURCES
    levels/building/BuildingSceneTest.cpp
    levels/building/BuildingCycleTest.cpp
    levels/building/BuildingAutoplayTest.cpp
)
