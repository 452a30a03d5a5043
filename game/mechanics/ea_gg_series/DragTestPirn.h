#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The lipstick-mix drag panel: moves its object's local x and y (z kept) inside a sphere around centerPoint's
// local position, only while the object is shown, and the main camera follows child 1 of child 0 of the object
// in x while turning toward centerPoint (an object without that child moves with the camera left alone). Press
// and release act only while `opeened`.
class DragTestPirn : public TouchLimit {
public:
    static platform::Ref<DragTestPirn> _instance;

    DragTestPirn();
    void Awake() override;
    void Update() override;

private:
    void FollowCamera() const;
};
