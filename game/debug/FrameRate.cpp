/*
 * Assigns the application-wide target once, so a later write replaces it.
 */
#include "game/debug/FrameRate.h"

#include "platform/engine/Application.h"

void FrameRate::Start() {
    platform::Application::targetFrameRate = 60;
}
