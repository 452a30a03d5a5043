#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {

// The game's key-value preferences. Values keep their type: reading a key with another type's getter
// gives the default. Reads come from memory; every Set/Delete is durably written before it returns
// and throws PrefsError if that fails. Until Open is called, an in-memory store is used.
class PlayerPrefs {
public:
    // Replaces the current store; on failure the current store stays in use.
    static void Open(const std::filesystem::path& file);
    static void OpenInMemory();
    static void Close();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // The stored value whatever its type, none when absent.
    static std::optional<PrefValue> GetValue(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // The first write that failed since the store was opened (its PrefsError message), none while all held.
    static std::optional<std::string> WriteFailure();
};

} // namespace platform
