#pragma once

#include <ostream>
#include <string>

namespace app {

// What `beautycare play` prints about the meta screens, watched from the outside after every frame: one line per
// VIP offer (its title, the level it comes before, taken or refused), per gift (the level it fills at, the
// character, taken or refused) and per tool panel (the tool family, its three pictures, the slot it closed on).
class MetaReport {
public:
    explicit MetaReport(std::ostream& out) : out_(out) {}

    // After each frame.
    void Frame();

private:
    void VipOffer();
    void Gift();
    void ToolPanel();

    std::ostream& out_;
    bool vipShown_ = false;
    std::string vipTitle_;
    int vipBefore_ = 0;
    bool giftShown_ = false;
    int giftLevel_ = 0;
    int giftCharacter_ = 0;
    int lastCharacter_ = -1;
    bool toolShown_ = false;
    std::string toolLine_;
};

} // namespace app
