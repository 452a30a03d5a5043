/*
 * Forwards the two upgrade levels to their StoredInt constants, which PrefManager::CheckStored
 * also checks before play.
 */
#include "game/services/UpgradePrefs.h"

int UpgradePrefs::Upgrade1Value() {
    return Upgrade1Stored.Read();
}
void UpgradePrefs::Upgrade1Value(int value) {
    Upgrade1Stored.Write(value);
}
int UpgradePrefs::Upgrade2Value() {
    return Upgrade2Stored.Read();
}
void UpgradePrefs::Upgrade2Value(int value) {
    Upgrade2Stored.Write(value);
}
