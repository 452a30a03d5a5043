#include "content/levels/LevelCatalogue.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/data/Resources.h"
#include "platform/engine/Prefab.h"

namespace content {

namespace {

using nlohmann::json;

struct Reader {
    std::string file;

    [[noreturn]] void Fail(const std::string& field, const std::string& why) const {
        throw CatalogueError(file + ": " + field + ": " + why);
    }

    platform::RenderTextureRef Picture(const json& entry, const std::string& key, const std::string& field) const {
        if (!entry.contains(key) || entry[key].is_null())
            return nullptr;
        if (!entry[key].is_string())
            Fail(field + "." + key, "expected the name of a picture");
        auto picture = std::make_shared<platform::RenderTexture>(512, 512);
        picture->name = entry[key].get<std::string>();
        return picture;
    }

    std::shared_ptr<SceneScriptable> Level(const json& entry, const std::string& field) const {
        if (!entry.is_object())
            Fail(field, "expected an object");
        auto level = std::make_shared<SceneScriptable>();
        try {
            level->sceneInfo = entry.at("sceneInfo").get<std::string>();
            level->stagesCount = entry.at("stagesCount").get<int>();
            level->levelimageIndex = entry.value("levelimageIndex", 0);
            auto mechanic = entry.value("rwMechanic", std::string("NORW"));
            auto parsed = SceneScriptable::MechanicFromName(mechanic);
            if (!parsed)
                Fail(field + ".rwMechanic", "unknown tool family \"" + mechanic + "\"");
            level->rwMechanic = *parsed;
            auto prefab = entry.at("ScenePrefab").get<std::string>();
            const auto* registered = platform::Prefab::Find(prefab);
            if (!registered)
                Fail(field + ".ScenePrefab", "no level builder is registered as \"" + prefab + "\"");
            level->ScenePrefab = *registered;
        } catch (const json::exception& e) {
            Fail(field, e.what());
        }
        if (level->stagesCount < 1)
            Fail(field + ".stagesCount", "a level has at least one stage");
        level->before = Picture(entry, "before", field);
        level->after = Picture(entry, "after", field);
        level->tool1 = Picture(entry, "tool1", field);
        level->tool2 = Picture(entry, "tool2", field);
        level->tool3 = Picture(entry, "tool3", field);
        return level;
    }

    std::vector<std::shared_ptr<SceneScriptable>> List(const json& root, const std::string& key) const {
        std::vector<std::shared_ptr<SceneScriptable>> out;
        if (!root.contains(key))
            return out;
        if (!root[key].is_array())
            Fail(key, "expected an array");
        for (std::size_t i = 0; i < root[key].size(); ++i)
            out.push_back(Level(root[key][i], key + "[" + std::to_string(i) + "]"));
        return out;
    }
};

} // namespace

LevelCatalogue LevelCatalogue::Load() {
    auto file = platform::Resources::Find(ResourceName, ".json");
    if (file.empty())
        throw CatalogueError(ResourceName + ".json: not found under " + platform::Resources::Root().string());
    return LoadFile(file);
}

LevelCatalogue LevelCatalogue::LoadFile(const std::filesystem::path& file) {
    Reader reader{file.string()};
    std::ifstream in(file);
    if (!in)
        throw CatalogueError(file.string() + ": cannot be read");
    json root;
    try {
        root = json::parse(in);
    } catch (const json::exception& e) {
        throw CatalogueError(file.string() + ": " + e.what());
    }
    if (!root.is_object())
        reader.Fail("(root)", "expected an object");
    LevelCatalogue catalogue;
    catalogue.levels = reader.List(root, "levels");
    catalogue.vipLevels = reader.List(root, "vipLevels");
    catalogue.vipPicturesHost = root.value("vipPicturesHost", std::string());
    return catalogue;
}

} // namespace content
