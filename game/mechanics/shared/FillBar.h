#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/Image.h"

// A progress bar of a level's interface: the fill eases toward the value its level gives every frame, and the
// bar is shown and hidden through its images.
class FillBar : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Image> fillImage;
    platform::Ref<platform::Image> fillImageBg;

    // Eases the fill toward `deger` (0 to 1); a single call covers part of the way.
    void FillImage(float deger);
    // Shows the bar at 0.
    void OpoenFillImage();
    // Hides the bar; the fill keeps its value.
    void CloseFillImage();

private:
    void ShowImages(bool shown);
};
