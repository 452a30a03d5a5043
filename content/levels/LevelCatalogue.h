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

// The level assets of content/levels/catalogue.json: the normal levels in their authored order, the VIP
// levels, and the host that serves the VIP preview pictures.
class LevelCatalogue {
public:
    std::vector<std::shared_ptr<SceneScriptable>> levels;
    std::vector<std::shared_ptr<SceneScriptable>> vipLevels;
    std::string vipPicturesHost;

    // The catalogue under the content folder. Throws CatalogueError naming the file and the field; every
    // level's prefab must be registered (platform::Prefab::Register).
    static LevelCatalogue Load();
    static LevelCatalogue LoadFile(const std::filesystem::path& file);
    static inline const std::string ResourceName = "catalogue";
};

} // namespace content
