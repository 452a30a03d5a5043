#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventHandlers.h"

// The touch-limit panel: drags one object to where the finger's ray meets a masked surface, eased per frame,
// kept inside a sphere around a centre and optionally turned toward the drag heading. Every family's copy is
// this class with its own options, static field and camera.
class TouchLimit : public platform::Behaviour,
                   public platform::IPointerDownHandler,
                   public platform::IDragHandler,
                   public platform::IPointerUpHandler {
public:
    enum class TouchFunc { offset = 0, Drag = 1, CharacterControl = 2, other = 3 };
    enum class DragDir { Left = 0, Right = 1, Up = 2, Down = 3, LeftUp = 4, LeftDown = 5, RightUp = 6, Rightdown = 7 };

    // Where the copies differ; the defaults are the first copy's.
    struct Options {
        // World: the world position is moved. Local: the local position. LocalXY: local x and y, z kept.
        enum class Space { World, Local, LocalXY };
        // Where a locked axis takes its coordinate.
        enum class Lock { InitialWorld, InitialLocal, ObjectWorld };
        // Sphere: the whole position is limited; SphereXY: x and y only, z held at zPos and no turn.
        enum class Limit { Sphere, SphereXY, None };
        // Open: press and release always act. PressGated: only while open. Rearmable: as PressGated, and
        // StartMove arms the next press to open the panel.
        enum class Gate { Open, PressGated, Rearmable };

        Space space = Space::World;
        Lock lock = Lock::InitialWorld;
        Limit limit = Limit::Sphere;
        // The sphere's centre is centerPoint's local position instead of its world position.
        bool localCentre = false;
        float zPos = 0;
        // After the limit the object's viewport x stays within 0.1 to 0.9.
        bool viewportClampX = false;
        Gate gate = Gate::Open;
    };
    Options options;

    // Authored.
    platform::Ref<platform::Transform> centerPoint;
    float radius = 0;
    TouchFunc func = TouchFunc::offset;
    bool clicked = false;
    bool dragging = false;
    int sensivity = 1;
    platform::LayerMask maskOffset;
    platform::Ref<platform::GameObject> objectToMove;
    float movespeed = 0;
    bool LOOKATMODE = false;
    platform::Ref<platform::Transform> lookatObject;
    bool xDir = false;
    bool yDir = false;
    bool zDir = false;
    platform::Ref<platform::Transform> initialpositionsForObject;
    DragDir _dragdir = DragDir::Left;
    bool draggingCurrently = false;
    platform::Ref<platform::Rigidbody> movedObject;
    float charmovespeed = 0;
    float rotatespeed = 0;

    // Run time.
    platform::Vector3 offset{0, 0, 0};
    bool changing = false;
    platform::Vector2 firstDragPOS{0, 0};
    platform::Vector2 currentDragPOS{0, 0};
    platform::Vector2 dir{0, 0};
    float delta = 0;
    platform::Vector3 currentDataPos{0, 0, 0};
    // Drag heading in degrees: 0 toward the top of the screen, 90 toward the right.
    float currentAngle = 0;
    // Trails the finger; the heading is measured from it.
    platform::Vector3 firstPos{0, 0, 0};
    bool opeened = true;
    bool once1 = false;

    void Start() override;
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void FixedUpdate() override;
    void Update() override;

    bool GetmyDragDirConditions(float x, float y) const;
    float GetMyObjectxAngle(const platform::Vector3& point) const;
    float GetMyObjectyAngle(const platform::Vector3& point) const;
    float GetMyObjectzAngle(const platform::Vector3& point) const;

    // Re-armable copies: the next press opens the panel on `object`; StopMove closes it.
    void StartMove(platform::Ref<platform::GameObject> object);
    void StopMove();

protected:
    // The camera whose ray the press and the frame step cast.
    virtual platform::Camera* RayCamera() const;

private:
    bool TakesPress();
    bool TakesRelease() const { return options.gate == Options::Gate::Open || opeened; }
    bool HitUnder(platform::Vector2 screen, platform::Vector3& point) const;
    platform::Vector3 ObjectPosition() const;
    void PlaceObject(const platform::Vector3& position) const;
    platform::Vector3 LockedPosition() const;
    float Target(int axis, bool free, const platform::Vector3& point) const;
    platform::Vector3 Limited(const platform::Vector3& position) const;
    void ClampViewportX() const;
    void TurnTowardDrag() const;
};
