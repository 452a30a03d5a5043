/*
 * Chooses between a hold and a wipe from the level's stage flags, building each gesture once and
 * then stepping it on later frames while busy_ is set.
 */
#include "autoplay/EyePencilPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/Eatouch_new.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Pentipcontroller_ea.h"

using namespace platform;

namespace autoplay {

void EyePencilPlayer::Step(Finger& finger) {
    auto level = Eamanager_pencil::Ea;
    if (!level || !level->isActiveAndEnabled())
        return;
    // Stage1 wins over Stage2, which counts only while Touchv2 is enabled; with 0 neither gesture
    // below runs.
    int step = level->Stage1 ? 1 : level->Stage2 && level->Touchv2->enabled() ? 2 : 0;
    if (again_.Step(finger, step))
        return;
    if (step == 1) {
        if (!busy_) {
            Ref<Eamanager_pencil> held = level;
            hold_ = Hold(Sight::At(0.5f, 0.6f), [held] { return !held || !held->Stage1; });
            busy_ = true;
        }
        hold_.Step(finger);
    } else if (step == 2) {
        if (!busy_) {
            std::vector<Ref<GameObject>> segments;
            for (int i = 0; i < level->Fakeeyesright->transform()->childCount(); ++i)
                segments.emplace_back(level->Fakeeyesright->transform()->GetChild(i)->gameObject());
            Ref<Transform> tip = level->Pentip->transform();
            wipe_ = Wipe([tip] { return tip->position(); }, [tip] { return tip->position(); }, std::move(segments));
            busy_ = true;
        }
        // A finished wipe clears busy_, so the next frame collects the segments afresh if the
        // stage still lasts.
        if (!wipe_.Step(finger))
            busy_ = false;
    }
}

} // namespace autoplay
