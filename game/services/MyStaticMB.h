#pragma once

#include "platform/engine/Behaviour.h"

// Host of the repeating haptic pulse: it only runs the pulse routine.
class MyStaticMB : public platform::Behaviour {};
