/*
 * Global screen values start as a 1080 by 1920 portrait display whose safe area covers it fully,
 * and Reset restores the same set.
 */
#include "platform/engine/Screen.h"

namespace platform {

int Screen::width = 1080;
int Screen::height = 1920;
float Screen::dpi = 420;
Rect Screen::safeArea{0, 0, 1080, 1920};
ScreenOrientation Screen::orientation = ScreenOrientation::Portrait;

void Screen::Reset() {
    width = 1080;
    height = 1920;
    dpi = 420;
    safeArea = Rect{0, 0, 1080, 1920};
    orientation = ScreenOrientation::Portrait;
}

} // namespace platform
