#pragma once

#include "platform/anim/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/routine/Routine.h"

// The ADM1 spatula: scrapes three strips while the finger drags down (stage 0), stacking each on its blade,
// then gathers them and spreads them on the spoon while the finger drags right (stage 2).
class Spatula_A : public platform::Behaviour {
public:
    // Authored.
    // Its local z is the end line of every strip.
    platform::Ref<platform::Transform> lastPos;
    // End pose of spreading: local x is the end line, Euler angles the end attitude.
    platform::Ref<platform::Transform> lastPosSurme;
    float spatulaSpeed = 1;
    platform::Ref<platform::Animation> serit1;
    platform::Ref<platform::Animation> serit2;
    platform::Ref<platform::Animation> serit3;
    platform::Ref<platform::Transform> scndStartPos;
    platform::Ref<platform::Transform> thrdStartPos;
    platform::Ref<platform::Transform> goPosition;
    // Start pose of spreading; its local x is the spreading start line.
    platform::Ref<platform::Transform> spatulaSurmePos;
    platform::Ref<platform::GameObject> surmeBlendShape;
    // Current strip 1 to 3, 4 after the last.
    int seritNo = 1;

    // Run time.
    float screenRatioAdjustment = 1;
    // At an end point or moving between strips: input is ignored.
    bool isAtLatPoint = false;
    platform::Vector3 bladeRestPosition{0, 0, 0};
    platform::Vector3 bladeRestEuler{0, 0, 0};

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerStay(platform::Collider& other) override;

    void MoveSpatula(float speed);
    void MoveSpatulaSurme(float speed);
    platform::Routine MoveToNextPos();
    platform::Routine MoveToLastPos();
    platform::Routine MoveToSurmePos();
    void EritmeStartAtFin();

private:
    platform::Transform& Blade() const;
    platform::Animation& SpreadClip() const;
    // The strip of `seritNo`, or null after the last.
    platform::Ref<platform::Animation> Strip(int number) const;
    void Scrape();
    void Spread();
    void PutSeritToSpatula();
    // The spatula's forward with its vertical part removed.
    platform::Vector3 HorizontalForward() const;
};
