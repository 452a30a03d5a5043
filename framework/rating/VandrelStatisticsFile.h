#pragma once

#include <filesystem>

#include "framework/rating/VandrelRecords.h"

// The prompt statistics as an XML document of `VandrelStatistics` (elements SessionsCount … ApplicationVersion).
class VandrelStatisticsFile {
public:
    // A missing element reads as the field's default. Throws std::runtime_error with the reason when the file
    // cannot be read or holds something else.
    static VandrelStatistics Read(const std::filesystem::path& file);
    // Replaces the file as a whole; throws std::runtime_error with the reason.
    static void Write(const std::filesystem::path& file, const VandrelStatistics& statistics);
};
