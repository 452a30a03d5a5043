#pragma once

#include "platform/engine/Behaviour.h"

// A marker on the dirty box's walls; it has no behaviour of its own.
class WallChecker : public platform::Behaviour {};
