# The catching and sorting mini games.
list(APPEND TINYCREW_GAME_SOURCES
    minigames/CatchMini.cpp
    minigames/SortingMini.cpp
)
