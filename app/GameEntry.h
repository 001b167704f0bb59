// The one seam between the executable and the game: the executable builds the platform and the
// director, then asks this function for the application object and drives it (launch, then
// background and foreground). GameEntry.cpp gives it the game through the game's entry hook.
#pragma once

#include <memory>

#include "engine/scene/Application.h"

std::unique_ptr<tc::Application> createGameApplication();
