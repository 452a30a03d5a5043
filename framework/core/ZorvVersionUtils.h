#pragma once

#include <string>
#include <vector>

// Dotted version texts compared piece by piece.
class ZorvVersionUtils {
public:
    // -1, 0 or 1; 0 when either text is empty. Pieces compare as whole numbers of any size.
    static int CompareVersions(const std::string& a, const std::string& b);
    static std::vector<int> VersionStringToInts(const std::string& version);
    static int VersionPiece(const std::vector<int>& pieces, std::size_t index);
    static bool IsEqualVersion(const std::string& a, const std::string& b) { return a == b; }
};
