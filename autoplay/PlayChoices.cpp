#include "autoplay/PlayChoices.h"

namespace autoplay {

std::optional<PlayChoices::Policy> PlayChoices::Parse(const std::string& text) {
    if (text == "claim")
        return Policy::claim;
    if (text == "video")
        return Policy::video;
    if (text == "mixed")
        return Policy::mixed;
    return std::nullopt;
}

bool PlayChoices::TakeVideo() {
    switch (policy_) {
    case Policy::claim:
        return false;
    case Policy::video:
        return true;
    case Policy::mixed:
        return std::bernoulli_distribution(0.5)(random_);
    }
    return false;
}

} // namespace autoplay
