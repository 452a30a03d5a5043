/*
 * Checks parsed JSON against the fields a caller expects and copies the values into script fields.
 * Constructing a reader validates the object's shape and field names. Typed calls then look up one
 * key at a time, return early if it is absent, and assign the output only after the value has
 * passed its checks. Nested objects become readers of their own with a longer path, so an error
 * deep in the document still names its full position. Both reply forms go through Read, which
 * turns several JSON shapes into one Answer.
 */
#include "platform/sdk/ScriptReader.h"

#include <algorithm>
#include <cmath>

#include "platform/data/TextForms.h"
#include "platform/sdk/ServicesFileError.h"

namespace platform {

namespace {

const char* const kAnswer = "\"now\", \"never\", a delay in seconds or {\"delay\": seconds}";
const char* const kAnswerOrError =
    "\"now\", \"never\", \"error\", a delay in seconds or {\"delay\": seconds, \"error\": code, \"message\": text}";

std::string Range(double min, double max) {
    return "from " + FormatDouble(min) + " to " + FormatDouble(max);
}

} // namespace

// Field names are checked here, before any value is read, so a misspelt key is refused rather than
// silently ignored. Only a reference to `value` is kept, so the JSON must outlive the reader. An
// empty path marks the top of the document, where the error has no field to name.
ScriptReader::ScriptReader(const nlohmann::json& value, std::string file, std::string path,
                           std::initializer_list<const char*> fields, const char* unknown)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {
    if (!value_.is_object()) {
        if (path_.empty())
            throw ServicesFileError(file_ + ": expected a JSON object");
        Fail(path_, "an object");
    }
    for (const auto& [key, item] : value_.items()) {
        if (std::none_of(fields.begin(), fields.end(), [&key](const char* f) { return key == f; })) {
            std::string known;
            for (const char* f : fields)
                known += (known.empty() ? "" : ", ") + std::string(f);
            throw ServicesFileError(file_ + ": " + PathOf(key.c_str()) + ": unknown " + unknown + "; expected one of " +
                                    known);
        }
    }
}

void ScriptReader::Fail(const std::string& path, const std::string& expected) const {
    throw ServicesFileError(file_ + ": " + path + ": expected " + expected);
}

// An absent key yields a reader over an empty object, so callers can read its fields without
// checking first and each keeps its default. That object is static because the reader refers to it
// after this call returns.
ScriptReader ScriptReader::Object(const char* key, std::initializer_list<const char*> fields) const {
    static const nlohmann::json empty = nlohmann::json::object();
    return ScriptReader(Has(key) ? value_.at(key) : empty, file_, PathOf(key), fields);
}

// All elements are checked for shape and field names before the caller reads the first one. Paths
// carry a zero-based index: the second entry of "notify" under "phone" is "phone.notify[1]".
std::vector<ScriptReader> ScriptReader::Objects(const char* key, std::initializer_list<const char*> fields) const {
    std::vector<ScriptReader> readers;
    if (!Has(key))
        return readers;
    const auto& v = value_.at(key);
    if (!v.is_array())
        Fail(PathOf(key), "an array of objects");
    for (std::size_t i = 0; i < v.size(); ++i)
        readers.emplace_back(v[i], file_, PathOf(key) + "[" + std::to_string(i) + "]", fields);
    return readers;
}

void ScriptReader::Number(const char* key, double& out, double min, double max) const {
    if (!Has(key))
        return;
    const auto& v = value_.at(key);
    if (!v.is_number() || v.get<double>() < min || v.get<double>() > max)
        Fail(PathOf(key), "a number " + Range(min, max));
    out = v.get<double>();
}

void ScriptReader::Integer(const char* key, int& out, int min, int max) const {
    if (!Has(key))
        return;
    const auto& v = value_.at(key);
    // Compared as long long because narrowing to int first could bring an oversized value back
    // into range. A value such as 3000000000 fails here, and so does 2.0, which is not stored as
    // an integer.
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
        Fail(PathOf(key), "a whole number " + Range(min, max));
    out = v.get<int>();
}

void ScriptReader::Text(const char* key, std::string& out) const {
    if (!Has(key))
        return;
    if (!value_.at(key).is_string())
        Fail(PathOf(key), "a text");
    out = value_.at(key).get<std::string>();
}

void ScriptReader::Flag(const char* key, bool& out) const {
    if (!Has(key))
        return;
    if (!value_.at(key).is_boolean())
        Fail(PathOf(key), "true or false");
    out = value_.at(key).get<bool>();
}

void ScriptReader::TextMap(const char* key, std::map<std::string, std::string>& out) const {
    if (!Has(key))
        return;
    const auto& v = value_.at(key);
    if (!v.is_object())
        Fail(PathOf(key), "an object of texts");
    // Collected separately so that a bad entry leaves `out` as it was. On success the new map
    // replaces the old one; the two are not merged.
    std::map<std::string, std::string> values;
    for (const auto& [name, item] : v.items()) {
        if (!item.is_string())
            Fail(PathOf(key) + "." + name, "a text");
        values[name] = item.get<std::string>();
    }
    out = std::move(values);
}

void ScriptReader::Reply(const char* key, Answer& out) const {
    Read(key, out, false, 0, 0);
}

void ScriptReader::ReplyOrError(const char* key, Answer& out, int minCode, int maxCode) const {
    Read(key, out, true, minCode, maxCode);
}

void ScriptReader::Read(const char* key, Answer& out, bool errors, int minCode, int maxCode) const {
    if (!Has(key))
        return;
    const auto& v = value_.at(key);
    const std::string path = PathOf(key);
    const char* expected = errors ? kAnswerOrError : kAnswer;
    // The code used when a failure is asked for without one: 1 if the bounds allow it, otherwise
    // the nearest bound. Bounds of 3 to 8 give 3.
    const int defaultCode = std::clamp(1, minCode, maxCode);
    if (v.is_string()) {
        const auto text = v.get<std::string>();
        if (text == "now")
            out = Answer::Now();
        else if (text == "never")
            out = Answer::Never();
        else if (errors && text == "error")
            out = Answer::Error(defaultCode, "simulated failure");
        else
            Fail(path, expected);
        return;
    }
    if (v.is_number()) {
        if (v.get<double>() < 0 || !std::isfinite(v.get<double>()))
            Fail(path, expected);
        out = Answer::After(v.get<double>());
        return;
    }
    if (!v.is_object())
        Fail(path, expected);
    // Without `errors`, "error" and "message" are unknown fields and throw here, so the code below
    // always takes the delay-only branch.
    const ScriptReader object =
        errors ? ScriptReader(v, file_, path, {"delay", "error", "message"}) : ScriptReader(v, file_, path, {"delay"});
    double delay = 0;
    object.Number("delay", delay, 0, 1e9);
    // With no error code the object means success after `delay`, and {} means a delay of 0. A
    // message alone is refused, since there would be no failure to carry it.
    if (!object.Has("error")) {
        if (object.Has("message"))
            Fail(path + ".message", "no message without an error code");
        out = Answer::After(delay);
        return;
    }
    int code = defaultCode;
    object.Integer("error", code, minCode, maxCode);
    std::string message = "simulated failure";
    object.Text("message", message);
    out = Answer::Error(code, message, delay);
}

} // namespace platform
