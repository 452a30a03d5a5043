#pragma once

#include "platform/engine/Behaviour.h"

// A marker on particle effects; it has no behaviour of its own.
class PEDestoryTimed : public platform::Behaviour {};
