/*
 * Parses the play options and answers video offers by the chosen policy.
 */
#include "autoplay/PlayChoices.h"

namespace autoplay {

namespace {
std::optional<PlayChoices::Policy> ParsePolicy(const std::string& text) {
    if (text == "claim")
        return PlayChoices::Policy::claim;
    if (text == "video")
        return PlayChoices::Policy::video;
    if (text == "mixed")
        return PlayChoices::Policy::mixed;
    return std::nullopt;
}
} // namespace

std::optional<PlayChoices::Options> PlayChoices::Parse(const std::string& text) {
    auto comma = text.find(',');
    // Without a comma, substr takes the whole text; "mixed,upgrades=skip" splits into "mixed" and
    // "upgrades=skip".
    auto policy = ParsePolicy(text.substr(0, comma));
    if (!policy)
        return std::nullopt;
    if (comma == std::string::npos)
        return Options{*policy, Upgrades::buy};
    auto rest = text.substr(comma + 1);
    if (rest == "upgrades=buy")
        return Options{*policy, Upgrades::buy};
    if (rest == "upgrades=skip")
        return Options{*policy, Upgrades::skip};
    // An unknown or empty rest, as in "video,", refuses the whole text.
    return std::nullopt;
}

bool PlayChoices::TakeVideo() {
    switch (policy_) {
    case Policy::claim:
        return false;
    case Policy::video:
        return true;
    case Policy::mixed:
        // Every call draws from the seeded generator, so an extra call for one offer would shift
        // the later answers.
        return std::bernoulli_distribution(0.5)(random_);
    }
    return false;
}

} // namespace autoplay
