/*
 * Turns the catalogue's JSON into level assets, and refuses the whole file at the first entry that
 * breaks a rule. Load finds the file and passes it to LoadFile, which parses it and lets a Reader
 * check and convert each section. The level lists are read before the order and the VIP positions,
 * because those two are checked against them. Prefabs and stage counts must already be registered
 * when loading starts, since each level is matched against both. PlayOrder and VipPositionList
 * then derive their results from the loaded fields on every call.
 */
#include "content/levels/LevelCatalogue.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "content/levels/LevelStages.h"
#include "platform/data/Resources.h"
#include "platform/engine/Prefab.h"

namespace content {

namespace {

using nlohmann::json;

// Holds the file name so that every error can name its source. The methods pass a field path down
// as they descend, so a bad value is reported as, for example, "levels[3].stagesCount".
struct Reader {
    std::string file;

    // Does not return, so callers carry on after a check as if the value were valid.
    [[noreturn]] void Fail(const std::string& field, const std::string& why) const {
        throw CatalogueError(file + ": " + field + ": " + why);
    }

    // Yields an empty 512 by 512 texture that carries only the picture's name; no image is read
    // here. An absent or null member gives a null reference, while any other value that is not a
    // text is an error.
    platform::RenderTextureRef Picture(const json& entry, const std::string& key, const std::string& field) const {
        if (!entry.contains(key) || entry[key].is_null())
            return nullptr;
        if (!entry[key].is_string())
            Fail(field + "." + key, "expected the name of a picture");
        auto picture = std::make_shared<platform::RenderTexture>(512, 512);
        picture->name = entry[key].get<std::string>();
        return picture;
    }

    // The member `key` of `entry` as T; absent gives `fallback`, or fails when there is none.
    template <class T>
    T Get(const json& entry, const std::string& key, const std::string& field, std::optional<T> fallback) const {
        const std::string path = field.empty() ? key : field + "." + key;
        // The member has to be known to exist before it is indexed below, because indexing a const
        // JSON object with a missing key is undefined.
        if (!entry.contains(key)) {
            if (!fallback)
                Fail(path, "missing");
            return *fallback;
        }
        const json& v = entry[key];
        if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string())
                Fail(path, "expected a text");
        } else {
            // The parser stores non-negative integers as unsigned, so they are compared as
            // unsigned first; converting a huge one to a signed type could turn it negative and
            // let it pass. 2147483647 is accepted, while 2147483648 and 3.0 are refused, the
            // latter because it is stored as a floating-point number.
            bool fits = v.is_number_unsigned()
                            ? v.get<unsigned long long>() <= INT_MAX
                            : v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
            if (!fits)
                Fail(path, "expected a whole number");
        }
        return v.get<T>();
    }

    // Builds one level and throws at its first bad member, so a caller never receives a
    // half-filled asset. sceneInfo, stagesCount and ScenePrefab are required; levelimageIndex
    // falls back to 0, rwMechanic to "NORW" and the pictures to null.
    std::shared_ptr<SceneScriptable> Level(const json& entry, const std::string& field) const {
        if (!entry.is_object())
            Fail(field, "expected an object");
        auto level = std::make_shared<SceneScriptable>();
        level->sceneInfo = Get<std::string>(entry, "sceneInfo", field, std::nullopt);
        level->stagesCount = Get<int>(entry, "stagesCount", field, std::nullopt);
        level->levelimageIndex = Get<int>(entry, "levelimageIndex", field, 0);
        auto mechanic = Get<std::string>(entry, "rwMechanic", field, std::string("NORW"));
        auto parsed = SceneScriptable::MechanicFromName(mechanic);
        if (!parsed)
            Fail(field + ".rwMechanic", "unknown tool family \"" + mechanic + "\"");
        level->rwMechanic = *parsed;
        auto prefab = Get<std::string>(entry, "ScenePrefab", field, std::nullopt);
        // The lookup gives null for an unregistered name, and the entry it finds is assigned into
        // the level only after that check.
        const auto* registered = platform::Prefab::Find(prefab);
        if (!registered)
            Fail(field + ".ScenePrefab", "no level builder is registered as \"" + prefab + "\"");
        level->ScenePrefab = *registered;
        if (level->stagesCount < 1)
            Fail(field + ".stagesCount", "a level has at least one stage");
        // A registered prefab is not enough: its family must also have declared a stage count, and
        // the entry must repeat that count exactly.
        auto stages = LevelStages::Of(prefab);
        if (!stages)
            Fail(field + ".ScenePrefab", "the level family \"" + prefab + "\" declares no stage count");
        if (level->stagesCount != *stages)
            Fail(field + ".stagesCount", "the level family \"" + prefab + "\" has " + std::to_string(*stages) +
                                             " stages, not " + std::to_string(level->stagesCount));
        level->before = Picture(entry, "before", field);
        level->after = Picture(entry, "after", field);
        level->tool1 = Picture(entry, "tool1", field);
        level->tool2 = Picture(entry, "tool2", field);
        level->tool3 = Picture(entry, "tool3", field);
        return level;
    }

