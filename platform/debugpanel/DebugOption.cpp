/*
 * Wraps typed getters and setters in closures that speak text, so that options of different types
 * can be listed and set alike. Each value factory fills read_ and, when it is given a setter,
 * write_. A writer calls the setter only once the text has passed its checks; otherwise it returns
 * the reason, which Set turns into an exception. An action fills run_ alone and goes through
 * Invoke.
 */
#include "platform/debugpanel/DebugOption.h"

#include "platform/debugpanel/DebugPanelError.h"
#include "platform/debugpanel/OptionText.h"

namespace platform {

namespace {
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Gives the end of a sentence that Set begins with the option's path, as in: debug option
// "Audio/Volume" takes a number, not "loud".
std::string Refusal(const char* what, std::string_view text) {
    return std::string("takes ") + what + ", not " + Quoted(text);
}

// Without a range the result is an empty function, which callers must test before calling.
std::function<std::optional<OptionRange>()> Fixed(const std::optional<OptionRange>& range) {
    if (!range)
        return nullptr;
    return [range] { return range; };
}

// Both ends are allowed: a range of 0 to 10 takes 0 and 10 and refuses 11. No range means no
// limit.
std::optional<std::string> OutOfRange(const std::optional<OptionRange>& range, double value) {
    if (range && (value < range->min || value > range->max))
        return "takes " + OptionText::Float(range->min) + " to " + OptionText::Float(range->max) + ", not " +
               OptionText::Float(value);
    return std::nullopt;
}
} // namespace

const char* OptionTypeName(OptionType type) {
    switch (type) {
    case OptionType::Bool:
        return "bool";
    case OptionType::Int:
        return "int";
    case OptionType::Float:
        return "float";
    case OptionType::Text:
        return "text";
    case OptionType::Color:
        return "color";
    case OptionType::Action:
        return "action";
    }
    // The switch has no default, so compilers can warn when a new type lacks a name; only a value
    // outside the enum gets here.
    return "unknown";
}

// Sets the type and path only. The factory that calls it must fill in the functions, since the
// other methods decide by which of them are present.
DebugOption::DebugOption(OptionType type, std::string category, std::string name)
    : type_(type), category_(std::move(category)), name_(std::move(name)) {}

DebugOption DebugOption::Bool(std::string category, std::string name, std::function<bool()> get,
                              std::function<void(bool)> set) {
    DebugOption o(OptionType::Bool, std::move(category), std::move(name));
    // The getter is kept and called on each read, so the text follows the game's current value.
    // Whatever the getter refers to must outlive the option.
    o.read_ = [get] { return OptionText::Bool(get()); };
    // Leaving write_ empty is what marks the option as read only, both for readOnly and for Set.
    if (set)
        o.write_ = [set](std::string_view text) -> std::optional<std::string> {
            auto v = OptionText::ParseBool(text);
            if (!v)
                return Refusal("true or false", text);
            set(*v);
            return std::nullopt;
        };
    return o;
}

DebugOption DebugOption::Int(std::string category, std::string name, std::function<int()> get,
                             std::function<void(int)> set, std::optional<OptionRange> range) {
    // Turning the fixed range into a function selects the other Int overload, so parsing and
    // checking are written once.
    return Int(std::move(category), std::move(name), std::move(get), std::move(set), Fixed(range));
}

DebugOption DebugOption::Int(std::string category, std::string name, std::function<int()> get,
                             std::function<void(int)> set, std::function<std::optional<OptionRange>()> range) {
    DebugOption o(OptionType::Int, std::move(category), std::move(name));
    // The range function is stored here for listing and copied into the writer below. The writer
    // cannot reach it through the option, because options are returned by value and may be copied
    // or moved away from this one.
    o.range_ = range;
    o.read_ = [get] { return std::to_string(get()); };
    if (set)
        o.write_ = [set, range](std::string_view text) -> std::optional<std::string> {
            auto v = OptionText::ParseInt(text);
            if (!v)
                return Refusal("a whole number", text);
            // The range is asked for anew on each write, so a limit that has shrunk since the
            // option was listed is the one that counts.
            if (auto wrong = OutOfRange(range ? range() : std::nullopt, *v))
                return wrong;
            set(*v);
            return std::nullopt;
        };
    return o;
}

DebugOption DebugOption::Float(std::string category, std::string name, std::function<double()> get,
                               std::function<void(double)> set, std::optional<OptionRange> range) {
    DebugOption o(OptionType::Float, std::move(category), std::move(name));
    o.range_ = Fixed(range);
    o.read_ = [get] { return OptionText::Float(get()); };
    if (set)
        o.write_ = [set, range](std::string_view text) -> std::optional<std::string> {
            auto v = OptionText::ParseFloat(text);
            if (!v)
                return Refusal("a number", text);
            // The fixed range was captured by value, so unlike the Int writer this one has no
            // function to call.
            if (auto wrong = OutOfRange(range, *v))
                return wrong;
            set(*v);
            return std::nullopt;
        };
    return o;
}

DebugOption DebugOption::Text(std::string category, std::string name, std::function<std::string()> get,
                              std::function<void(const std::string&)> set) {
    DebugOption o(OptionType::Text, std::move(category), std::move(name));
    // The getter already returns text, so it is stored as it is. The writer below likewise passes
    // on what it gets, including an empty text, and has no refusal to give.
    o.read_ = std::move(get);
    if (set)
        o.write_ = [set](std::string_view text) -> std::optional<std::string> {
            set(std::string(text));
            return std::nullopt;
        };
    return o;
}

DebugOption DebugOption::ColorValue(std::string category, std::string name, std::function<platform::Color()> get,
                                    std::function<void(const platform::Color&)> set) {
    DebugOption o(OptionType::Color, std::move(category), std::move(name));
    o.read_ = [get] { return OptionText::ColorText(get()); };
    if (set)
        o.write_ = [set](std::string_view text) -> std::optional<std::string> {
            auto v = OptionText::ParseColor(text);
            // The accepted forms are spelled out here and must be kept in step with what
            // ParseColor takes.
            if (!v)
                return Refusal("a colour (#RRGGBB, #RRGGBBAA or r,g,b[,a] from 0 to 1)", text);
            set(*v);
            return std::nullopt;
        };
    return o;
}

DebugOption DebugOption::Action(std::string category, std::string name, std::function<void()> run) {
    DebugOption o(OptionType::Action, std::move(category), std::move(name));
    o.run_ = std::move(run);
    return o;
}

std::string DebugOption::Value() const {
    return read_ ? read_() : std::string();
}

void DebugOption::Set(std::string_view text) const {
    // Tested first because an action has no write_ either and would otherwise be reported as read
    // only.
    if (type_ == OptionType::Action)
        throw DebugPanelError("debug option " + Quoted(path()) + " is an action: invoke it");
    if (!write_)
        throw DebugPanelError("debug option " + Quoted(path()) + " is read only");
    // A refusal means the setter has not run and the value is unchanged. An exception thrown by
    // the setter itself passes through without the path added.
    if (auto wrong = write_(text))
        throw DebugPanelError("debug option " + Quoted(path()) + " " + *wrong);
}

void DebugOption::Invoke() const {
    // Only Action fills run_, so this check also keeps an empty function from being called on a
    // value option.
    if (type_ != OptionType::Action)
        throw DebugPanelError("debug option " + Quoted(path()) + " is not an action");
    run_();
}

} // namespace platform
