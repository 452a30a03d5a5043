#pragma once

#include "platform/engine/Component.h"

// Marks a spot: a collider on an object carrying it is wiped by a cleaning cloth.
class CleanObjects : public platform::Component {};
