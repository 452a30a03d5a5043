#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/ClipProperty.h"
#include "platform/anim/WrapMode.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenAnimation.h"

// Small builders for the authored objects of a level: what an editor would have placed.
namespace content::scene {

// An empty object at a local pose under `parent` (Euler angles in degrees).
platform::GameObject* Node(const std::string& name, platform::Transform* parent, platform::Vector3 position,
                           platform::Vector3 euler = platform::Vec3::zero);
// A visible primitive of the given size with a material of its own in `color`.
platform::GameObject* Shape(const std::string& name, platform::Transform* parent, platform::PrimitiveKind kind,
                            platform::Vector3 size, platform::Vector3 position, platform::Color color,
                            platform::Vector3 euler = platform::Vec3::zero);
// Sets named floats ("_Metallic", "_Glossiness", ...) on a shape's own material.
void SetFloats(platform::GameObject* shape, std::initializer_list<std::pair<const char*, float>> floats);

platform::BoxCollider* Box(platform::GameObject* go, platform::Vector3 size,
                           platform::Vector3 center = platform::Vec3::zero, bool trigger = false);
platform::SphereCollider* Sphere(platform::GameObject* go, float radius, bool trigger = false);
// A body that moves only where code puts it and feels no gravity: what a trigger on a moved tool needs.
platform::Rigidbody* KinematicBody(platform::GameObject* go);
// Small short-lived particles; `emitting` switches the emission (the object stays active).
platform::ParticleSystem* Particles(platform::GameObject* go, platform::Color color, bool emitting);
// A scale punch by `punch` over `duration`, kept and played by code through its `id`.
platform::TweenAnimation* PunchScale(platform::GameObject* go, const std::string& id, platform::Vector3 punch,
                                     float duration);

using Curve = std::pair<platform::ClipProperty, platform::AnimationCurve>;
// A straight curve from `from` at 0 to `to` at `length` seconds.
platform::AnimationCurve Line(float length, float from, float to);
// A single-clip player on `go` whose clip drives the object at `path` ("" for `go` itself) by `curves`.
platform::Animation* AddClipPlayer(platform::GameObject* go, const std::string& clipName, float length,
                                   platform::WrapMode mode, const std::string& path,
                                   std::initializer_list<Curve> curves, bool playAutomatically);

} // namespace content::scene
