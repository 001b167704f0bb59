# The wall level's tests; its stand-in pictures are in the game tests' content (real sizes).
list(APPEND TINYCREW_GAME_TEST_SOURCES
    levels/wall/WallBricksTest.cpp
    levels/wall/WallPaintingTest.cpp
)
