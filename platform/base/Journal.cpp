/*
 * Keeps recent events in a bounded in-memory queue and, while a file is open, appends each new
 * event to it as a line of JSON. The queue, the file and its failure text live in one
 * function-local static that every call shares without a lock. Events recorded before the file was
 * opened stay in memory and are not copied to it.
 */
#include "platform/base/Journal.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/base/Time.h"

namespace platform {

namespace {
struct JournalState {
    std::deque<JournalEntry> entries;
    std::unique_ptr<std::ofstream> file;
    std::filesystem::path path;
    std::optional<std::string> failure;
};
JournalState& J() {
    static JournalState j;
    return j;
}
} // namespace

void Journal::Record(const std::string& source, const std::string& name, nlohmann::json data) {
    auto& j = J();
    // Dropping the oldest entry first keeps the size at kWindow or below: with 4096 held, one
    // leaves and one joins.
    if (j.entries.size() == Journal::kWindow)
        j.entries.pop_front();
    j.entries.push_back(JournalEntry{Time::time, source, name, std::move(data)});
    if (j.file) {
        const auto& e = j.entries.back();
        nlohmann::json line = {{"time", e.time}, {"source", e.source}, {"name", e.name}, {"data", e.data}};
        *j.file << line.dump() << '\n';
        // The flush makes a failed write show in the stream state tested next, instead of at some
        // later entry.
        j.file->flush();
        // The first failed write is kept for the app to stop on; later entries are not written.
        if (!*j.file) {
            j.failure = "cannot write event file " + j.path.string() + ": " + std::strerror(errno);
            j.file.reset();
        }
    }
}

const std::deque<JournalEntry>& Journal::Entries() {
    return J().entries;
}

std::vector<JournalEntry> Journal::From(const std::string& source) {
    std::vector<JournalEntry> out;
    for (auto& e : J().entries)
        if (e.source == source)
            out.push_back(e);
    return out;
}

int Journal::Count(const std::string& source, const std::string& name) {
    int n = 0;
    for (auto& e : J().entries)
        if (e.source == source && e.name == name)
            ++n;
    return n;
}

void Journal::WriteTo(const std::filesystem::path& file) {
    auto f = std::make_unique<std::ofstream>(file, std::ios::app);
    if (!*f)
        throw std::runtime_error("cannot open event file " + file.string() + ": " + std::strerror(errno));
    // Reached only after the open succeeded, so a failed open leaves the earlier file and failure
    // text as they were.
    J().file = std::move(f);
    J().path = file;
    J().failure.reset();
}

std::optional<std::string> Journal::WriteFailure() {
    return J().failure;
}

void Journal::Clear() {
    J().entries.clear();
    J().file.reset();
    J().failure.reset();
}

} // namespace platform
