#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

using PrefValue = std::variant<int, float, std::string>;

// Preference values held in memory and mirrored to an SQLite table. Every Put/Erase is its own durable
// transaction, applied to memory only once it committed; failures throw PrefsError.
class PrefsStore {
public:
    // Opens or creates the file (and its folder) in WAL mode with synchronous=FULL. The whole file is
    // checked and read before anything is written, so a foreign or corrupt file is rejected untouched.
    explicit PrefsStore(const std::filesystem::path& file);
    static PrefsStore InMemory();

    const PrefValue* Find(const std::string& key) const;
    void Put(const std::string& key, PrefValue value);
    void Erase(const std::string& key);
    void EraseAll();

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

    PrefsStore(std::string name, bool durable);
    [[noreturn]] void Fail(const char* action, const std::string& reason) const;
    Statement Prepare(const char* sql);
    bool HasTable();
    void Load();
    void UseWal();
    void Exec(const char* sql);
    void Run(sqlite3_stmt* stmt);

    std::string name_;
    std::unordered_map<std::string, PrefValue> values_;
    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement put_;
    Statement erase_;
    Statement eraseAll_;
};

} // namespace platform
