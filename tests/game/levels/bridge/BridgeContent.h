// The bridge level's test content: the hand-made crane skeleton (tests/data/bridge), the truck,
// mixer and roller skeletons of the road's tests, and stand-in pictures with the sizes of the
// level's own pictures. Any game test that wants the bridge playable adds it to its content.
#pragma once

#include <string>

namespace game::test {

void addBridgeTestContent(const std::string& contentDir);

}  // namespace game::test
