#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace platform {

enum class OptionType { Bool, Int, Float, Text, Color, Action };

const char* OptionTypeName(OptionType type); // "bool", "int", "float", "text", "color", "action"

struct OptionRange {
    double min;
    double max;
};

// One entry of the debug options panel: a value read and written through the game's own accessors,
// or an action. An option without a setter is read only. A text outside a number's range is refused,
// not clamped, so that a mistyped command line value is reported instead of silently changed.
class DebugOption {
public:
    static DebugOption Bool(std::string category, std::string name, std::function<bool()> get,
                            std::function<void(bool)> set = nullptr);
    static DebugOption Int(std::string category, std::string name, std::function<int()> get,
                           std::function<void(int)> set = nullptr, std::optional<OptionRange> range = std::nullopt);
    // A range that follows the game's state (how many entries there are now), read when listed and when set;
    // none while the state is not there yet.
    static DebugOption Int(std::string category, std::string name, std::function<int()> get,
                           std::function<void(int)> set, std::function<std::optional<OptionRange>()> range);
    static DebugOption Float(std::string category, std::string name, std::function<double()> get,
                             std::function<void(double)> set = nullptr,
                             std::optional<OptionRange> range = std::nullopt);
    static DebugOption Text(std::string category, std::string name, std::function<std::string()> get,
                            std::function<void(const std::string&)> set = nullptr);
    static DebugOption ColorValue(std::string category, std::string name, std::function<platform::Color()> get,
                                  std::function<void(const platform::Color&)> set = nullptr);
    static DebugOption Action(std::string category, std::string name, std::function<void()> run);

    const std::string& category() const { return category_; }
    const std::string& name() const { return name_; }
    std::string path() const { return category_ + "/" + name_; }
    OptionType type() const { return type_; }
    bool readOnly() const { return type_ != OptionType::Action && !write_; }
    std::optional<OptionRange> range() const { return range_ ? range_() : std::nullopt; }

    // The value in the text form that Set reads back; empty for an action.
    std::string Value() const;
    // Parses the text for this option's type and writes it; throws DebugPanelError.
    void Set(std::string_view text) const;
    // Runs an action; throws DebugPanelError for any other option.
    void Invoke() const;

private:
    // Writes a text and gives what was wrong with it, if anything.
    using Writer = std::function<std::optional<std::string>(std::string_view)>;

    DebugOption(OptionType type, std::string category, std::string name);

    OptionType type_;
    std::string category_;
    std::string name_;
    std::function<std::optional<OptionRange>()> range_;
    std::function<std::string()> read_;
    Writer write_;
    std::function<void()> run_;
};

} // namespace platform
