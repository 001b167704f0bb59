// The application object; see Application.h.
#include "engine/scene/Application.h"

namespace tc {

namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    gApplication = this;
}

Application::~Application() {
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::get() {
    return gApplication;
}

}  // namespace tc
