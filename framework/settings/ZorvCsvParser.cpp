/*
 * Turns the text of the key sheet into rows by splitting it into lines and then into cells. Parse
 * checks the encoding of every line first, then the header's column count, then the data lines in
 * order, so a bad byte on the last line is reported before a short header. The first unreadable
 * line throws and no rows come back, while oddities only add to warnings.
 */
#include "framework/settings/ZorvCsvParser.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "framework/settings/TextAssetExtension.h"
#include "platform/base/Log.h"

namespace {

// Strips carriage returns at the two ends and keeps those inside: "\rab\r" becomes "ab", "a\rb"
// stays as it is.
std::string WithoutOuterCarriageReturns(std::string value) {
    if (value.find('\r') == std::string::npos)
        return value;
    auto first = value.find_first_not_of('\r');
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of('\r') - first + 1);
}

bool ContainsIgnoringCase(const std::string& text, const std::string& word) {
    // The casts matter for UTF-8 bytes above 127, which std::tolower must not get as negative
    // values.
    auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

// The settings are JSON, which holds UTF-8 text only; the JSON library is the check.
bool IsUtf8(const std::string& text) {
    // Building the JSON value accepts any bytes; it is dump() that throws type_error on invalid
    // UTF-8.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

std::string Line(std::size_t row) {
    return "line " + std::to_string(row + 1);
}

} // namespace

std::vector<GameKeysData> ZorvCsvParser::Parse(const std::optional<std::string>& asset) {
    if (!asset) {
        platform::Log::Error("CSV File is null.");
        return {};
    }
    const auto lines = TextAssetExtension::SplitLines(*asset);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsUtf8(lines[i]))
            throw CsvError(Line(i) + ": not UTF-8 text");
    const auto header = TextAssetExtension::SplitCells(lines.front()).size();
    if (header < kColumns)
        throw CsvError(Line(0) + ": the header has " + std::to_string(header) +
                       " columns; the sheet needs Type, Data, Platform and Value");
    std::vector<GameKeysData> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A line of spaces is not blank here: it makes one cell and throws below.
        if (lines[i].find_first_not_of("\r") == std::string::npos)
            continue;
        const auto cells = TextAssetExtension::SplitCells(lines[i]);
        if (cells.size() < kColumns)
            throw CsvError(Line(i) + ": " + std::to_string(cells.size()) +
                           " cells; a row needs four (Type, Data, Platform, Value)");
        GameKeysData row;
        row.Type = cells[0];
        row.Data = cells[1];
        // A substring match, so "Android\r" counts too; any other text, an empty cell included,
        // means iOS.
        const bool android = cells[2].find("Android") != std::string::npos;
        if (!android && ContainsIgnoringCase(cells[2], "android"))
            warnings.push_back(Line(i) + ": platform \"" + WithoutOuterCarriageReturns(cells[2]) +
                               "\" is not spelt \"Android\" and counts as iOS");
        row.Platform = android ? platform::RuntimePlatform::Android : platform::RuntimePlatform::IPhonePlayer;
        // With CRLF line ends the last cell of a line still carries the carriage return, which
        // would become part of the key.
        row.Value = WithoutOuterCarriageReturns(cells[3]);
        row.line = static_cast<int>(i + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}
