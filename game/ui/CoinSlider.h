#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/events/Event.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Text.h"

// The coin payout of the win panel: a burst of coins that fly into the money counter, each paying its share.
// One payout per opening of the panel, whether it starts from the claim button or after the multiplier.
class CoinSlider : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> CoinMovePos;
    platform::Prefab CoinIcon;
    int CoinCountSpawned = 10;
    float Radius = 300;
    bool EffectON = false;
    platform::Ref<platform::Transform> EffectObject;
    platform::AnimationCurve effectcurve;
    platform::Ref<platform::Transform> coinGenerateCenter;
    platform::Ref<platform::Text> coinTextinPanel;
    float DelayBetweenEffects = 1;
    platform::Event<> onComplete;
    platform::Event<> blackEffect;
    bool changeLevel = false;
    // Whole coins: a float total would round above 2^24.
    int lastgoldvalue = 0;
    platform::Ref<platform::GameObject> ButtonClaim;
    int index = 0;

    void OnEnable() override;

    void StartCoin();
    void MultiplierClicked(int newGold);

private:
    void Refresh();
    void Burst();
    void Arrived(platform::GameObject* coin, int share, const platform::Vector3& restScale);
    platform::Routine Completion();

    // Adds coins to the stored money, never more than the payout's amount in all.
    void Pay(int coins);

    bool paying_ = false;
    // The payout's amount and what of it has reached the money so far.
    int amount_ = 0;
    int paid_ = 0;
};
