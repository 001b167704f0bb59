# The bridge level's tests; the crane's test skeleton lives in tests/data/bridge, the truck, mixer
# and roller come from the road's tests.
list(APPEND TINYCREW_GAME_TEST_SOURCES
    levels/bridge/BridgeContent.cpp
    levels/bridge/BridgePlayTest.cpp
    levels/bridge/BridgeSceneTest.cpp
    levels/bridge/BridgeTouchTest.cpp
)
set_source_files_properties(levels/bridge/BridgeContent.cpp PROPERTIES COMPILE_DEFINITIONS
    "TINYCREW_ROAD_DATA=\"${PROJECT_SOURCE_DIR}/tests/data/road\";TINYCREW_BRIDGE_DATA=\"${PROJECT_SOURCE_DIR}/tests/data/bridge\"")
