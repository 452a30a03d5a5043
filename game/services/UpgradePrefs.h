/*
 * Keeps the keys and stored values of both upgrades in the header, so PrefManager can check the
 * very objects that the accessors use.
 */
#pragma once

#include <string>

#include "platform/prefs/StoredInt.h"

// The stored levels of the two upgrades, from 0.
class UpgradePrefs {
public:
    static inline const std::string _upgrade1const = "_upgrade1const_G";
    static inline const std::string _upgrade2const = "_upgrade2const_G";
    // Must stay below the keys, because inline statics are initialised in declaration order.
    static inline const platform::StoredInt Upgrade1Stored{_upgrade1const};
    static inline const platform::StoredInt Upgrade2Stored{_upgrade2const};

    static int Upgrade1Value();
    static void Upgrade1Value(int value);
    static int Upgrade2Value();
    static void Upgrade2Value(int value);
};
