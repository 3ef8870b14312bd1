#include "engine/scene/declare.h"
#include "toolkit/behaviours/timers.h"

namespace merinth {

/// Flies a map's dragon after `target`, a sibling that wanders over the map. Its first child is its picture, which
/// looks to the right.
class CampaignDragonController : public Component {
public:
    Ref<Node> target;
    /// Canvas units a second.
    float speed = 60;

private:
    void Update() override;

    std::optional<Vec3> destination;
    float _timer = 0.1f;
};

COMPONENT(CampaignDragonController, Component) {
    FIELDS(target, speed);
}

constexpr float kRetargetPeriod = 0.2f;

void CampaignDragonController::Update() {
    if (HasRunOut(_timer, Time::Delta())) {
        destination = target->localPosition;
        _timer = kRetargetPeriod;
    }
    if (!destination) return;

    Vec3& position = GetNode().localPosition;
    if (destination->x != position.x) GetNode().Child(0).localScale.x = destination->x > position.x ? 1 : -1;
    position = MoveTowards(position, *destination, speed * Time::Delta());
}

}  // namespace merinth