    // An absent key gives an empty list, but a key that holds anything other than an array is an
    // error. The index goes into the field path of each entry.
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

    // The order's titles: each names exactly one level and comes once.
    std::vector<std::string> Order(const json& root,
                                   const std::vector<std::shared_ptr<SceneScriptable>>& levels) const {
        std::vector<std::string> out;
        if (!root.contains("order"))
            return out;
        if (!root["order"].is_array())
            Fail("order", "expected an array of level titles");
        for (std::size_t i = 0; i < root["order"].size(); ++i) {
            const std::string field = "order[" + std::to_string(i) + "]";
            const json& v = root["order"][i];
            if (!v.is_string())
                Fail(field, "expected a level title");
            auto title = v.get<std::string>();
            // Titles are counted rather than merely looked up, because two levels with the same
            // title would make the order ambiguous. Duplicate titles are tolerated as long as the
            // order does not name them.
            auto titled = std::count_if(levels.begin(), levels.end(),
                                        [&](const auto& level) { return level->sceneInfo == title; });
            if (titled == 0)
                Fail(field, "no level is titled \"" + title + "\"");
            if (titled > 1)
                Fail(field, std::to_string(titled) + " levels are titled \"" + title + "\"");
            if (std::find(out.begin(), out.end(), title) != out.end())
                Fail(field, "\"" + title + "\" is already in the order");
            out.push_back(title);
        }
        return out;
    }

    // Accepts a strictly rising list of whole numbers from 0, no longer than the VIP list. With
    // three VIP levels, [2, 5, 9] passes, [2, 5, 5] fails at index 2 and a list of four fails
    // before its entries are looked at.
    std::vector<int> Positions(const json& root, std::size_t vipLevels) const {
        std::vector<int> out;
        if (!root.contains("vipPositions"))
            return out;
        if (!root["vipPositions"].is_array())
            Fail("vipPositions", "expected an array of positions");
        const auto& list = root["vipPositions"];
        if (list.size() > vipLevels)
            Fail("vipPositions",
                 std::to_string(list.size()) + " positions but " + std::to_string(vipLevels) + " VIP levels to offer");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string field = "vipPositions[" + std::to_string(i) + "]";
            if (!list[i].is_number_integer() || list[i].get<long long>() < 0 || list[i].get<long long>() > INT_MAX)
                Fail(field, "expected a whole number from 0");
            int p = list[i].get<int>();
            if (!out.empty() && p <= out.back())
                Fail(field, "positions go up: " + std::to_string(p) + " after " + std::to_string(out.back()));
            out.push_back(p);
        }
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

// Throws CatalogueError for an unreadable file, broken JSON or a rule violation. The catalogue is
// a local until the last section has been read, so a failure leaves nothing partly loaded behind.
LevelCatalogue LevelCatalogue::LoadFile(const std::filesystem::path& file) {
    Reader reader{file.string()};
    std::ifstream in(file);
    if (!in)
        throw CatalogueError(file.string() + ": cannot be read");
    json root;
    // The JSON library's own exception is turned into a CatalogueError, so callers have one type
    // to catch for bad content.
    try {
        root = json::parse(in);
    } catch (const json::exception& e) {
        throw CatalogueError(file.string() + ": " + e.what());
    }
    if (!root.is_object())
        reader.Fail("(root)", "expected an object");
    LevelCatalogue catalogue;
    catalogue.levels = reader.List(root, "levels");
    catalogue.order = reader.Order(root, catalogue.levels);
    catalogue.vipLevels = reader.List(root, "vipLevels");
    catalogue.vipPositions = reader.Positions(root, catalogue.vipLevels.size());
    // The empty field path makes an error name the key alone, without a leading dot. An absent
    // host becomes an empty string.
    catalogue.vipPicturesHost = reader.Get<std::string>(root, "vipPicturesHost", "", std::string());
    return catalogue;
}

// Puts the titled levels first and then appends the rest in listed order: levels A, B, C with the
// order [C] come out as C, A, B. The result shares its assets with `levels` rather than copying
// them.
std::vector<std::shared_ptr<SceneScriptable>> LevelCatalogue::PlayOrder() const {
    std::vector<std::shared_ptr<SceneScriptable>> out;
    for (const auto& title : order)
        for (const auto& level : levels)
            if (level->sceneInfo == title)
                out.push_back(level);
    for (const auto& level : levels)
        if (std::find(order.begin(), order.end(), level->sceneInfo) == order.end())
            out.push_back(level);
    return out;
}

// Positions 2, 5 and 9 give "2,5,9"; no positions give an empty string.
std::string LevelCatalogue::VipPositionList() const {
    std::string out;
    for (int p : vipPositions)
        out += (out.empty() ? "" : ",") + std::to_string(p);
    return out;
}

} // namespace content
