#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/prefs/StoredInt.h"

// Stored framework data: the session count and the new-user flag.
class ZorvFrameworkData {
public:
    static inline const std::string SessionCountKey = "ZorvFramework.SessionCountKey";
    static inline const std::string IsNewUserKey = "ZorvFramework.IsNewUser";
    static inline const platform::StoredInt StoredSessionCount{SessionCountKey};
    static inline const platform::StoredInt StoredIsNewUser{IsNewUserKey, 0, 0, 1};
    static platform::Event<const std::string&> OnTrackEvent;

    static int SessionCount();
    static void SetSessionCount(int value);
    // One more session, stopping at the limit.
    static void CountSession();
    // True while the key is absent or 0.
    static bool IsNewUser();
    // Stores 1 whatever value is given.
    static void SetIsNewUser(bool value);
    static void Save();
};
