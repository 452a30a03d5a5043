/*
 * Draws the level boxes of the current section and marks the current level. CallEveryOpened moves
 * to the next section when the level has passed this one, then schedules ManualStart, which builds
 * the boxes if none are alive and schedules the colouring. The stored section and the box counts
 * of PB_Variables together decide which level the first box stands for. The index and
 * nextSpaceValue fields carry the layout from one placed box to the next.
 */
#include "game/ui/ProgressBar.h"

#include <algorithm>

#include "game/flow/KUVO_SceneManager.h"
#include "game/meta/GiftManager.h"
#include "game/services/PrefManager.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

using KUVO::PrefManager;

namespace {
// Gives null for a null pointer or a plain Transform, so callers test the result.
platform::RectTransform* Rect(platform::Transform* t) {
    return dynamic_cast<platform::RectTransform*>(t);
}
} // namespace

int ProgressBar::Section() const {
    // Must come before the clamp, whose upper bound would be -1, below its lower one, for an empty
    // list.
    if (PB_Variables.empty())
        return 0;
    return std::clamp(PrefManager::progressbarLevel(), 0, static_cast<int>(PB_Variables.size()) - 1);
}

// Sums the boxes of the earlier sections: with counts 5, 6 and 8, section 2 begins at 11, so its
// first box is level 12.
int ProgressBar::FindTheLevelAtTheBoxBegin() {
    int begin = 0;
    for (int i = 0; i < Section(); ++i)
        begin += PB_Variables[static_cast<std::size_t>(i)].MaxBoxCount;
    TheLevelAtTheBoxBegin = begin;
    return begin;
}

void ProgressBar::CallEveryOpened() {
    if (PB_Variables.empty())
        return;
    // With 5 boxes from 0, level 5 still belongs to the section and level 6 moves on. One call
    // advances by one section at most.
    int begin = FindTheLevelAtTheBoxBegin();
    int section = Section();
    bool hasNext = section + 1 < static_cast<int>(PB_Variables.size());
    // The last section never moves on: its boxes stay the window, the current box clamped inside them.
    if (hasNext && begin + PB_Variables[static_cast<std::size_t>(section)].MaxBoxCount < PrefManager::gameLevel())
        BOXLEVELUP();
    else
        DelayedManualStart();
}

// Relies on the caller having checked that a next section exists. The layout fields are reset so
// that the new first box starts at x 0 again.
void ProgressBar::BOXLEVELUP() {
    PrefManager::progressbarLevel(Section() + 1);
    if (BoxsParent)
        for (int i = 0; i < BoxsParent->childCount(); ++i)
            platform::Destroy(BoxsParent->GetChild(i)->gameObject());
    nextSpaceValue = 0;
    index = -1;
    DelayedManualStart();
}

void ProgressBar::DelayedManualStart() {
    auto ui = UIMANAGER_G::_instance;
    if (ui && ui->showProgressBar)
        Invoke("ManualStart", 0.2, [this] { ManualStart(); });
}

void ProgressBar::ManualStart() {
    if (!BoxsParent)
        return;
    // Boxes from an earlier opening are reused, and then only the colouring runs again.
    if (LiveBoxes().empty()) {
        FillAll();
        SetProgressBarVariables();
    }
    FindCurrentBox();
}

// Needs at least one entry in PB_Variables, which CallEveryOpened ensures. A level with both a VIP
// offer and a gift gets the VIP box, as that test comes first.
void ProgressBar::FillAll() {
    auto manager = KUVO_SceneManager::_instance;
    auto gifts = GiftManager::_instance;
    maxBoxCount = PB_Variables[static_cast<std::size_t>(Section())].MaxBoxCount;
    int first = FindTheLevelAtTheBoxBegin();
    // Box k stands for level first + k + 1; its number n = first + k is the VIP position after which the offer
    // comes, and the gift mark stands on the level whose win panel completes the gift.
    for (int k = 0; k < maxBoxCount; ++k) {
        int n = first + k;
        if (manager && manager->IsThereSpecialLevelAtThisIndexes(n))
            PutBigBox(true);
        else if (gifts && gifts->IsThereGiftAtThisIndexes(n + 1))
            PutBigBox(false);
        else
            PutSmallBox();
    }
    // The 50 per box matches the spacing set in Place: 5 boxes give 4 * 50 + 135 = 335.
    if (transform()->childCount() > 0)
        if (auto* background = Rect(transform()->GetChild(0)))
            background->sizeDelta = {static_cast<float>((maxBoxCount - 1) * 50 + 135), 100};
    if (auto* parent = Rect(BoxsParent.Get())) {
        // Shifts the row left as it grows: 5 boxes give -105, 6 give -126.6.
        float x = maxBoxCount > 5 ? static_cast<float>(maxBoxCount) * -21.1f
                                  : static_cast<float>(maxBoxCount - 1) * -30.0f + 15.0f;
        parent->anchoredPosition = {x, 0};
    }
}

