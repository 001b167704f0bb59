# The bridge level.
list(APPEND TINYCREW_GAME_SOURCES
    levels/bridge/BridgeConcrete.cpp
    levels/bridge/BridgeCrane.cpp
    levels/bridge/BridgeScene.cpp
    levels/bridge/BridgeTouch.cpp
)
