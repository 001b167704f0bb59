# The catching and sorting mini games.
list(APPEND TINYCREW_GAME_TEST_SOURCES
    minigames/CatchMiniTest.cpp
    minigames/SortingMiniTest.cpp
)
