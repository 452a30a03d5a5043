// The level families: one row each (prefab name, builder, player), with the two includes it needs. New rows go
// anywhere; the file merges line by line (.gitattributes), so families added in parallel never conflict.
#include "autoplay/ADM10Player.h"
#include "autoplay/ADM11Player.h"
#include "autoplay/ADM12Player.h"
#include "autoplay/ADM1Player.h"
#include "autoplay/ADM3Player.h"
#include "autoplay/ADM4Player.h"
#include "autoplay/ADM5Player.h"
#include "autoplay/ADM6Player.h"
#include "autoplay/ADM7Player.h"
#include "autoplay/ADM8Player.h"
#include "autoplay/AMech2Player.h"
#include "autoplay/BagPackingPlayer.h"
#include "autoplay/CandyPlayer.h"
#include "autoplay/ColourBoxPlayer.h"
#include "autoplay/E10Player.h"
#include "autoplay/ECompactPlayer.h"
#include "autoplay/EMech4Player.h"
#include "autoplay/EMech5Player.h"
#include "autoplay/EMech8Player.h"
#include "autoplay/EyePencilPlayer.h"
#include "autoplay/GGGarbagePlayer.h"
#include "autoplay/GGKartPlayer.h"
#include "autoplay/GGLipsMeltPlayer.h"
#include "autoplay/GGLipsMixPlayer.h"
#include "autoplay/GlassRepairPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "autoplay/PairBagsPlayer.h"
#include "autoplay/SwipeMazePlayer.h"
#include "autoplay/YoltMech2Player.h"
#include "autoplay/YoltMech7Player.h"
#include "autoplay/YoltMech9Player.h"
#include "autoplay/YoltMek3Player.h"
#include "content/levels/adm1.h"
#include "content/levels/adm10.h"
#include "content/levels/adm11.h"
#include "content/levels/adm12.h"
#include "content/levels/adm3.h"
#include "content/levels/adm4.h"
#include "content/levels/adm5.h"
#include "content/levels/adm6.h"
#include "content/levels/adm7.h"
#include "content/levels/adm8.h"
#include "content/levels/amech2.h"
#include "content/levels/bag_packing.h"
#include "content/levels/candy.h"
#include "content/levels/colour_box.h"
#include "content/levels/e10.h"
#include "content/levels/ecompact.h"
#include "content/levels/emech4.h"
#include "content/levels/emech5.h"
#include "content/levels/emech8.h"
#include "content/levels/eye_pencil.h"
#include "content/levels/gggarbage.h"
#include "content/levels/ggkart.h"
#include "content/levels/gglipsmelt.h"
#include "content/levels/gglipsmix.h"
#include "content/levels/glass_repair.h"
#include "content/levels/pair_bags.h"
#include "content/levels/swipe_maze.h"
#include "content/levels/yoltmech2.h"
#include "content/levels/yoltmech7.h"
#include "content/levels/yoltmech9.h"
#include "content/levels/yoltmek3.h"

