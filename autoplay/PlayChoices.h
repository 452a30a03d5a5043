#pragma once

#include <optional>
#include <random>
#include <string>

namespace autoplay {

// How the automatic player answers the offers of the meta screens: never with a video (claim), always with a
// video (video), or either at random by the seed (mixed); and whether it buys upgrades (buy: at most one on each
// start screen, when it can afford one or the upgrade is offered for a video it takes) or leaves them (skip).
class PlayChoices {
public:
    enum class Policy { claim, video, mixed };
    enum class Upgrades { buy, skip };
    struct Options {
        Policy policy;
        Upgrades upgrades;
    };

    PlayChoices(Policy policy, unsigned seed, Upgrades upgrades = Upgrades::buy)
        : policy_(policy), upgrades_(upgrades), random_(seed) {}

    // "claim", "video" or "mixed", optionally followed by ",upgrades=buy" or ",upgrades=skip" (buy when absent).
    static std::optional<Options> Parse(const std::string& text);
    // Whether to take the next offer with a rewarded video.
    bool TakeVideo();
    bool BuyUpgrades() const { return upgrades_ == Upgrades::buy; }

private:
    Policy policy_;
    Upgrades upgrades_;
    std::mt19937 random_;
};

} // namespace autoplay
