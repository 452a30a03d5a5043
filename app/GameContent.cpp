#include "app/GameContent.h"

#include <iostream>

#include "autoplay/LevelFamilies.h"
#include "content/levels/LevelCatalogue.h"
#include "content/scenes/GameScene.h"

namespace app {

int GameContent::Register() {
    // The level families' builders and players, before the catalogue names their prefabs.
    autoplay::LevelFamilies::Register();
    content::LevelCatalogue catalogue;
    try {
        catalogue = content::LevelCatalogue::Load();
    } catch (const content::CatalogueError& e) {
        std::cerr << "beautycare: " << e.what() << "\n";
        return 1;
    }
    noLevels_ = catalogue.levels.empty();
    content::RegisterGameScene(std::move(catalogue));
    return 0;
}

} // namespace app
