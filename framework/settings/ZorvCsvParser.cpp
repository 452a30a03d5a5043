#include "framework/settings/ZorvCsvParser.h"

#include <algorithm>
#include <cctype>

#include "framework/settings/TextAssetExtension.h"

namespace {

std::string WithoutOuterCarriageReturns(std::string value) {
    if (value.find('\r') == std::string::npos)
        return value;
    auto first = value.find_first_not_of('\r');
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of('\r') - first + 1);
}

bool ContainsIgnoringCase(const std::string& text, const std::string& word) {
    auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

std::string Line(std::size_t row) {
    return "line " + std::to_string(row + 1);
}

} // namespace

std::vector<GameKeysData> ZorvCsvParser::Parse(const std::optional<std::string>& asset) {
    auto matrix = TextAssetExtension::CreateCsvMatrix(asset);
    if (matrix.empty())
        return {};
    if (matrix.front().size() < kColumns)
        throw CsvError(Line(0) + ": the header has " + std::to_string(matrix.front().size()) +
                       " columns; the sheet needs Type, Data, Platform and Value");
    // The matrix fills short lines; their own cell counts come from the text.
    std::vector<std::string> lines;
    for (std::string::size_type start = 0;;) {
        auto feed = asset->find('\n', start);
        lines.push_back(asset->substr(start, feed == std::string::npos ? std::string::npos : feed - start));
        if (feed == std::string::npos)
            break;
        start = feed + 1;
    }
    std::vector<GameKeysData> rows;
    for (std::size_t i = 1; i < matrix.size(); ++i) {
        const auto& line = lines[i];
        if (line.find_first_not_of("\r") == std::string::npos)
            continue;
        const auto cells = TextAssetExtension::SplitCells(line).size();
        if (cells < kColumns)
            throw CsvError(Line(i) + ": " + std::to_string(cells) +
                           " cells; a row needs four (Type, Data, Platform, Value)");
        const auto& m = matrix[i];
        GameKeysData row;
        row.Type = m[0];
        row.Data = m[1];
        const bool android = m[2].find("Android") != std::string::npos;
        if (!android && ContainsIgnoringCase(m[2], "android"))
            warnings.push_back(Line(i) + ": platform \"" + WithoutOuterCarriageReturns(m[2]) +
                               "\" is not spelt \"Android\" and counts as iOS");
        row.Platform = android ? platform::RuntimePlatform::Android : platform::RuntimePlatform::IPhonePlayer;
        row.Value = WithoutOuterCarriageReturns(m[3]);
        row.line = static_cast<int>(i + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}
