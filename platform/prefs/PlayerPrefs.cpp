/*
 * Keeps one process-wide preference store behind a mutex and forwards the static calls to it.
 * Reads and writes go through CurrentStore, which takes the lock and makes sure a store exists;
 * writes also pass through Write, which remembers the first failure. Opening swaps in a finished
 * store and clears that failure.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <mutex>
#include <optional>

#include "platform/prefs/PrefsStore.h"

namespace platform {
namespace {

struct PrefsState {
    std::mutex mutex;
    std::optional<PrefsStore> store;
    std::optional<std::string> writeFailure;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Locks the state and opens the default in-memory store on first use.
class CurrentStore {
public:
    // The lock is taken before the store is looked at, so two threads cannot both create the
    // default one.
    CurrentStore() : lock_(State().mutex) {
        if (!State().store) {
            State().store = PrefsStore::InMemory();
        }
    }
    // The optional is filled by the constructor and cannot be reset while the lock is held, so
    // dereferencing is valid.
    PrefsStore* operator->() { return &*State().store; }

private:
    std::scoped_lock<std::mutex> lock_;
};

// The store arrives fully opened: if its constructor throws, this body never runs, and the current
// store and recorded failure stay as they were.
void Replace(PrefsStore store) {
    PrefsState& state = State();
    std::scoped_lock lock(state.mutex);
    state.store = std::move(store);
    state.writeFailure.reset();
}

// Runs one durable write, keeping the first failure for WriteFailure.
template <class Op> void Write(Op op) {
    // Held for the whole operation, including the catch block that touches writeFailure. The mutex
    // is not recursive, so op must not call back into PlayerPrefs.
    CurrentStore store;
    try {
        op(*store.operator->());
    } catch (const PrefsError& e) {
        if (!State().writeFailure)
            State().writeFailure = e.what();
        throw;
    }
}

template <class T> T Get(const std::string& key, const T& defaultValue) {
    CurrentStore store;
    const PrefValue* value = store->Find(key);
    // get_if yields null for another stored type: an int 3 read as float with default 1.5 gives
    // 1.5, with no conversion.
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

// Does not end use of the class: the next read or write starts a new in-memory store without the
// old values.
void PlayerPrefs::Close() {
    PrefsState& state = State();
    std::scoped_lock lock(state.mutex);
    state.store.reset();
    state.writeFailure.reset();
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
    // Copies the value while the lock is held, since the pointer leads into the store's own map.
    return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write([&](PrefsStore& s) { s.Put(key, value); });
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Write([&](PrefsStore& s) { s.Put(key, value); });
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write([&](PrefsStore& s) { s.Put(key, value); });
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return CurrentStore()->Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Write([&](PrefsStore& s) { s.Erase(key); });
}
void PlayerPrefs::DeleteAll() {
    Write([](PrefsStore& s) { s.EraseAll(); });
}

std::optional<std::string> PlayerPrefs::WriteFailure() {
    // Used for its lock; the message is copied out before the lock is released.
    CurrentStore store;
    return State().writeFailure;
}

// Every write is already durable when it returns; kept for callers written against the engine's API.
void PlayerPrefs::Save() {}

} // namespace platform
