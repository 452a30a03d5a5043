#include "game/mechanics/shared/FingerDelta.h"

void FingerDelta::OnPointerDown(platform::PointerEventData& data) {
    firstPos = data.position;
    // A new touch is measured from where it pressed, not from where the last one was lifted.
    currentPos = oldPos = data.position;
}

void FingerDelta::OnDrag(platform::PointerEventData& data) {
    currentPos = data.position;
}

void FingerDelta::Update() {
    diff = (currentPos - oldPos) * 0.7f;
    oldPos = currentPos;
}
