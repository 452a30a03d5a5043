/*
 * Reads and writes the session count and the new-user flag directly in PlayerPrefs, keeping no
 * copy in memory.
 */
#include "framework/common/ZorvFrameworkData.h"

#include "platform/prefs/PlayerPrefs.h"

platform::Event<const std::string&> ZorvFrameworkData::OnTrackEvent;

int ZorvFrameworkData::SessionCount() {
    return platform::PlayerPrefs::GetInt(SessionCountKey, 0);
}
void ZorvFrameworkData::SetSessionCount(int value) {
    platform::PlayerPrefs::SetInt(SessionCountKey, value);
}
bool ZorvFrameworkData::IsNewUser() {
    return platform::PlayerPrefs::GetInt(IsNewUserKey, 0) == 0;
}
void ZorvFrameworkData::SetIsNewUser(bool) {
    platform::PlayerPrefs::SetInt(IsNewUserKey, 1);
}
// Ends the new-user state: IsNewUser answers false from here on, as no method here stores 0 again.
void ZorvFrameworkData::Save() {
    SetIsNewUser(false);
}
