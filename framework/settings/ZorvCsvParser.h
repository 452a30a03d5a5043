#pragma once

#include <stdexcept>
#include <vector>

#include "framework/settings/GameKeysData.h"
#include "framework/settings/ZorvParser.h"

// A sheet line that cannot be read into a row; the message names the line.
struct CsvError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The SDK key sheet's rows (Type, Data, Platform, Value), from line 2 on. A line that is not UTF-8 text or has
// fewer than four cells throws CsvError naming it; an empty line is no row's line and is skipped over. What is odd but
// readable (a Platform cell that spells Android in other letter case) is added to `warnings`.
class ZorvCsvParser : public ZorvParser<std::vector<GameKeysData>> {
public:
    static constexpr std::size_t kColumns = 4;

    std::vector<GameKeysData> Parse(const std::optional<std::string>& asset) override;

    std::vector<std::string> warnings;
};
