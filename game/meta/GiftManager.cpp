/*
 * Works out how full the gift box was before this level and how full it is now, then animates the
 * fill and its percentage between the two. The gift levels come either from a sorted list or from
 * a fixed interval. CheckGift first lets SetGiftUI choose the fill image, then sets the start and
 * end amounts that RunFill reads. When the end amount is exactly 1, the finished animation flags
 * the gift in the UI manager.
 */
#include "game/meta/GiftManager.h"

#include <algorithm>
#include <cmath>

#include "framework/settings/ZorvFrameworkSettings.h"
#include "game/flow/CommaList.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/services/GameSettings.h"
#include "game/services/PrefManager.h"
#include "game/ui/UIMANAGER_G.h"
#include "game/ui/WinPanelScript.h"
#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

using KUVO::PrefManager;

platform::Ref<GiftManager> GiftManager::_instance;

namespace {
// The initializer registers a shutdown step, so the static reference is dropped when the engine
// stops.
const bool resetRegistered = (platform::Engine::OnShutdown([] { GiftManager::_instance = nullptr; }), true);

float Fraction(float value) {
    return value - std::floor(value);
}
} // namespace

void GiftManager::Awake() {
    _instance = this;
}

void GiftManager::Start() {
    if (!isUnlockedPanel && giftSettings == GiftSettings::SpesificLevels)
        FillTheList();
}

// An empty setting keeps the giftLevels already there. CheckGift relies on ascending order without
// duplicates: it takes the first entry not below the level, and two equal neighbours would give a
// span of 0.
void GiftManager::FillTheList() {
    _giftLevels = GameSettings::Current().GIFTWhichLevel();
    if (!_giftLevels.empty())
        giftLevels = CommaList::SortedUnique(CommaList::Parse(_giftLevels, "giftWhichLevel"));
    _giftLevels.clear();
}

// Needs both: fewer gifts already answered than there are gift levels, and `index` being one of
// those levels.
bool GiftManager::IsThereGiftAtThisIndexes(int index) const {
    return PrefManager::giftIndex() < static_cast<int>(giftLevels.size()) &&
           std::find(giftLevels.begin(), giftLevels.end(), index) != giftLevels.end();
}

void GiftManager::GiveGift() {
    UIMANAGER_G::_instance->isgiftUnlocked = true;
}

// If the outfit number is out of range or has no icon, every icon stays hidden and giftFilled
// keeps its earlier image.
void GiftManager::SetGiftUI() {
    for (auto& icon : giftUIchar)
        if (icon)
            icon->SetActive(false);
    int outfit = KUVO_SceneManager::_instance->GetMyCharacterIndexforGift();
    if (outfit < 0 || static_cast<std::size_t>(outfit) >= giftUIchar.size() || !giftUIchar[outfit])
        return;
    auto& icon = giftUIchar[static_cast<std::size_t>(outfit)];
    icon->SetActive(true);
    if (icon->transform()->childCount() > 0)
        giftFilled = icon->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
}

void GiftManager::CheckGift() {
    SetGiftUI();
    int level = PrefManager::gameLevel();
    currentLevel = level - 1;
    if (giftSettings == GiftSettings::SpesificLevels) {
        // No entry at or above the level means no gift is left to fill toward, so the gift panel
        // is closed.
        auto next = std::find_if(giftLevels.begin(), giftLevels.end(), [level](int g) { return g >= level; });
        if (next == giftLevels.end()) {
            if (auto ui = UIMANAGER_G::_instance; ui && ui->WinPanel)
                if (auto panel = ui->WinPanel->GetComponent<WinPanelScript>())
                    panel->CloseGiftPanel();
            return;
        }
        float g = static_cast<float>(*next);
        prevIndex = next == giftLevels.begin() ? 0.0f : static_cast<float>(*(next - 1));
        NextIndex = g;
        float span = g - prevIndex;
        increasedFillAmounthValue = 100.0f / span;
        // With gift levels 3 and 7 at level 5 the span is 4: the bar starts at (5 - 1 - 3) / 4 =
        // 0.25 and ends at (5 - 3) / 4 = 0.5.
        prevFillAmounth = (static_cast<float>(level) - 1 - prevIndex) / span;
        fillAmounth = level == *next ? 1.0f : (static_cast<float>(level) - prevIndex) / span;
        if (giftFilled)
            giftFilled->SetFillAmount(prevFillAmounth);
        // On a special level the bar shows its earlier amount, without animation or gift.
        if (KUVO_SceneManager::_instance->isOnSpecialLevel)
            return;
        RunFill();
        return;
    }
    int x = GiveGiftEveryXLevel;
    if (x == 0)
        return;
    fillAmounth = Fraction(static_cast<float>(level) / static_cast<float>(x));
    platform::Log::Info(platform::FormatFloat(fillAmounth) + " -- " + platform::FormatFloat(prevFillAmounth) + " -- ");
    if (currentLevel > 0)
        prevFillAmounth = Fraction(static_cast<float>(currentLevel) / static_cast<float>(x));
    // A level that is a multiple of x has fraction 0, though the box is full. At level 10 with x =
    // 5 the bar starts at 9 / 5, fraction 0.8, and this sets the end to 1.
    if (currentLevel != 0 && (currentLevel + 1) % x == 0) {
        platform::Log::Info("BURAYA GIRDI GIft fill amounth");
        fillAmounth = 1;
    }
    if (giftFilled)
        giftFilled->SetFillAmount(prevFillAmounth);
    RunFill();
}

// The tween works on local copies, and its getter and setter share one heap value that outlives
// this call. The percentage rounds up, so 0.401 shows as 41.
void GiftManager::RunFill() {
    float target = fillAmounth;
    auto image = giftFilled;
    auto text = giftPercentText;
    float start = prevFillAmounth;
    auto fill = std::make_shared<float>(start);
    platform::Tweens::To<float>([fill] { return *fill; },
                                [fill, image, text](float v) {
                                    *fill = v;
                                    if (image)
                                        image->SetFillAmount(v);
                                    if (text)
                                        text->text = std::to_string(static_cast<int>(std::ceil(v * 100))) + " %";
                                },
                                target, 0.5f)
        .SetTarget(this)
        .OnComplete([this, target] {
            // Exact comparison works because `target` is the amount set in CheckGift, not the
            // tween's running value.
            if (target == 1.0f)
                GiveGift();
        });
}