std::vector<platform::Transform*> ProgressBar::LiveBoxes() const {
    std::vector<platform::Transform*> boxes;
    if (BoxsParent)
        for (int i = 0; i < BoxsParent->childCount(); ++i)
            if (!BoxsParent->GetChild(i)->gameObject()->IsDestroyRequested())
                boxes.push_back(BoxsParent->GetChild(i));
    return boxes;
}

void ProgressBar::Place(platform::GameObject* box) {
    auto* rect = Rect(box->transform());
    if (!rect)
        return;
    // The new box is already in this list, while index still points at the one before it, or is -1
    // for the first. The boxes therefore land at 0, 50, 100 and so on.
    auto boxes = LiveBoxes();
    float x = 0;
    if (index >= 0 && static_cast<std::size_t>(index) < boxes.size())
        if (auto* previous = Rect(boxes[static_cast<std::size_t>(index)]))
            x = previous->anchoredPosition.x + nextSpaceValue;
    rect->anchoredPosition.x = x;
    nextSpaceValue = 50;
    ++index;
}

void ProgressBar::PutBigBox(bool isSpecial) {
    auto* box = platform::Instantiate(BigBoxPrefab, BoxsParent.Get());
    Place(box);
    // Child 0 is the VIP mark and child 1 the gift mark; a prefab with fewer children is left as
    // it is.
    if (box->transform()->childCount() > 1) {
        box->transform()->GetChild(0)->gameObject()->SetActive(isSpecial);
        box->transform()->GetChild(1)->gameObject()->SetActive(!isSpecial);
    }
}

void ProgressBar::PutSmallBox() {
    Place(platform::Instantiate(SmallBoxPrefab, BoxsParent.Get()));
}

void ProgressBar::SetProgressBarVariables() {
    int count = static_cast<int>(PB_Variables.size());
    if (count == 0)
        return;
    // The left end shows the current section and the right end the next. In the last section both
    // show the same, and a stored value past the end is written back: with 3 sections, 7 becomes
    // 2.
    int left = PrefManager::progressbarLevel();
    int right = left;
    if (left < count - 1)
        right = left + 1;
    else {
        PrefManager::progressbarLevel(count - 1);
        left = right = count - 1;
    }
    const auto& l = PB_Variables[static_cast<std::size_t>(left)];
    const auto& r = PB_Variables[static_cast<std::size_t>(right)];
    if (LeftText)
        LeftText->text = l.Info;
    if (LeftImage)
        LeftImage->sprite = l.Icon;
    if (RightText)
        RightText->text = r.Info;
    if (RightImage)
        RightImage->sprite = r.Icon;
}

void ProgressBar::FindCurrentBox() {
    Invoke("DelayedFind", 0.3, [this] { DelayedFind(); });
}

void ProgressBar::DelayedFind() {
    // Looked up again here, since the boxes may have changed during the delay.
    auto boxes = LiveBoxes();
    if (boxes.empty())
        return;
    // Level 8 in a section beginning at 5 gives 8 - 1 - 5 = 2, the third box. The clamp keeps
    // levels beyond the last section on its last box.
    EffectCurrentBox(
        std::clamp(PrefManager::gameLevel() - 1 - FindTheLevelAtTheBoxBegin(), 0, static_cast<int>(boxes.size()) - 1));
}

void ProgressBar::EffectCurrentBox(int current) {
    auto boxes = LiveBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto image = boxes[i]->gameObject()->GetComponent<platform::Image>();
        if (!image)
            continue;
        if (static_cast<int>(i) == current) {
            currentBox = image;
            image->color = {0, 1, 0, 1};
        } else {
            // Clears the green left from an earlier opening, as the boxes are reused.
            image->color = {1, 1, 1, 1};
        }
    }
}
