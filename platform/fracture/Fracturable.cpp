/*
 * Replaces an object by its shards, once. Fracture picks one of two builders, gives each shard a
 * body with the set mass, and then deactivates the original. Both builders hang the shards under
 * the object's parent rather than the object itself, so they stay visible when it goes.
 */
#include "platform/fracture/Fracturable.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {
// Cells per axis, at least `count` in all, split along the longest cell edge first so shards stay chunky.
glm::ivec3 GridFor(const Vector3& size, int count) {
    // Ties go to x, then y. A size of (4, 2, 1) with count 8 grows 1x1x1, 2x1x1, 3x1x1, 3x2x1,
    // 4x2x1 and stops at 8 cells.
    glm::ivec3 cells{1, 1, 1};
    while (cells.x * cells.y * cells.z < count) {
        Vector3 cell = size / Vector3(cells);
        int axis = cell.x >= cell.y && cell.x >= cell.z ? 0 : (cell.y >= cell.z ? 1 : 2);
        ++cells[axis];
    }
    return cells;
}

// Shards start a little apart so that the simulation does not push them out of each other.
constexpr float ShardGap = 0.98f;
} // namespace

std::vector<Ref<GameObject>> Fracturable::Fracture() {
    if (fractured_)
        return {};
    // Set before any builder runs, so a builder that calls Fracture on this object gets an empty
    // list instead of recursing.
    fractured_ = true;
    std::vector<Ref<GameObject>> shards;
    {
        Engine::BuildScope scope;
        shards = shardPrefabs.empty() ? BuildBoxShards() : BuildPrefabShards();
        for (auto& shard : shards) {
            // An authored shard may bring its own body, which is kept, but its mass is overwritten
            // all the same.
            auto body = shard->GetComponent<Rigidbody>();
            Rigidbody* rb = body ? body.Get() : shard->AddComponent<Rigidbody>();
            rb->mass = shardMass;
        }
    }
    gameObject()->SetActive(false);
    return shards;
}

std::vector<Ref<GameObject>> Fracturable::BuildPrefabShards() {
    std::vector<Ref<GameObject>> shards;
    Transform* parent = transform()->parent();
    for (auto& build : shardPrefabs) {
        // An empty builder or a null result is skipped, so the list can be shorter than
        // shardPrefabs.
        GameObject* shard = build ? build(transform()) : nullptr;
        if (!shard)
            continue;
        shard->transform()->SetParent(parent, true);
        shards.emplace_back(shard);
    }
    return shards;
}

std::vector<Ref<GameObject>> Fracturable::BuildBoxShards() {
    auto filter = GetComponent<MeshFilter>();
    // The mesh bounds win; a box collider counts only when there is no mesh, and with neither the
    // default Bounds stand.
    Bounds box = filter && filter->sharedMesh ? filter->sharedMesh->bounds() : Bounds{};
    if (auto collider = GetComponent<BoxCollider>(); (!filter || !filter->sharedMesh) && collider)
        box = Bounds(collider->center, collider->size);
    auto renderer = GetComponent<Renderer>();

    Vector3 scale = transform()->lossyScale();
    // A mirrored object has a negative scale; abs keeps the lengths positive for GridFor and the
    // shard boxes.
    Vector3 size = box.size() * glm::abs(scale);
    glm::ivec3 cells = GridFor(size, std::max(shardCount, 1));
    Vector3 cell = size / Vector3(cells);
    Vector3 shardSize = cell * ShardGap;

    std::vector<Ref<GameObject>> shards;
    Transform* parent = transform()->parent();
    Quaternion rotation = transform()->rotation();
    int count = std::max(shardCount, 1);
    for (int i = 0; i < count; ++i) {
        // The index runs along x first, then y, then z: in a 4x2x1 grid, i = 5 gives (1, 1, 0).
        glm::ivec3 at{i % cells.x, (i / cells.x) % cells.y, i / (cells.x * cells.y)};
        // The cell's centre in local space, from the unscaled box. With a minimum of -1, a size of
        // 2 and 4 cells, index 1 gives -1 + 1.5 * 0.5 = -0.25.
        Vector3 local = box.min() + (Vector3(at) + 0.5f) * (box.size() / Vector3(cells));
        auto* shard = GameObject::Create(gameObject()->name() + " shard " + std::to_string(i), parent);
        shard->SetLayer(gameObject()->layer());
        shard->transform()->SetPosition(transform()->TransformPoint(local));
        shard->transform()->SetRotation(rotation);
        shard->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveKind::Box, shardSize);
        auto* shown = shard->AddComponent<MeshRenderer>();
        if (renderer)
            shown->SetSharedMaterials(renderer->sharedMaterials());
        shard->AddComponent<BoxCollider>()->size = shardSize;
        shards.emplace_back(shard);
    }
    return shards;
}

} // namespace platform
