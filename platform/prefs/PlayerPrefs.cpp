#include "platform/prefs/PlayerPrefs.h"

#include <mutex>
#include <optional>

#include "platform/prefs/PrefsStore.h"

namespace platform {
namespace {

struct PrefsState {
    std::mutex mutex;
    std::optional<PrefsStore> store;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Locks the state and opens the default in-memory store on first use.
class CurrentStore {
public:
    CurrentStore() : lock_(State().mutex) {
        if (!State().store) {
            State().store = PrefsStore::InMemory();
        }
    }
    PrefsStore* operator->() { return &*State().store; }

private:
    std::scoped_lock<std::mutex> lock_;
};

void Replace(PrefsStore store) {
    PrefsState& state = State();
    std::scoped_lock lock(state.mutex);
    state.store = std::move(store);
}

template <class T> T Get(const std::string& key, const T& defaultValue) {
    CurrentStore store;
    const PrefValue* value = store->Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

} // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Replace(PrefsStore(file));
}
void PlayerPrefs::OpenInMemory() {
    Replace(PrefsStore::InMemory());
}

void PlayerPrefs::Close() {
    PrefsState& state = State();
    std::scoped_lock lock(state.mutex);
    state.store.reset();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

std::optional<PrefValue> PlayerPrefs::GetValue(const std::string& key) {
    CurrentStore store;
    const PrefValue* value = store->Find(key);
    return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    CurrentStore()->Put(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    CurrentStore()->Put(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    CurrentStore()->Put(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return CurrentStore()->Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    CurrentStore()->Erase(key);
}
void PlayerPrefs::DeleteAll() {
    CurrentStore()->EraseAll();
}

// Every write is already durable when it returns; kept for callers written against the engine's API.
void PlayerPrefs::Save() {}

} // namespace platform
