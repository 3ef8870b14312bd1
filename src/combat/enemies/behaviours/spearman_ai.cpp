/*
 * Mixes the melee blow with a cry that adds to bonusPower for six seconds. Think begins the cast,
 * SecondAttackPROCESS applies the bonus, and Update takes it back, apart from Think, so that the
 * buff runs out even while he is busy or stunned.
 */
#include "combat/countdown.h"
#include "combat/damage.h"
#include "combat/enemies/behaviours/two_attack_enemy_ai.h"
#include "engine/scene/declare.h"

namespace merinth {

/// A fighter whose war cry raises his own power for a while.
class SpearmanAI : public TwoAttackEnemyAI {
public:
    void Think() override;
    void BeginSecondAttack() override;
    void SecondAttackPROCESS() override;

    bool alreadyBuffed = false;
    Ref<Node> castFX, activeBuffFX;

private:
    void Update() override;

    int buffBonus = 0;
    float _buffTimer = 0;
    float _buffCooldown = 0;
};

COMPONENT(SpearmanAI, MainEnemyAI) {
    FIELDS(alreadyBuffed, castFX, activeBuffFX);
}

constexpr float kBuffChance = 30;
constexpr float kBuffPercent = 25;
constexpr float kBuffTime = 6;
constexpr float kBuffCooldown = 15;

void SpearmanAI::Think() {
    if (WantsSecondAttack(_buffCooldown <= 0 && !alreadyBuffed, kBuffChance))
        BeginSecondAttack();
    else
        PressMainAttack(mainAttackDistance);
    CountDown(_mainCooldown);
    CountDown(_buffCooldown);
}

void SpearmanAI::BeginSecondAttack() {
    enemy->StopMovement();
    _buffCooldown = kBuffCooldown;
    castFX->Show();
    Perform("CastBuff");
}

void SpearmanAI::SecondAttackPROCESS() {
    // A second bonus would overwrite buffBonus, and the first could no longer be taken back.
    if (alreadyBuffed) return;
    alreadyBuffed = true;
    // Attack power of 50 gives 12.5, cut to 12. The amount is stored because exactly this must
    // come off again, even if attack power has changed by then.
    buffBonus = CutToInt(PercentOf(kBuffPercent, enemy->GetAttackPower()));
    enemy->bonusPower += buffBonus;
    activeBuffFX->Show();
    _buffTimer = kBuffTime;
}

void SpearmanAI::Update() {
    if (!alreadyBuffed || !RunsOut(_buffTimer)) return;
    alreadyBuffed = false;
    enemy->bonusPower -= buffBonus;
    activeBuffFX->Hide();
}

}  // namespace merinth
