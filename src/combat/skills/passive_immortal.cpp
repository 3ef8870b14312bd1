#include "combat/countdown.h"
#include "combat/hero/player.h"
#include "combat/skills/passive_skill.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Makes the hero invulnerable now and then. Each level lengthens both the spell and the pause by a second.
class PassiveImmortal : public PassiveSkill {
public:
    Ref<Node> fx;

private:
    static constexpr float kSpell = 2, kPause = 5, kFirstPause = 1;

    void Update() override;

    bool _work = false;
    float _workTimer = kSpell;
    float _cooldownTimer = kFirstPause;
};

COMPONENT(PassiveImmortal, PassiveSkill) {
    FIELDS(fx);
}

void PassiveImmortal::Update() {
    if (!(_work ? ComesRound(_workTimer, kSpell + currLevel) : ComesRound(_cooldownTimer, kPause + currLevel))) return;
    _work = !_work;
    player->isImmortal = _work;
    fx->SetActive(_work);
}

}  // namespace merinth
