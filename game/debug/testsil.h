#pragma once

#include "platform/engine/Behaviour.h"

// An authoring aid: resetting the component in the authoring tool wipes the stored progress and starts the level
// again from there. Nothing in the game calls it.
class testsil : public platform::Behaviour {
public:
    void Reset();
};
