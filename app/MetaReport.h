#pragma once

#include <ostream>
#include <string>

namespace app {

class PlayReport;

// What `beautycare play` prints about the meta screens, watched from the outside after every frame: one line per
// VIP offer (its title, the level it comes before, taken or refused), per gift (the level it fills at, the
// character, taken or refused) and per tool panel (the tool family, its three pictures, the slot it closed on).
class MetaReport {
public:
    // The play report's pending won line is printed before any line of the screens that follow the level.
    MetaReport(std::ostream& out, PlayReport& report) : out_(out), report_(report) {}

    // After each frame.
    void Frame();

private:
    void VipOffer();
    void Gift();
    void ToolPanel();

    std::ostream& out_;
    PlayReport& report_;
    bool vipShown_ = false;
    std::string vipTitle_;
    int vipBefore_ = 0;
    int vipCounter_ = 0;
    bool vipAnswered_ = true;
    bool giftShown_ = false;
    int giftLevel_ = 0;
    int giftCharacter_ = 0;
    int lastCharacter_ = -1;
    bool toolShown_ = false;
    std::string toolLine_;
};

} // namespace app
