/*
 * Puts the character at the outer point's local position, then half a second later at the inner
 * one's.
 */
#include "game/meta/GiftSettings.h"

void GiftSettings::SetChars() {
    GoOutCamPos();
    Invoke("GoInCamPos", 0.5, [this] { GoInCamPos(); });
}

void GiftSettings::GoOutCamPos() {
    if (_character && outCamPos)
        _character->SetLocalPosition(outCamPos->localPosition());
}

void GiftSettings::GoInCamPos() {
    if (_character && inCamPos)
        _character->SetLocalPosition(inCamPos->localPosition());
}
