/*
 * Mirrors a typed key-value map to an SQLite table. Construction opens the database, checks the
 * table's shape, loads its rows into memory, and only then changes settings, creates the table and
 * prepares the three write statements. Afterwards lookups touch only the map, while each change
 * runs a prepared statement first and updates the map once that succeeded. Failures go through
 * Fail, which throws.
 */
#include "platform/prefs/PrefsStore.h"

#include <climits>
#include <sqlite3.h>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/prefs/PrefsError.h"

namespace platform {
namespace {

std::string Text(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length. Passing the count keeps embedded zero characters.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the string must stay alive
    // and unchanged until the statement has run.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string MakeFolder(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) {
        // SQLite creates a missing file but not its folder. A folder that already exists is no
        // error.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (error) {
        throw PrefsError("cannot open preference store " + file.string() + ": cannot create folder " +
                         file.parent_path().string() + ": " + error.message());
    }
    return file.string();
}

} // namespace

void PrefsStore::CloseDb::operator()(sqlite3* db) const {
    // The v2 close tolerates statements that are still open and finishes once they are finalized.
    // Move assignment depends on this: db_ is declared before the statements, so the old
    // connection is closed while they still exist.
    sqlite3_close_v2(db);
}
void PrefsStore::FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefsStore::PrefsStore(const std::filesystem::path& file) : PrefsStore(MakeFolder(file), true) {}

PrefsStore PrefsStore::InMemory() {
    return PrefsStore(":memory:", false);
}

PrefsStore::PrefsStore(std::string name, bool durable) : name_(std::move(name)) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the result is checked, as SQLite usually returns a handle even on
    // failure; it supplies the message and must still be closed.
    db_.reset(db);
    if (rc != SQLITE_OK) {
        Fail("open", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    // SQLite quietly falls back to read-only; every write would then fail.
    if (sqlite3_db_readonly(db, "main") == 1) {
        Fail("open", "file is read-only");
    }
    // Must stay ahead of UseWal and the table creation, which can both modify the file.
    if (HasTable()) {
        Load();
    }
    // An in-memory database cannot use WAL, so UseWal would reject it.
    if (durable) {
        UseWal();
        Exec("PRAGMA synchronous=FULL");
    }
    // The value column has no declared type, so SQLite stores what is bound without converting it:
    // 2.0 stays a float and the text "12" stays text when loaded again. The column layout must
    // match the one HasTable expects.
    Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    // The statements are prepared last because compiling them requires the table to exist.
    put_ = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = Prepare("DELETE FROM prefs");
}

// The pointer leads into the map and is valid until that key is erased or the map is cleared; a
// later Put on the key changes the value behind it.
const PrefValue* PrefsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Put(const std::string& key, PrefValue value) {
    sqlite3_stmt* stmt = put_.get();
    BindText(stmt, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, 2, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        // Widening a float to double is exact, so the cast back in Load restores the same number.
        sqlite3_bind_double(stmt, 2, *real);
    } else {
        BindText(stmt, 2, std::get<std::string>(value));
    }
    Run(stmt);
    // The move has to wait until after Run, since the statement may still point at this string's
    // characters. If Run throws, the map keeps the old value.
    values_[key] = std::move(value);
}

void PrefsStore::Erase(const std::string& key) {
    BindText(erase_.get(), 1, key);
    // Deleting an absent key matches no row and still succeeds.
    Run(erase_.get());
    values_.erase(key);
}

void PrefsStore::EraseAll() {
    Run(eraseAll_.get());
    values_.clear();
}

void PrefsStore::Fail(const char* action, const std::string& reason) const {
    throw PrefsError(std::string("cannot ") + action + " preference store " + name_ + ": " + reason);
}

PrefsStore::Statement PrefsStore::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
        // Says "open" because statements are prepared only during construction.
        Fail("open", sqlite3_errmsg(db_.get()));
    }
    return Statement(stmt);
}

// The first read of the file: a file that is not a database fails here.
bool PrefsStore::HasTable() {
    Statement info = Prepare("SELECT name, type, pk FROM pragma_table_info('prefs')");
    std::vector<std::tuple<std::string, std::string, int>> columns;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        columns.emplace_back(Text(info.get(), 0), Text(info.get(), 1), sqlite3_column_int(info.get(), 2));
    }
    if (rc != SQLITE_DONE) {
        Fail("open", sqlite3_errmsg(db_.get()));
    }
    const decltype(columns) expected{{"key", "TEXT", 1}, {"value", "", 0}};
    // No columns means the table does not exist yet, which is fine. Otherwise names, declared
    // types, primary key positions and column order must all match.
    if (!columns.empty() && columns != expected) {
        Fail("open", "table prefs has the wrong shape");
    }
    return !columns.empty();
}

void PrefsStore::Load() {
    Statement rows = Prepare("SELECT key, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = Text(rows.get(), 0);
        const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
        switch (sqlite3_column_type(rows.get(), 1)) {
        case SQLITE_INTEGER:
            // The 64-bit number is checked before narrowing: 2147483648 is rejected instead of
            // wrapping to a negative int.
            if (number < INT_MIN || number > INT_MAX) {
                Fail("open", "bad value for key " + key + ": " + std::to_string(number) +
                                 " is outside the 32-bit whole numbers");
            }
            values_[key] = static_cast<int>(number);
            break;
        case SQLITE_FLOAT:
            values_[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1));
            break;
        case SQLITE_TEXT:
            values_[key] = Text(rows.get(), 1);
            break;
        default:
            // Blobs and nulls end up here. Throwing during construction means no partly loaded
            // store can be used.
            Fail("open", "bad value for key " + key + ": neither a number nor a text");
        }
    }
    if (rc != SQLITE_DONE) {
        Fail("open", sqlite3_errmsg(db_.get()));
    }
}

void PrefsStore::UseWal() {
    Statement mode = Prepare("PRAGMA journal_mode=WAL");
    if (sqlite3_step(mode.get()) != SQLITE_ROW) {
        Fail("open", sqlite3_errmsg(db_.get()));
    }
    // When the switch is not possible, SQLite can answer with the mode still in force instead of
    // an error, so the returned name has to be compared.
    if (Text(mode.get(), 0) != "wal") {
        Fail("open", "cannot switch to WAL mode");
    }
}

void PrefsStore::Exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("open", sqlite3_errmsg(db_.get()));
    }
}

void PrefsStore::Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    // The message is copied before the reset, which may replace the connection's error state.
    const std::string reason = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
    // Resets on failure too; otherwise the next bind on this reused statement would be refused.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
        Fail("write", reason);
    }
}

} // namespace platform
