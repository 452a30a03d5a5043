#pragma once

#include <climits>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/Answer.h"

namespace platform {

// Reads one object of a services file into script fields. Fields that are absent keep their value; an unknown
// field or a wrong value throws ServicesFileError naming the file, the JSON path and what was expected.
class ScriptReader {
public:
    template <class E> using Names = std::vector<std::pair<const char*, E>>;

    ScriptReader(const nlohmann::json& value, std::string file, std::string path,
                 std::initializer_list<const char*> fields, const char* unknown = "field");

    bool Has(const char* key) const { return value_.contains(key); }
    ScriptReader Object(const char* key, std::initializer_list<const char*> fields) const;
    // One reader per element of an array of objects; none when the key is absent.
    std::vector<ScriptReader> Objects(const char* key, std::initializer_list<const char*> fields) const;

    void Number(const char* key, double& out, double min, double max) const;
    void Integer(const char* key, int& out, int min, int max) const;
    void Text(const char* key, std::string& out) const;
    void Flag(const char* key, bool& out) const;
    void TextMap(const char* key, std::map<std::string, std::string>& out) const;
    // "now", "never", a delay in seconds, or {"delay": s}.
    void Reply(const char* key, Answer& out) const;
    // As Reply, and also "error" or {"error": code, "message": text, "delay": s}, the code within the bounds.
    void ReplyOrError(const char* key, Answer& out, int minCode = INT_MIN, int maxCode = INT_MAX) const;

    template <class E> void Choice(const char* key, E& out, const Names<E>& names) const {
        if (Has(key))
            out = ChoiceOf(value_.at(key), PathOf(key), names);
    }
    // One choice, or a non-empty array of them.
    template <class E> void Choices(const char* key, std::vector<E>& out, const Names<E>& names) const {
        if (!Has(key))
            return;
        const auto& v = value_.at(key);
        if (!v.is_array()) {
            out = {ChoiceOf(v, PathOf(key), names)};
            return;
        }
        if (v.empty())
            Fail(PathOf(key), "a non-empty array of " + Expected(names));
        std::vector<E> list;
        for (std::size_t i = 0; i < v.size(); ++i)
            list.push_back(ChoiceOf(v[i], PathOf(key) + "[" + std::to_string(i) + "]", names));
        out = std::move(list);
    }

private:
    std::string PathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
    [[noreturn]] void Fail(const std::string& path, const std::string& expected) const;
    void Read(const char* key, Answer& out, bool errors, int minCode, int maxCode) const;

    template <class E> static std::string Expected(const Names<E>& names) {
        std::string text = "one of";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i ? ", \"" : " \"") + std::string(names[i].first) + "\"";
        return text;
    }
    template <class E> E ChoiceOf(const nlohmann::json& v, const std::string& path, const Names<E>& names) const {
        if (v.is_string())
            for (const auto& [name, value] : names)
                if (v.get<std::string>() == name)
                    return value;
        Fail(path, Expected(names));
    }

    const nlohmann::json& value_;
    std::string file_;
    std::string path_;
};

} // namespace platform
