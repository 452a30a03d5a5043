/*
 * Turns the std::any values of report parameters into text or JSON by trying one held type after
 * another. ToJson is the shared step: ParametersToJson applies it to each entry, and
 * ParameterToText falls back on it for integers after handling text, bool and floats itself. The
 * cast matches the exact type only, so a short or an unsigned long fits no branch and ends as null
 * or as empty text.
 */
#include "framework/analytics/backends/ParameterMap.h"

#include <cstdint>

#include "platform/data/TextForms.h"

namespace {

template <class T> const T* As(const std::any& value) {
    return std::any_cast<T>(&value);
}

nlohmann::json ToJson(const std::any& value) {
    if (auto* s = As<std::string>(value))
        return *s;
    // A null pointer counts as empty text, because building a std::string from it would be
    // undefined behaviour.
    if (auto* c = As<const char*>(value))
        return *c ? std::string(*c) : std::string();
    if (auto* b = As<bool>(value))
        return *b;
    if (auto* i = As<int>(value))
        return *i;
    if (auto* l = As<long>(value))
        return *l;
    if (auto* ll = As<long long>(value))
        return *ll;
    if (auto* u = As<unsigned>(value))
        return *u;
    if (auto* f = As<float>(value))
        return *f;
    if (auto* d = As<double>(value))
        return *d;
    return nullptr;
}

} // namespace

std::string ParameterToText(const std::any& value) {
    if (auto* s = As<std::string>(value))
        return *s;
    if (auto* c = As<const char*>(value))
        return *c ? std::string(*c) : std::string();
    if (auto* b = As<bool>(value))
        return platform::FormatBool(*b);
    if (auto* f = As<float>(value))
        return platform::FormatFloat(*f);
    if (auto* d = As<double>(value))
        return platform::FormatDouble(*d);
    // Only integers can still be numbers here, as floats returned above; is_number_integer also
    // accepts unsigned values.
    auto j = ToJson(value);
    return j.is_number_integer() ? platform::FormatInt(j.get<std::int64_t>()) : std::string();
}

nlohmann::json ParametersToJson(const ParameterMap& parameters) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : parameters)
        out[key] = ToJson(value);
    return out;
}
