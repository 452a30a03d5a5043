#include "framework/core/ZorvVersionUtils.h"

#include <algorithm>

#include "platform/data/Numbers.h"

std::vector<int> ZorvVersionUtils::VersionStringToInts(const std::string& version) {
    std::string text = version;
    const std::string suffix = "_internal";
    for (auto pos = text.find(suffix); pos != std::string::npos; pos = text.find(suffix))
        text.erase(pos, suffix.size());
    std::vector<int> pieces;
    std::size_t start = 0;
    while (true) {
        auto dot = text.find('.', start);
        auto piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        pieces.push_back(static_cast<int>(platform::ParseIntLenient(piece).value_or(0)));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return pieces;
}

int ZorvVersionUtils::VersionPiece(const std::vector<int>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : 0;
}

int ZorvVersionUtils::CompareVersions(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return 0;
    auto pa = VersionStringToInts(a), pb = VersionStringToInts(b);
    for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        int x = VersionPiece(pa, i), y = VersionPiece(pb, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
