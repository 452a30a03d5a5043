/*
 * Renders the cube map every frame, even when there is no material to show it.
 */
#include "game/mechanics/e_series/compact_repair/sa.h"

#include "platform/base/Log.h"

void sa::Start() {
    if (!curmat)
        platform::Log::Info("cw");
}

void sa::Update() {
    cam->RenderToCubemap(cubeMap);
    if (curmat)
        curmat->SetTexture("_Cubemap", cubeMap);
}
