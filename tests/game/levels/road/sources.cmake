# The road level's tests; the machines' test skeletons live in tests/data/road.
list(APPEND TINYCREW_GAME_TEST_SOURCES
    levels/road/MakingRodeTest.cpp
    levels/road/RoadTouchTest.cpp
)
set_source_files_properties(levels/road/MakingRodeTest.cpp levels/road/RoadTouchTest.cpp
    PROPERTIES COMPILE_DEFINITIONS TINYCREW_ROAD_DATA="${PROJECT_SOURCE_DIR}/tests/data/road")
