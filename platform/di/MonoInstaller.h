#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Behaviour.h"

namespace platform {

// An installer that is a component of a scene object (its fields authored in the scene).
class MonoInstaller : public Behaviour, public Installer {};

} // namespace platform
