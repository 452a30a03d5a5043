/*
 * Compares dotted version texts piece by piece and also converts them to ints. Both paths split
 * the text with PieceTexts, but CompareVersions keeps each piece as a sign and digit text, so long
 * numbers do not overflow, while VersionStringToInts yields plain ints. A piece missing at the end
 * counts as 0 in the comparison and in VersionPiece.
 */
#include "framework/core/ZorvVersionUtils.h"

#include <algorithm>
#include <cctype>

#include "platform/data/Numbers.h"

namespace {

// The version without any "_internal", split at each ".".
std::vector<std::string> PieceTexts(const std::string& version) {
    std::string text = version;
    const std::string suffix = "_internal";
    // Each search starts again from the beginning, so a suffix that forms when an erase joins its
    // two sides is removed too.
    for (auto pos = text.find(suffix); pos != std::string::npos; pos = text.find(suffix))
        text.erase(pos, suffix.size());
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Empty pieces are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty
    // piece.
    while (true) {
        auto dot = text.find('.', start);
        pieces.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return pieces;
}

// A piece as a whole number of any size: its sign and its digits without leading zeros; a piece that does
// not read is 0.
struct Piece {
    bool negative = false;
    std::string digits;
};

Piece ReadPiece(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t"), end = text.find_last_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    std::string s = text.substr(begin, end - begin + 1);
    Piece piece;
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        piece.negative = s[0] == '-';
        i = 1;
    }
    bool seen = false;
    for (; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        // A comma is skipped only between digits: "1,234" reads as 1234, while ",5" and "5," read
        // as 0.
        if (c == ',' && seen && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))
            continue;
        if (!std::isdigit(c))
            return {};
        seen = true;
        // Leading zeros are dropped, so "007" becomes "7" and "0" becomes an empty digit text.
        if (!piece.digits.empty() || c != '0')
            piece.digits += static_cast<char>(c);
    }
    // Without this, "-0" would compare as less than "0".
    if (piece.digits.empty())
        piece.negative = false;
    return piece;
}

std::vector<Piece> ReadPieces(const std::string& version) {
    std::vector<Piece> pieces;
    for (const auto& piece : PieceTexts(version))
        pieces.push_back(ReadPiece(piece));
    return pieces;
}

int Compare(const Piece& x, const Piece& y) {
    if (x.negative != y.negative)
        return x.negative ? -1 : 1;
    // With no leading zeros, more digits means a larger magnitude, so 10 beats 9 by length; equal
    // lengths compare as text. The result flips for two negatives.
    int magnitude =
        x.digits.size() != y.digits.size() ? (x.digits.size() < y.digits.size() ? -1 : 1) : x.digits.compare(y.digits);
    magnitude = magnitude < 0 ? -1 : magnitude > 0 ? 1 : 0;
    return x.negative ? -magnitude : magnitude;
}

} // namespace

std::vector<int> ZorvVersionUtils::VersionStringToInts(const std::string& version) {
    std::vector<int> pieces;
    for (const auto& piece : PieceTexts(version))
        pieces.push_back(static_cast<int>(platform::ParseIntLenient(piece).value_or(0)));
    return pieces;
}

int ZorvVersionUtils::VersionPiece(const std::vector<int>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : 0;
}

int ZorvVersionUtils::CompareVersions(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return 0;
    auto pa = ReadPieces(a), pb = ReadPieces(b);
    // Runs to the longer length: "1.2" equals "1.2.0" because the absent piece is an empty Piece,
    // while "1.10" against "1.9" gives 1 at the second piece.
    for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        int order = Compare(i < pa.size() ? pa[i] : Piece{}, i < pb.size() ? pb[i] : Piece{});
        if (order != 0)
            return order;
    }
    return 0;
}
