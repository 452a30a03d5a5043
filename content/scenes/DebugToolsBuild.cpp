/*
 * Adds two separate tester tools to the game canvas: a level-select panel run by DebuggerManager
 * and a colour picker window run by the scene manager. Both are built hidden; the corner icon and
 * the CLOSE button call the same toggle for the panel, while the picker window is handed to the
 * manager closed. Callbacks hold Refs to the components, and the built objects are stored in
 * component fields once they exist.
 */
#include "content/scenes/DebugToolsBuild.h"

#include "content/scenes/SceneWidgets.h"
#include "game/debug/ColorPickerUI.h"
#include "game/debug/DebuggerManager.h"
#include "game/debug/MaterialPickerScript.h"
#include "game/flow/KUVO_SceneManager.h"
#include "platform/debugpanel/ColorPicker.h"
#include "platform/ui/Slider.h"

using namespace platform;
using namespace content::ui;
using namespace content::widgets;

namespace content {

namespace {

// Makes seven full rows of five. An eighth row would reach down to y -710 in the panel and run
// into the bottom buttons, whose top edge is at -690.
constexpr int kLevelButtons = 35;

void BuildLevelSelect(Transform* canvas) {
    // The component sits on its own object beside the panel, so hiding the panel does not switch
    // the debugger off as well.
    auto* host = Panel("DebuggerManager", canvas, {0, 0});
    auto* debugger = host->AddComponent<DebuggerManager>();
    Ref<DebuggerManager> dm(debugger);

    auto* panel = FullScreen("LevelSelectPanel", canvas);
    Picture(panel, {0, 0, 0, 0.85f});
    auto* levels = Panel("Levels", panel->transform(), {1000, 1400}, {0, 100});
    for (int i = 0; i < kLevelButtons; ++i) {
        // The remainder picks the column and the whole division picks the row. For i = 7 that is
        // column 2 and row 1, so Level8 lands at x 0, y 410.
        float x = static_cast<float>(i % 5) * 190.0f - 380.0f;
        float y = 600.0f - static_cast<float>(i / 5) * 190.0f;
        auto* button = Panel("Level" + std::to_string(i + 1), levels->transform(), {160, 160}, {x, y});
        button->AddComponent<Image>()->color = {0.9f, 0.9f, 0.9f, 1};
        button->AddComponent<Button>();
        Label("Text", button->transform(), {160, 160}, {0, 0}, "", 56);
    }
    MakeButton("GoldButton", panel->transform(), {300, 120}, {-330, -750}, "+500", {1, 0.84f, 0, 1},
               [dm] { dm->GetGold(); });
    MakeButton("ClearButton", panel->transform(), {300, 120}, {0, -750}, "CLEAR", {0.9f, 0.4f, 0.4f, 1},
               [dm] { dm->ClearSaves(); });
    MakeButton("CloseButton", panel->transform(), {300, 120}, {330, -750}, "CLOSE", {0.8f, 0.8f, 0.8f, 1},
               [dm] { dm->OpenClosePanel(); });
    // The icon is a child of the canvas, not of this panel, so it stays on screen to open the
    // panel again.
    panel->SetActive(false);

    // Small and in a corner nothing else uses.
    auto* icon = MakeButton("DebugIcon", canvas, {80, 80}, {-480, 740}, "", {0.5f, 0.5f, 0.5f, 0.3f},
                            [dm] { dm->OpenClosePanel(); });
    debugger->LevelsParent = levels->transform();
    debugger->settingIcon = icon->GetComponent<Image>();
    debugger->panel = panel;
}

void BuildColorPicker(KUVO_SceneManager& manager, Transform* canvas,
                      std::vector<MaterialPickerScript::MyMaterialSettings> entries) {
    auto* window = Panel("ColorPickerUI", canvas, {700, 700}, {0, 200});
    Picture(window, {0.15f, 0.15f, 0.15f, 0.95f})->raycastTarget = true;
    auto* dragger = window->AddComponent<ColorPickerUI>();
    auto* picker = Panel("ColorPicker", window->transform(), {500, 400}, {0, 60})->AddComponent<ColorPicker>();
    Ref<KUVO_SceneManager> managerRef(&manager);
    picker->onColorChanged.Add([managerRef](Color c) { managerRef->ColorChangedEventHandler(c); });

    auto* sliderObject = Panel("IndexSlider", window->transform(), {500, 50}, {0, -200});
    Picture(sliderObject, {0.4f, 0.4f, 0.4f, 1})->raycastTarget = true;
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->wholeNumbers = true;
    // With a maximum of 0 the slider has a single position until other code raises the limit.
    slider->maxValue = 0;
    Ref<ColorPickerUI> draggerRef(dragger);
    // Subscribed after the range is set, so the setup above cannot trigger the handler. The new
    // value is dropped here; the handler can read it through IndexSlider.
    slider->onValueChanged.Add([draggerRef](float) { draggerRef->OnSliderValueChanged(); });
    dragger->IndexSlider = slider;

    auto* name = Label("MaterialName", window->transform(), {500, 60}, {0, 300}, "", 40);
    auto* index = Label("IndexText", window->transform(), {300, 50}, {0, -270}, "Index : 0", 32);
    MakeButton("Previous", window->transform(), {100, 80}, {-300, -200}, "<", {0.8f, 0.8f, 0.8f, 1},
               [managerRef] { managerRef->PreviousMaterialIndex(); });
    MakeButton("Next", window->transform(), {100, 80}, {300, -200}, ">", {0.8f, 0.8f, 0.8f, 1},
               [managerRef] { managerRef->NextMaterialIndex(); });
    // Covers the wheel while the chosen material's object is not on screen.
    auto* block = Panel("Block", window->transform(), {500, 400}, {0, 60});
    // It has the picker's size and position and is added later, so it lies on top and takes the
    // touches the wheel would otherwise get.
    Picture(block, {0, 0, 0, 0.6f})->raycastTarget = true;
    window->SetActive(false);

    // Placed on the canvas instead of in the window, so the material list stays active while the
    // window is hidden.
    auto* materials = GameObject::Create("MaterialPickerScript", canvas)->AddComponent<MaterialPickerScript>();
    materials->_mymaterialsettings = std::move(entries);
    manager.matpickerscript = materials;
    manager._colorPicker = picker;
    manager.ColorPickerUI = window;
    manager._clrpickui = dragger;
    manager.materialNameText = name;
    manager.IndexText = index;
    manager.blockMatPickerObject = block;
}

} // namespace

void BuildDebugTools(KUVO_SceneManager& manager, Transform* canvas,
                     std::vector<MaterialPickerScript::MyMaterialSettings> materials) {
    BuildLevelSelect(canvas);
    BuildColorPicker(manager, canvas, std::move(materials));
}

} // namespace content
