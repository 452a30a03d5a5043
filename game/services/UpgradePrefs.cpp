/*
 * Reads and writes the two upgrade levels in PlayerPrefs under fixed keys; a key not yet written
 * reads as 0, and setters store values as given.
 */
#include "game/services/UpgradePrefs.h"

#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs;

int UpgradePrefs::Upgrade1Value() {
    return PlayerPrefs::GetInt(_upgrade1const, 0);
}
void UpgradePrefs::Upgrade1Value(int value) {
    PlayerPrefs::SetInt(_upgrade1const, value);
}
int UpgradePrefs::Upgrade2Value() {
    return PlayerPrefs::GetInt(_upgrade2const, 0);
}
void UpgradePrefs::Upgrade2Value(int value) {
    PlayerPrefs::SetInt(_upgrade2const, value);
}
