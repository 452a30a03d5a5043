/*
 * Cuts a text into lines, lines into cells, and both into a rectangular matrix. The splitters keep
 * empty pieces and return at least one element even for an empty text, which is what makes
 * lines.front() valid. Carriage returns are not removed and stay at the end of a line's last cell.
 */
#include "framework/settings/TextAssetExtension.h"

#include "platform/base/Log.h"

std::vector<std::string> TextAssetExtension::SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    for (;;) {
        auto comma = line.find(',', start);
        // "a,,b" gives "a", "" and "b", and a trailing comma gives a last empty cell.
        cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return cells;
        start = comma + 1;
    }
}

std::vector<std::string> TextAssetExtension::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        auto feed = text.find('\n', start);
        lines.push_back(text.substr(start, feed == std::string::npos ? std::string::npos : feed - start));
        if (feed == std::string::npos)
            return lines;
        start = feed + 1;
    }
}

std::vector<std::vector<std::string>> TextAssetExtension::CreateCsvMatrix(const std::optional<std::string>& csv) {
    if (!csv) {
        platform::Log::Error("CSV File is null.");
        return {};
    }
    const auto lines = SplitLines(*csv);
    const std::size_t width = SplitCells(lines.front()).size();
    std::vector<std::vector<std::string>> matrix;
    matrix.reserve(lines.size());
    for (const auto& line : lines) {
        auto cells = SplitCells(line);
        // With a width of 3, "a" becomes "a", "", "" and "a,b,c,d" loses its "d".
        cells.resize(width);
        matrix.push_back(std::move(cells));
    }
    return matrix;
}
