/*
 * Turns comma-separated text into integers and filters them. Parse reads the pieces, Within keeps
 * usable indexes, and SortedUnique orders positions; bad entries are logged and skipped, so the
 * rest survive.
 */
#include "game/flow/CommaList.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/data/Numbers.h"

std::vector<int> CommaList::Parse(const std::string& text, const std::string& what) {
    std::vector<int> out;
    // Without this, empty text would count as one blank piece and log a warning.
    if (text.empty())
        return out;
    std::size_t begin = 0;
    while (true) {
        auto end = text.find(',', begin);
        auto piece = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (auto value = platform::ParseInt32(piece))
            out.push_back(*value);
        else
            platform::Log::Warning(what + ": dropped the entry \"" + piece + "\" of \"" + text + "\"");
        // The check follows the piece, so the text after the last comma is read too.
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return out;
}

std::vector<int> CommaList::Within(const std::vector<int>& indexes, std::size_t size, const std::string& what) {
    std::vector<int> out;
    for (int index : indexes) {
        // The sign is tested first, because -1 cast to an unsigned size would be huge.
        if (index >= 0 && static_cast<std::size_t>(index) < size)
            out.push_back(index);
        else
            platform::Log::Warning(what + ": dropped the index " + std::to_string(index) + " outside 0.." +
                                   std::to_string(static_cast<long>(size) - 1));
    }
    return out;
}

std::vector<int> CommaList::SortedUnique(std::vector<int> values) {
    // Sorting comes first because unique removes only neighbouring duplicates.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}
