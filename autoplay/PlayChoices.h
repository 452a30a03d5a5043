#pragma once

#include <optional>
#include <random>
#include <string>

namespace autoplay {

// How the automatic player answers the offers of the meta screens: never with a video (claim), always with a
// video (video), or either at random by the seed (mixed).
class PlayChoices {
public:
    enum class Policy { claim, video, mixed };

    PlayChoices(Policy policy, unsigned seed) : policy_(policy), random_(seed) {}

    static std::optional<Policy> Parse(const std::string& text);
    // Whether to take the next offer with a rewarded video.
    bool TakeVideo();

private:
    Policy policy_;
    std::mt19937 random_;
};

} // namespace autoplay
