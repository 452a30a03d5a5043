#include "autoplay/PlayArea.h"

#include <algorithm>
#include <optional>

#include "autoplay/Sight.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"

namespace autoplay {

using namespace platform;

namespace {

// The screen rectangle of a UI element (overlay canvases lie in screen pixels), grown by the margin.
std::optional<Rect> Bounds(const Ref<GameObject>& element) {
    auto* rect = element ? element->transform()->AsRect() : nullptr;
    if (!rect)
        return std::nullopt;
    auto corners = rect->GetWorldCorners();
    float margin = Sight::Pixels(PlayArea::Margin);
    float x0 = corners[0].x, y0 = corners[0].y, x1 = corners[0].x, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    return Rect{x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

// The top of the bottom band: the tool panel's top edge, shown or not, since it opens under a held finger.
float BandTop() {
    auto ui = UIMANAGER_G::_instance;
    auto panel = ui ? Bounds(ui->RWPanel) : std::nullopt;
    return panel ? panel->yMax() : 0;
}

std::optional<Rect> SettingsButton() {
    auto ui = UIMANAGER_G::_instance;
    return ui ? Bounds(ui->_settingsUI) : std::nullopt;
}

} // namespace

bool PlayArea::Free(Vector2 p) {
    if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(Screen::width) || p.y >= static_cast<float>(Screen::height))
        return false;
    if (p.y < BandTop())
        return false;
    auto settings = SettingsButton();
    return !(settings && settings->Contains(p));
}

Vector2 PlayArea::Nearest(Vector2 p) {
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    p.x = std::clamp(p.x, 1.0f, w - 1);
    p.y = std::clamp(p.y, std::max(1.0f, BandTop()), h - 1);
    if (auto settings = SettingsButton(); settings && settings->Contains(p))
        p.y = settings->yMin() - 1;
    return p;
}

} // namespace autoplay
