#pragma once

#include "engine/scene/component.h"

namespace merinth {

class GameItem;
class QuarryEvent;
class Slider;
class Text;

/// One mine of the quarry. It takes souls at its door, works for a while and puts out one pickup; the door opens again
/// once that is taken.
class QuarryEventBulding : public Component {
public:
    enum class Type { Wood, Ore };

    void PlayerVisitDoorTrigger();
    /// The pickup itself has put the resource into the tally.
    void TakeResource(const GameItem& resource, int count);
    int GetNeedSoulCount() const { return totalProduced + kFirstNeed; }
    /// Colours the need over the door orange while the hero has too few souls.
    void TintNeed();
    const char* VillageBuilding() const { return type == Type::Wood ? "mine_wood" : "mine_ore"; }

    bool isWork = false;
    int totalProduced = 0, totalTaked = 0;
    Type type = Type::Wood;
    Ref<Node> resourceObject, generatePoint;
    Ref<QuarryEvent> levelEvent;
    /// Stands in its place while the village has no such mine.
    Ref<Node> emptyBuildingObject;
    Ref<Node> enterTrigger;
    Ref<Text> textSoulRequired;
    /// Its parent is shown during the work.
    Ref<Slider> progressSlider;
    Event<> onStartWork, onCompleteWork;

private:
    static constexpr int kFirstNeed = 5;

    void Update() override;

    void StartWork();
    void CompleteWork();
    void SetWorking(bool value);

    float _productionTimeCurr = 1, _productionTimeMax = 1;
};

}  // namespace merinth
