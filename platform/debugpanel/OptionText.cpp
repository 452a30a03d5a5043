/*
 * Reads typed text into option values and prints values as text. A parser answers bad text with an
 * empty optional instead of throwing, which leaves the wording of the complaint to the caller.
 * Numbers go through from_chars and to_chars, which ignore the locale, and colours are read either
 * as hex pairs or as a comma list built on the number parser.
 */
#include "platform/debugpanel/OptionText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace platform::OptionText {

namespace {
std::string_view Trim(std::string_view s) {
    // The cast matters: isspace is undefined for a negative char, which a non-ASCII byte can be.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

template <class T> std::optional<T> Whole(std::string_view s) {
    s = Trim(s);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12abc" stops after 12, and "1.5" read as an int stops at
    // the dot. A number too large for the type is refused through ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<float> HexByte(std::string_view s) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return static_cast<float>(value) / 255.f;
}

std::optional<Color> HexColor(std::string_view s) {
    if (s.size() != 6 && s.size() != 8)
        return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // Six digits fill three channels and leave alpha at its preset 1.
    for (std::size_t i = 0; i * 2 < s.size(); ++i) {
        auto c = HexByte(s.substr(i * 2, 2));
        if (!c)
            return std::nullopt;
        channels[i] = *c;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ListColor(std::string_view s) {
    std::vector<float> channels;
    while (true) {
        auto comma = s.find(',');
        // Without a comma the length is npos, which takes the rest, so the last channel needs no
        // special case. An empty piece, as in "1,,0", fails to parse and refuses the whole list.
        auto c = ParseFloat(s.substr(0, comma));
        if (!c || *c < 0 || *c > 1)
            return std::nullopt;
        channels.push_back(static_cast<float>(*c));
        if (comma == std::string_view::npos)
            break;
        s.remove_prefix(comma + 1);
    }
    if (channels.size() != 3 && channels.size() != 4)
        return std::nullopt;
    return Color{channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.f};
}
} // namespace

std::optional<bool> ParseBool(std::string_view text) {
    auto t = Lower(Trim(text));
    if (t == "true" || t == "on" || t == "yes" || t == "1")
        return true;
    if (t == "false" || t == "off" || t == "no" || t == "0")
        return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return Whole<int>(text);
}

std::optional<double> ParseFloat(std::string_view text) {
    auto v = Whole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::optional<Color> ParseColor(std::string_view text) {
    auto t = Trim(text);
    if (!t.empty() && t.front() == '#')
        return HexColor(t.substr(1));
    return ListColor(t);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// A value that came from a float shows as that float's shortest form (0.1f as "0.1").
std::string Float(double value) {
    char buffer[32];
    auto narrow = static_cast<float>(value);
    // 0.1f widened to double would print as 0.10000000149011612; since it survives the trip
    // through float, the float form is used.
    auto result = static_cast<double>(narrow) == value ? std::to_chars(buffer, buffer + sizeof buffer, narrow)
                                                       : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ColorText(const Color& value) {
    return Float(value.r) + "," + Float(value.g) + "," + Float(value.b) + "," + Float(value.a);
}

} // namespace platform::OptionText
