#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

// The E tool-variant switch (ChangeMyTool): only the chosen variant's renderer shows.
class EToolSwitch {
public:
    // Every variant's renderer off, then tools[choosenRWIndex]'s on; an index outside the tools changes nothing.
    static void ChangeMyTool(const std::vector<platform::Ref<platform::GameObject>>& tools);
};
