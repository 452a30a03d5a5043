#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Event.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

// The two upgrade buy buttons of the upgrade place, with their prices, levels and video offers. Each button
// object's child 0 is the buy button and child 1 the cover shown while the money does not reach the price.
class UpgradeManager : public platform::Behaviour {
public:
    using OnUpgradeTriggered = platform::Event<>;

    OnUpgradeTriggered Upgraded1;
    OnUpgradeTriggered Upgraded2;
    static platform::Ref<UpgradeManager> _instance;

    platform::Ref<platform::GameObject> Upgrade1Parent;
    platform::Ref<platform::Text> Upgrade1PriceText;
    platform::Ref<platform::Text> Upgrade1ValueText;
    platform::Ref<platform::Text> Upgrade1PriceText_Deactive;
    platform::Ref<platform::Text> Upgrade1ValueText_Deactive;
    platform::Ref<platform::ParticleSystem> Upgrade1Particle;
    platform::Ref<platform::GameObject> Upgrade2Parent;
    platform::Ref<platform::Text> Upgrade2PriceText;
    platform::Ref<platform::Text> Upgrade2ValueText;
    platform::Ref<platform::Text> Upgrade2PriceText_Deactive;
    platform::Ref<platform::Text> Upgrade2ValueText_Deactive;
    platform::Ref<platform::ParticleSystem> Upgrade2Particle;
    std::vector<int> Upgrade1Prices;
    std::vector<int> Upgrade2Prices;
    platform::AnimationCurve ButtonEffect;
    std::vector<int> RWPlacesforUPGR1;
    std::vector<int> RWPlacesforUPGR2;
    platform::Ref<platform::GameObject> moneyiconforUPGR1;
    platform::Ref<platform::GameObject> moneyiconforUPGR2;
    platform::Ref<platform::GameObject> adsiconforUPGR1;
    platform::Ref<platform::GameObject> adsiconforUPGR2;
    int RWtimeCounterUPGR1 = 0;
    int RWtimeCounterUPGR2 = 0;
    bool RWtimeforUPGR1 = false;
    bool RWtimeforUPGR2 = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenAnim();
    void CloseAnim();
    void Upgrade1();
    void Upgrade2();
    void CheckUpgradePrices();
    // The price of the next level: the last price beyond the list; 0 with no prices.
    int GetUpgrade1PRice() const;
    int GetUpgrade2Price() const;
    bool isRWTimeForUPGR1() const;
    bool isRWTimeForUPGR2() const;
    void RWUPGR1();
    void RWUPGR2();
    void afterRWUPGR1(bool isrwwatched);
    void afterRWUPGR2(bool isrwwatched);
    void showTypeofUPGR1(bool RWtime);
    void showTypeofUPGR2(bool RWtime);
    void InitializeUpgrade1();
    void InitializeUpgrade2();
    void InitializeUpgrades();
    void CheckRWsTheOpening();

private:
    // One upgrade's fields and stored level, so both run the same steps.
    struct Slot {
        int n;
        platform::Ref<platform::GameObject>& parent;
        platform::Ref<platform::Text>& priceText;
        platform::Ref<platform::Text>& valueText;
        platform::Ref<platform::Text>& priceTextDeactive;
        platform::Ref<platform::Text>& valueTextDeactive;
        platform::Ref<platform::ParticleSystem>& particle;
        std::vector<int>& prices;
        std::vector<int>& rwPlaces;
        platform::Ref<platform::GameObject>& moneyIcon;
        platform::Ref<platform::GameObject>& adsIcon;
        int& counter;
        bool& rwTime;
        OnUpgradeTriggered& upgraded;
        int (*level)();
        void (*store)(int);
    };
    Slot Upgrade(int n);
    static int PriceAt(const std::vector<int>& prices, int level);
    static bool IsVideoLevel(const std::vector<int>& rwPlaces, int level);
    static int Price(const Slot& slot);
    static bool IsRWTime(const Slot& slot);
    void Buy(Slot slot);
    // The rewarded video "UPGRADE<n>"; a watched one buys the upgrade.
    void WatchVideo(int n);
    void AfterVideo(Slot slot, bool watched);
    void Upgraded(Slot slot);
    static void ShowType(Slot slot, bool rwTime);
    void Initialize(Slot slot);
};
