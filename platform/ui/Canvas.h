#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/RectTransform.h"

namespace platform {

// A screen-space overlay: a root canvas covers the screen, its units are screen pixels over the scale factor
// (from a CanvasScaler on the same object), and it is the root of UI hit-testing. Canvases with a higher
// sortingOrder are drawn, and hit, above lower ones; a nested canvas takes its own order when overrideSorting.
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;
    bool overrideSorting = false;

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Enabled root canvases on active objects, lowest sorting order first (creation order among equals).
    static std::vector<Canvas*> RootCanvases();
    // Places every root canvas on the screen and syncs the layout of the rectangles below it.
    static void SyncAll();

private:
    // The screen rectangle a root canvas drives onto its own transform.
    void PlaceOnScreen();
};

} // namespace platform
