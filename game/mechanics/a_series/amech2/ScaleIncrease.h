#pragma once

#include "platform/engine/Behaviour.h"

// A marker on the loose filling of the poured box; it has no behaviour of its own.
class ScaleIncrease : public platform::Behaviour {};
