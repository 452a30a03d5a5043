#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"

// The touch-limit template: drags one object to where the finger's ray meets a masked surface, eased per frame,
// kept inside a sphere around a centre and optionally turned toward the drag heading. Its pointer handlers are
// plain methods: `TouchLimit` takes them from its own panel, the trigger-bound copies from an event trigger.
class TouchLimitCore : public platform::Behaviour {
public:
    enum class TouchFunc { offset = 0, Drag = 1, CharacterControl = 2, other = 3 };
    enum class DragDir { Left = 0, Right = 1, Up = 2, Down = 3, LeftUp = 4, LeftDown = 5, RightUp = 6, Rightdown = 7 };

    // Where the copies differ; the defaults are the first copy's.
    struct Options {
        // World: the world position is moved. Local: the local position. LocalXY: local x and y, z kept.
        enum class Space { World, Local, LocalXY };
        // Where a locked axis takes its coordinate.
        enum class Lock { InitialWorld, InitialLocal, ObjectWorld };
        enum class Limit { Sphere, None };
        // Open: press and release always act, the rest only while `opeened`. PressGated: everything only while
        // `opeened`. Rearmable: as PressGated, and a press after StartMove opens the panel. None: never gated.
        enum class Gate { Open, PressGated, Rearmable, None };

        Space space = Space::World;
        // The press offset is taken from the object's local position instead of its world position.
        bool localOffset = false;
        Lock lock = Lock::InitialWorld;
        Limit limit = Limit::Sphere;
        // The sphere's centre is centerPoint's local position instead of its world position.
        bool localCentre = false;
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
    void FixedUpdate() override;
    void Update() override;
    // A panel switched off mid-touch forgets the touch, so it does not move on by itself when switched on again.
    void OnDisable() override;

    virtual void OnPointerDown(platform::PointerEventData& data);
    virtual void OnDrag(platform::PointerEventData& data);
    virtual void OnPointerUp(platform::PointerEventData& data);

    bool GetmyDragDirConditions(float x, float y) const;
    float GetMyObjectxAngle(const platform::Vector3& point) const;
    float GetMyObjectyAngle(const platform::Vector3& point) const;
    float GetMyObjectzAngle(const platform::Vector3& point) const;

    // Re-armable copies: `object` becomes the moved object, its world position the offset until a press hits,
    // and the next press opens the panel. StopMove closes it and drops the arming; a touch under way stays set.
    void StartMove(platform::Ref<platform::GameObject> object);
    void StopMove();

protected:
    // The camera whose ray the press and the frame step cast.
    virtual platform::Camera* RayCamera() const;
    // The sphere limit of a new position in the move space.
    virtual platform::Vector3 Limited(const platform::Vector3& position) const;
    // The turn after a move: toward the drag heading when LOOKATMODE is set.
    virtual void Turn();
    // Clears the touch: the release path, also run when the panel is switched off.
    virtual void ReleaseTouch();

    bool Gated() const { return options.gate != Options::Gate::None && !opeened; }
    bool HitUnder(platform::Vector2 screen, platform::Vector3& point) const;
    // Takes `offset` from the object and the hit under the press; a miss keeps the old one.
    void TakeOffset(platform::Vector2 press);
    // Drag mode, while the finger is down: `dir` from `firstDragPOS` and the direction test.
    void DragDirectionStep(platform::Vector2 pointer);
    // Offset mode: the object eased toward the hit under the pointer, limited and turned.
    void MoveStep(platform::Vector2 pointer);
    platform::Vector3 ObjectPosition() const;
    void PlaceObject(const platform::Vector3& position) const;
    void TurnTowardDrag() const;

private:
    bool TakesPress();
    bool TakesRelease() const;
    platform::Vector3 LockedPosition() const;
    float Target(int axis, bool free, const platform::Vector3& point) const;
    void ClampViewportX() const;
};
