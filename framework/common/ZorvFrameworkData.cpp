/*
 * Reads and writes the two stored integers behind the session count and the new-user flag; the
 * flag is inverted, so 0 means new and 1 means returning.
 */
#include "framework/common/ZorvFrameworkData.h"

platform::Event<const std::string&> ZorvFrameworkData::OnTrackEvent;

int ZorvFrameworkData::SessionCount() {
    return StoredSessionCount.Read();
}
void ZorvFrameworkData::SetSessionCount(int value) {
    StoredSessionCount.Write(value);
}
void ZorvFrameworkData::CountSession() {
    StoredSessionCount.Add(1);
}
bool ZorvFrameworkData::IsNewUser() {
    return StoredIsNewUser.Read() == 0;
}
void ZorvFrameworkData::SetIsNewUser(bool) {
    StoredIsNewUser.Write(1);
}
void ZorvFrameworkData::Save() {
    SetIsNewUser(false);
}
