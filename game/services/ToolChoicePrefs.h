#pragma once

#include <string>

#include "platform/prefs/StoredInt.h"

// The tool choice kept per tool family (keys: the family's name followed by the suffix).
class ToolChoicePrefs {
public:
    // "lastIndex": the chosen slot 0, 1 or 2; any other stored number plays as the free slot 0.
    static platform::StoredInt LastIndex(const std::string& family);
    // "BoughtIndex" and "RWIndex": 1 once slot 1 was bought or slot 2 unlocked; any other number counts as
    // locked, so a damaged store never grants a slot.
    static platform::StoredInt BoughtIndex(const std::string& family);
    static platform::StoredInt RWIndex(const std::string& family);
    // Checks the three keys of every tool family.
    static void CheckStored();
};
