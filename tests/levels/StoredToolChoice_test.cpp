/*
 * Plays each family of a table once for every stored tool choice in a fixed list, and checks that
 * the slot framed in the panel, the index held by the core and the variant the level shows all
 * agree. Families() is the shared table: a row pairs a prefab with a probe that reads the shown
 * variant from the running level, and the test parameters carry only row numbers into it. The
 * choice is written and checked before the level is made, so the panel opens on it. The panel is
 * then examined from inside the loop that waits for the win, while an AutoPlayer plays.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"
#include "game/mechanics/a_series/adm3/SceneControllerADM3.h"
#include "game/mechanics/a_series/adm3/Sponge.h"
#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"
#include "game/mechanics/e_series/compact_repair/EController.h"
#include "game/mechanics/e_series/eyeshadow_tape/EMech8Controller.h"
#include "game/mechanics/e_series/press_on_nail/YoltMech7Controller.h"
#include "game/mechanics/e_series/turn_razor_clean/YoltMek3Controller.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Easwipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Rasp_ea.h"
#include "game/meta/RW_Panel.h"
#include "game/services/PrefManager.h"
#include "game/services/ToolChoicePrefs.h"
#include "platform/render/Renderer.h"
#include "tests/game/support/LevelGame.h"

using namespace platform;

namespace {

using Objects = std::vector<Ref<GameObject>>;

// The one index among `count` for which `shown` holds; -1 for none or several.
int OnlyOne(int count, const std::function<bool(int)>& shown) {
    int found = -1;
    for (int i = 0; i < count; ++i) {
        if (!shown(i))
            continue;
        // A second hit gives -1 at once, so two variants shown together fail a comparison with a
        // slot just as none shown does.
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}
int ActiveOf(const Objects& objects) {
    return OnlyOne(static_cast<int>(objects.size()), [&](int i) { return objects[i]->activeSelf(); });
}
// Goes by the renderer's enabled flag, whatever the active flag says, so each object in the list
// must carry a Renderer.
int RenderedOf(const Objects& objects) {
    return OnlyOne(static_cast<int>(objects.size()),
                   [&](int i) { return objects[i]->GetComponent<Renderer>()->enabled(); });
}
// Looks only at the first `count` children, so children after them do not affect the answer.
int ActiveChildOf(Transform* parent, int count) {
    return OnlyOne(count, [&](int i) { return parent->GetChild(i)->gameObject()->activeSelf(); });
}

// Every family with a tool stage and which of its variants the level shows.
struct Family {
    std::string prefab;
    // Reads the live scene at each call, through a static instance or a scene search, so it is
    // called only once the level is up.
    std::function<int()> shown;
};
const std::vector<Family>& Families() {
    // Built on first use and kept from then on, so Rows(), the test body and the name function all
    // index the same order.
    static const std::vector<Family> families{
        {"ADM3",
         [] {
             auto& level = *SceneControllerADM3::scnManager;
             // There is one sponge with three possible materials, so the variant is the index of
             // the material it wears now. Two equal materials in the list would give -1.
             return OnlyOne(3, [&](int i) { return level.sponge->myMesh->material() == level.spongeMaterials[i]; });
         }},
        {"ADM5", [] { return ActiveOf(SceneManagerADM5::sceneManager5->tools); }},
        {"ADM11", [] { return ActiveOf(SceneManagerADM11::scmn11->cleanObjects); }},
        {"EMech8",
         [] { return ActiveChildOf(GameObject::FindObjectOfType<EMech8Controller>()->boya->transform(), 3); }},
        {"ECompact", [] { return RenderedOf(EController::instance->tools); }},
        {"YoltMek3", [] { return RenderedOf(GameObject::FindObjectOfType<YoltMek3Controller>()->tools); }},
        {"YoltMech7", [] { return ActiveOf(YoltMech7Controller::instance->tasinanMeshes); }},
        {"GGLipsMelt", [] { return RenderedOf(GlobalMechanicManager_GG::_instance->tools); }},
        {"EaSwipeMaze", [] { return ActiveChildOf(Easwipe::ea->Ply->transform(), 3); }},
        {"EaGlassRepair", [] { return ActiveChildOf(Eamanager::ea->Hammer.Get(), 3); }},
        {"EaEyePencil", [] { return ActiveChildOf(Eamanager_pencil::Ea->Sharpener.Get(), 3); }},
    };
    return families;
}

std::vector<std::size_t> Rows() {
    std::vector<std::size_t> rows(Families().size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return rows;
}

// A new family with a tool stage gets its row here.
TEST(StoredToolChoiceTable, HasEveryFamilyWithAToolStage) {
    testing_support::TestWorld world;
    autoplay::LevelFamilies::Register();
    for (const auto& each : autoplay::LevelFamilies::All()) {
        auto asset = game_testing::CatalogueEntry(each.prefabName);
        // Families with no catalogue entry or no tool panel need no row. The check runs from the
        // registered families to the table; a row whose prefab has no entry fails in the sweep
        // instead.
        if (!asset || asset->rwMechanic == SceneScriptable::RWPanelMechanics::NORW)
            continue;
        EXPECT_TRUE(std::any_of(Families().begin(), Families().end(), [&](const Family& row) {
            return row.prefab == each.prefabName;
        })) << each.prefabName;
    }
}

// The slot a stored choice plays as: the stored one when it is a slot, else the free slot 0.
int SlotOf(int stored) {
    // Of the swept values 0 and 2 stay as they are, while -1, 3 and 7 become 0.
    return stored >= 0 && stored <= 2 ? stored : 0;
}

class StoredToolChoice : public testing_support::WorldTest,
                         public testing::WithParamInterface<std::tuple<std::size_t, int>> {};

// A stored choice of any number opens the tool stage on its slot (or slot 0), with one warning for a number
// that is no slot; the level shows that variant, keeps it when told an index it has no variant for, and is won.
TEST_P(StoredToolChoice, PlaysAsItsSlotAndTheLevelIsWon) {
    const auto& family = Families()[std::get<0>(GetParam())];
    const int stored = std::get<1>(GetParam());
    const int slot = SlotOf(stored);
    autoplay::LevelFamilies::Register();
    auto asset = game_testing::CatalogueEntry(family.prefab);
    ASSERT_TRUE(asset);
    ASSERT_NE(asset->rwMechanic, SceneScriptable::RWPanelMechanics::NORW);
    // The choice is kept under the mechanic's name, not the prefab's. The write comes before
    // CheckStored so that the check meets this number.
    ToolChoicePrefs::LastIndex(SceneScriptable::MechanicName(asset->rwMechanic)).Write(stored);
    KUVO::PrefManager::CheckStored();
    // A stored 7 plays as slot 0, so the two differ and one warning is due; a stored 2 stays 2 and
    // none is.
    EXPECT_EQ(world->log.Count("lastIndex is"), slot == stored ? 0 : 1);

    game_testing::LevelGame game(*world, asset);
    autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
    player.Install();

    // Seen once, the frame the open panel has shown its stored slot and told the level, before any slot is tapped.
    bool seen = false;
    auto look = [&] {
        const auto& object = UIMANAGER_G::_instance->RWPanel;
        if (seen || !object || !object->activeInHierarchy())
            return;
        auto panel = object->GetComponent<RW_Panel>();
        // Below 0 means that no frame, or more than one, is lit, so the look is put off to a later
        // frame.
        if (ActiveOf(panel->activeSlotFrame) < 0)
            return;
        // Set before the checks, so a failed one is reported for a single frame and not for each
        // frame after it.
        seen = true;
        EXPECT_EQ(ActiveOf(panel->activeSlotFrame), slot) << "the panel's framed slot";
        auto& core = *KUVO_SceneManager::_instance;
        EXPECT_EQ(core.choosenRWIndex, slot);
        EXPECT_EQ(family.shown(), slot) << "the variant shown";
        for (int outside : {-1, 3, 7}) {
            core.choosenRWIndex = outside;
            core.rwIndex.Invoke();
            EXPECT_EQ(family.shown(), slot) << "told " << outside;
        }
        // The core gets its slot back, so the rest of the stage is played with the choice the
        // panel opened on.
        core.choosenRWIndex = slot;
    };
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // Looks before the win is tested, so the frame that ends the wait is examined too.
            look();
            return KUVO::PrefManager::gameLevel() == 2;
        },
        120))
        << "the level is not won";
    // Without this, a panel that never opened would let the test pass with none of the checks in
    // look() run.
    EXPECT_TRUE(seen) << "the tool panel never showed its slot";
    for (const auto& line : world->log.Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

std::string Name(const testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
    // A minus sign is not allowed in a test name, so it is spelled out: ADM3 with -1 becomes
    // ADM3_minus1.
    int stored = std::get<1>(info.param);
    return Families()[std::get<0>(info.param)].prefab + "_" + (stored < 0 ? "minus" : "") +
           std::to_string(stored < 0 ? -stored : stored);
}

INSTANTIATE_TEST_SUITE_P(Families, StoredToolChoice,
                         testing::Combine(testing::ValuesIn(Rows()), testing::Values(-1, 0, 2, 3, 7)), Name);

} // namespace