namespace autoplay {

// Gives the table that Find scans and Register walks. A row fills LevelFamily by position: prefab
// name, builder, player maker, stage count, so the order of the values must follow the order of
// the fields. MakePlayer<X> is stored as a plain function pointer and not called here: the table
// holds no players, and a new one is made whenever the pointer is called. The player class must
// derive from LevelPlayer and have a default constructor, or its row does not compile.
const std::vector<LevelFamily>& LevelFamilies::All() {
    // Built once, at the first call, and const from then on, so the rows do not move and pointers
    // to them stay good. Prefab names must be unique: for two rows with one name, Find would
    // return the first, while LevelPlayers::Register would keep the player of the last. A player
    // may serve several rows: the ADM8 lens and lash rows have their own names and builders but
    // share ADM8Player, with 3 stages each. The last number must agree with the catalogue: the
    // ADM1 row says 5, so an entry for that prefab with a stagesCount of 4 is refused.
    static const std::vector<LevelFamily> families = {
        {content::ADM1PrefabName, content::BuildADM1, MakePlayer<ADM1Player>, 5},
        {content::ADM4PrefabName, content::BuildADM4, MakePlayer<ADM4Player>, 1},
        {content::ADM5PrefabName, content::BuildADM5, MakePlayer<ADM5Player>, 1},
        {content::ADM6PrefabName, content::BuildADM6, MakePlayer<ADM6Player>, 1},
        {content::ADM3PrefabName, content::BuildADM3, MakePlayer<ADM3Player>, 2},
        {content::ADM7PrefabName, content::BuildADM7, MakePlayer<ADM7Player>, 2},
        {content::ADM10PrefabName, content::BuildADM10, MakePlayer<ADM10Player>, 3},
        {content::ADM8LensPrefabName, content::BuildADM8Lens, MakePlayer<ADM8Player>, 3},
        {content::ADM8LashPrefabName, content::BuildADM8Lash, MakePlayer<ADM8Player>, 3},
        {content::AMech2PrefabName, content::BuildAMech2, MakePlayer<AMech2Player>, 4},
        {content::ADM11PrefabName, content::BuildADM11, MakePlayer<ADM11Player>, 2},
        {content::ADM12PrefabName, content::BuildADM12, MakePlayer<ADM12Player>, 3},
        {content::EMech8PrefabName, content::BuildEMech8, MakePlayer<EMech8Player>, 2},
        {content::YoltMech2PrefabName, content::BuildYoltMech2, MakePlayer<YoltMech2Player>, 2},
        {content::E10PrefabName, content::BuildE10, MakePlayer<E10Player>, 2},
        {content::ECompactPrefabName, content::BuildECompact, MakePlayer<ECompactPlayer>, 3},
        {content::YoltMech7PrefabName, content::BuildYoltMech7, MakePlayer<YoltMech7Player>, 4},
        {content::YoltMech9PrefabName, content::BuildYoltMech9, MakePlayer<YoltMech9Player>, 3},
        {content::GGKartPrefabName, content::BuildGGKart, MakePlayer<GGKartPlayer>, 2},
        {content::EMech4PrefabName, content::BuildEMech4, MakePlayer<EMech4Player>, 2},
        {content::GGGarbagePrefabName, content::BuildGGGarbage, MakePlayer<GGGarbagePlayer>, 1},
        {content::YoltMek3PrefabName, content::BuildYoltMek3, MakePlayer<YoltMek3Player>, 3},
        {content::GGLipsMeltPrefabName, content::BuildGGLipsMelt, MakePlayer<GGLipsMeltPlayer>, 4},
        {content::GGLipsMixPrefabName, content::BuildGGLipsMix, MakePlayer<GGLipsMixPlayer>, 3},
        {content::EMech5PrefabName, content::BuildEMech5, MakePlayer<EMech5Player>, 1},
        {content::SwipeMazePrefabName, content::BuildSwipeMaze, MakePlayer<SwipeMazePlayer>, 1},
        {content::GlassRepairPrefabName, content::BuildGlassRepair, MakePlayer<GlassRepairPlayer>, 4},
        {content::ColourBoxPrefabName, content::BuildColourBox, MakePlayer<ColourBoxPlayer>, 1},
        {content::CandyPrefabName, content::BuildCandy, MakePlayer<CandyPlayer>, 2},
        {content::PairBagsPrefabName, content::BuildPairBags, MakePlayer<PairBagsPlayer>, 1},
        {content::BagPackingPrefabName, content::BuildBagPacking, MakePlayer<BagPackingPlayer>, 1},
        {content::EyePencilPrefabName, content::BuildEyePencil, MakePlayer<EyePencilPlayer>, 2},
    };
    // Must stay a reference to the static table. Find keeps the address of a row after its loop
    // ends; with a vector returned by value that row would be destroyed with the temporary, and
    // the caller would get a dangling pointer.
    return families;
}

} // namespace autoplay
