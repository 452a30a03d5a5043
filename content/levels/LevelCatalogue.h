#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/SceneScriptable.h"

namespace content {

struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The level assets of content/levels/catalogue.json: the normal levels as listed (the container the remote
// `levelOrder` indexes), the order they are played in, the VIP levels in their order with the positions that
// offer them, and the host that serves the VIP preview pictures.
class LevelCatalogue {
public:
    std::vector<std::shared_ptr<SceneScriptable>> levels;
    // Titles of `levels` in playing order; levels it does not name follow it in the order they are listed.
    std::vector<std::string> order;
    std::vector<std::shared_ptr<SceneScriptable>> vipLevels;
    // After position p (the end of level p + 1) the next VIP level is offered; no more than there are VIP levels.
    std::vector<int> vipPositions;
    std::string vipPicturesHost;

    // `levels` in playing order.
    std::vector<std::shared_ptr<SceneScriptable>> PlayOrder() const;
    // `vipPositions` as the comma list the level manager reads.
    std::string VipPositionList() const;

    // The catalogue under the content folder. Throws CatalogueError naming the file and the field; every
    // level's prefab must be registered (platform::Prefab::Register).
    static LevelCatalogue Load();
    static LevelCatalogue LoadFile(const std::filesystem::path& file);
    static inline const std::string ResourceName = "catalogue";
};

} // namespace content
