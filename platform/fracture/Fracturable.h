#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class GameObject;

// Makes one authored shard under `parent`, placed in that parent's space.
using ShardBuilder = std::function<GameObject*(Transform* parent)>;

// Marks an object that a destruction gun may break, and what it breaks into: the authored shards when there are
// any, else `shardCount` boxes filling the object's mesh box in a grid. Every shard gets a rigid body; the broken
// object is hidden and its shards take its place under its parent.
class Fracturable : public Component {
public:
    std::vector<ShardBuilder> shardPrefabs;
    int shardCount = 8;
    float shardMass = 0.1f;

    bool fractured() const { return fractured_; }
    // Breaks the object now; nothing (no shards) once it is broken.
    std::vector<Ref<GameObject>> Fracture();

private:
    std::vector<Ref<GameObject>> BuildPrefabShards();
    std::vector<Ref<GameObject>> BuildBoxShards();

    bool fractured_ = false;
};

} // namespace platform
