/*
 * Builds level objects in code and returns raw pointers to what it made or added. Node creates the
 * object and places it, Shape adds a mesh and material on top of Node, and the other builders add
 * a collider, body, particles, tween or clip player to an object the caller already has. SetFloats
 * relies on the renderer that Shape adds.
 */
#include "content/shared/SceneBuild.h"

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content::scene {

using namespace platform;

GameObject* Node(const std::string& name, Transform* parent, Vector3 position, Vector3 euler) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

GameObject* Shape(const std::string& name, Transform* parent, PrimitiveKind kind, Vector3 size, Vector3 position,
                  Color color, Vector3 euler) {
    auto* go = Node(name, parent, position, euler);
    // The size goes into the mesh and not into the transform's scale, so children placed under the
    // shape are not stretched by it.
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(kind, size);
    auto material = std::make_shared<Material>(name);
    material->SetColor(color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

void SetFloats(GameObject* shape, std::initializer_list<std::pair<const char*, float>> floats) {
    // The object needs a MeshRenderer with a material, as Shape gives it. The write goes to the
    // shared material, so it would show on any other renderer using the same one.
    auto material = shape->GetComponent<MeshRenderer>()->sharedMaterial();
    for (const auto& [name, value] : floats)
        material->SetFloat(name, value);
}

BoxCollider* Box(GameObject* go, Vector3 size, Vector3 center, bool trigger) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = trigger;
    return box;
}

SphereCollider* Sphere(GameObject* go, float radius, bool trigger) {
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
}

Rigidbody* KinematicBody(GameObject* go) {
    auto* body = go->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // Gravity is off as well, so the body would still not fall if isKinematic were cleared later.
    body->useGravity = false;
    return body;
}

ParticleSystem* Particles(GameObject* go, Color color, bool emitting) {
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->main.startColor = color;
    particles->main.startLifetime = 0.6f;
    particles->main.startSize = 0.01f;
    particles->emission.enabled = emitting;
    // The rate is set even when emission starts off, so enabling it later is enough. At 40 a
    // second and 0.6 s of life, about 24 particles are alive at once.
    particles->emission.rateOverTime = 40;
    return particles;
}

TweenAnimation* PunchScale(GameObject* go, const std::string& id, Vector3 punch, float duration) {
    auto* tween = go->AddComponent<TweenAnimation>();
    tween->animationType = TweenAnimation::AnimationType::PunchScale;
    tween->endValueV3 = punch;
    tween->duration = duration;
    tween->id = id;
    tween->autoPlay = false;
    // With autoKill on, the tween would be gone after its first run and could not be played again.
    tween->autoKill = false;
    return tween;
}

AnimationCurve Line(float length, float from, float to) {
    // Linear takes time and value in pairs, unlike this signature: Line(2, 0, 5) runs from 0 at 0
    // s to 5 at 2 s, passing 2.5 at 1 s.
    return AnimationCurve::Linear(0, from, length, to);
}

Animation* AddClipPlayer(GameObject* go, const std::string& clipName, float length, WrapMode mode,
                         const std::string& path, std::initializer_list<Curve> curves, bool playAutomatically) {
    // The clip's length is separate from its curves, so a Line meant to span the clip must be
    // given the same length.
    auto clip = std::make_shared<AnimationClip>(clipName, length);
    clip->wrapMode = mode;
    for (const auto& [property, curve] : curves)
        clip->SetCurve(path, property, curve);
    auto* player = go->AddComponent<Animation>();
    player->clip = clip;
    player->playAutomatically = playAutomatically;
    return player;
}

} // namespace content::scene
