# The wall level's tests; the fixture writes its stand-in pictures at the real sizes.
list(APPEND TINYCREW_GAME_TEST_SOURCES
    levels/wall/WallBricksTest.cpp
    levels/wall/WallPaintingTest.cpp
)
