#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/declare.h"
#include "toolkit/behaviours/timers.h"

namespace merinth {

/// Flies a map's dragon after `target`, a sibling that wanders over the map. Its first child is its picture, which
/// looks to the right and beats its wings harder while it flies.
class CampaignDragonController : public Component {
public:
    Ref<Node> target;
    /// One that flies, in canvas units.
    Ref<NavAgent> agent;

private:
    void Start() override;
    void Update() override;

    Ref<Animator> animator;
    float _timer = 0.1f;
};

COMPONENT(CampaignDragonController, Component) {
    FIELDS(target, agent);
}

constexpr float kRetargetPeriod = 0.2f;
/// Canvas units a second; a slower drift does not turn it round.
constexpr float kSlowestTurn = 5;

void CampaignDragonController::Start() {
    animator = GetNode().Child(0).Require<Animator>();
}

void CampaignDragonController::Update() {
    if (HasRunOut(_timer, Time::Delta())) {
        agent->SetDestination(target->Position());
        _timer = kRetargetPeriod;
    }
    const Vec3 velocity = agent->Velocity();
    animator->SetFloat("Move", Length(velocity));
    if (std::abs(velocity.x) > kSlowestTurn) GetNode().Child(0).localScale.x = velocity.x > 0 ? 1 : -1;
}

}  // namespace merinth
