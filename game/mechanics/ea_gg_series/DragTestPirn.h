#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The lipstick-mix drag panel: moves its object's local x and y (z kept) inside a sphere around centerPoint's
// local position, only while the object is shown, and the main camera follows child 1 of child 0 of the object
// in x while turning toward centerPoint (an object without that child moves with the camera left alone). Press
// and release act only while `opeened`.
class DragTestPirn : public TouchLimit {
public:
    static platform::Ref<DragTestPirn> _instance;

    // Run time, listed with the panel's fields; no step uses them.
    platform::Vector3 finalPos{0, 0, 0};
    platform::Quaternion finalRot{1, 0, 0, 0};

    DragTestPirn();
    void Awake() override;
    void Update() override;

private:
    void FollowCamera() const;
};
