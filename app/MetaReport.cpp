/*
 * Turns what the meta panels show on screen into report lines, without any call from the panels
 * themselves. Frame looks at each panel once per frame and compares it with the flag kept from the
 * frame before. When a panel opens, the values that its answer may change are saved; the line is
 * written when the panel closes or, for the VIP offer, as soon as the answer shows.
 */
#include "app/MetaReport.h"

#include "app/PlayReport.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/meta/RW_Panel.h"
#include "game/services/PrefManager.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/base/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace app {

namespace {
// A missing object counts as hidden, and so does one whose parent is inactive.
bool Shown(const platform::Ref<platform::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The outfit of the last gift taken, or -1 before any.
int LastCharacter() {
    // Asking for the key first keeps "no gift yet" apart from character 0, so a first gift of
    // character 0 still shows as a change from -1 to 0.
    return platform::PlayerPrefs::HasKey(KUVO::PrefManager::_lastopenedcharindex)
               ? KUVO::PrefManager::lastOpenedCharIndex()
               : -1;
}

const char* Slot(int index) {
    switch (index) {
    case 0:
        return "slot 0 (free)";
    case 1:
        return "slot 1 (bought)";
    case 2:
        return "slot 2 (video)";
    default:
        return "no slot";
    }
}
} // namespace

void MetaReport::Frame() {
    // The three methods below use both instances without testing them again.
    if (!KUVO_SceneManager::_instance || !UIMANAGER_G::_instance)
        return;
    VipOffer();
    Gift();
    ToolPanel();
}

void MetaReport::VipOffer() {
    auto manager = KUVO_SceneManager::_instance;
    bool shown = Shown(UIMANAGER_G::_instance->SpecialLevelOrderPanel);
    if (shown && !vipShown_) {
        vipTitle_ = manager->GetSpecialLevelInfo();
        vipBefore_ = KUVO::PrefManager::gameLevel();
        vipCounter_ = KUVO::PrefManager::SpecialSceneLevel();
        vipAnswered_ = false;
    }
    // The answer starts the next level before the panel closes: it shows in the VIP state at once.
    bool answered = manager->isOnSpecialLevel || KUVO::PrefManager::SpecialSceneLevel() != vipCounter_;
    // vipShown_ is still last frame's state here, so an offer is never judged in the frame it
    // opens. vipAnswered_ keeps it to one line per offer. A panel that closes with nothing changed
    // counts as refused.
    if (vipShown_ && !vipAnswered_ && (answered || !shown)) {
        vipAnswered_ = true;
        report_.CountWin();
        out_ << "VIP offer \"" << vipTitle_ << "\" before level " << vipBefore_ << ": "
             << (manager->isOnSpecialLevel ? "taken" : "refused") << " at " << PlayReport::Seconds(platform::Time::time)
             << " s\n";
    }
    vipShown_ = shown;
}

void MetaReport::Gift() {
    auto manager = KUVO_SceneManager::_instance;
    bool shown = Shown(UIMANAGER_G::_instance->giftUnlockedPanel);
    if (shown && !giftShown_) {
        giftLevel_ = KUVO::PrefManager::gameLevel();
        giftCharacter_ = manager->GetMyCharacterIndexforGift();
        lastCharacter_ = LastCharacter();
    }
    // The outcome is read from the store: a last character of 3 before and 4 after means taken, 3
    // and 3 means refused.
    if (!shown && giftShown_) {
        report_.CountWin();
        out_ << "gift after level " << giftLevel_ << ": character " << giftCharacter_ << " "
             << (LastCharacter() != lastCharacter_ ? "taken" : "refused") << " at "
             << PlayReport::Seconds(platform::Time::time) << " s\n";
    }
    giftShown_ = shown;
}

void MetaReport::ToolPanel() {
    auto manager = KUVO_SceneManager::_instance;
    const auto& object = UIMANAGER_G::_instance->RWPanel;
    bool shown = Shown(object);
    if (shown && !toolShown_) {
        // The text is put together while the panel is open; closing adds only the slot and the
        // time.
        toolLine_ = "tool panel of level " + KUVO::PrefManager::GetCurrentLevelForAnalytics() + ": family ";
        auto panel = object->GetComponent<RW_Panel>();
        // Without the component the line is still written, with "?" as the family and no pictures.
        toolLine_ += panel ? panel->prefkey : std::string("?");
        toolLine_ += ", pictures";
        if (panel)
            for (const auto& picture : panel->renderTextures_)
                toolLine_ += " " + (picture ? picture->name : std::string("(none)"));
    }
    if (!shown && toolShown_)
        out_ << toolLine_ << "; closed on " << Slot(manager->choosenRWIndex) << " at "
             << PlayReport::Seconds(platform::Time::time) << " s\n";
    toolShown_ = shown;
}

} // namespace app
