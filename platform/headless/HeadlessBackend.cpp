// The headless backend; see HeadlessBackend.h.
#include "platform/headless/HeadlessBackend.h"

namespace tc {

// Hands out pointers to the backend's own loader and font metrics, so the backend must outlive the
// director using them.
Director::Services HeadlessBackend::services() {
    Director::Services s;
    s.textureLoader = &textures_;
    s.fontMetrics = &fonts_;
    standIns_.fill(s);
    return s;
}

std::unique_ptr<HeadlessBackend> makeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace tc
