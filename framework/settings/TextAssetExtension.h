#pragma once

#include <optional>
#include <string>
#include <vector>

// Text assets read as sheets.
class TextAssetExtension {
public:
    // Rows × width cells: lines split at line feeds, cells at commas (no quoting); the width is line 0's cell
    // count, short lines are filled with empty cells and longer ones cut. An absent text logs an error and
    // gives an empty matrix.
    static std::vector<std::vector<std::string>> CreateCsvMatrix(const std::optional<std::string>& csv);
    // The text's lines, split at line feeds.
    static std::vector<std::string> SplitLines(const std::string& text);
    // The comma-separated cells of one line, as many as it has.
    static std::vector<std::string> SplitCells(const std::string& line);
};
