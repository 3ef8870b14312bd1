#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace merinth {

class Animator;
class AudioSource;
class PassiveSkill;
class PlayerCharacter;
class RuntimeBuff;

/// The hero inside a level: vitals, skills and debuffs (player.cpp), and the automatic attack (player_attack.cpp).
/// Percent values are floats where 10 means 10 %.
class Player : public Component, public Singleton<Player> {
public:
    enum class WeaponTypes { SwordAndShield, Bow };

    /// Builds the chosen hero, spends the boosters and opens the start-skill choice.
    void Initialize();

    void Hit(float damage, bool isCrit, bool allowDefence, bool allowEvasion);
    /// Both add the whole-number part, up to the maximum.
    void RestoreHealth(float value);
    void RestoreAstralShield(float value);
    /// Ends the run as a loss: "lose" or "leave". Does nothing once the level has ended.
    void Death(const std::string& deathType);

    void AddPassiveSkill(const PassiveSkill& skill);
    bool HasPassiveSkill(std::string_view ident) const;
    Ref<PassiveSkill> GetPassiveSkill(std::string_view ident) const;
    /// Lets the skill react, if the hero holds it.
    void UpdatePassiveSkill(std::string_view ident);
    /// Each adds this percent of the base value, for both weapons.
    void AddWeaponPowerPercent(float percent);
    void AddWeaponSpeedPercent(float percent);

    void ApplyDebuf(const RuntimeBuff& debuff);
    void RemoveDebuff(std::string_view ident);
    bool HasDebuff(std::string_view ident) const;
    Ref<RuntimeBuff> GetDebuff(std::string_view ident) const;

    void UpdateMiniUI();
    /// Redraws the level interface's gauges and the one over the head.
    void RedrawVitals();
    int GetPuzzlePickedItemCount(const std::string& item) const;

    void DetectEnemy();
    void BeginMainAttack(Node& newTarget);
    void LookAt(Vec3 point);
    void MainAttackHIT();
    void EndAttack();
    void SetActiveWeapon(WeaponTypes weapon);
    void SwitchActiveWeapon();
    void Teleport(const Node& place);

    float GetMaxHP() const { return maxHp + bonusHp; }
    float GetMaxAstralShield() const { return maxAstralShield + bonusAstralShield; }
    float GetDefence() const { return defence + bonusDefence; }
    float GetEvasion() const { return evasion + bonusEvasion; }
    float GetCriticalChance() const { return critChance + bonusCritChance; }
    float GetCriticalDamage() const { return critDamage + bonusCritDamage; }
    float GetSwordPower() const { return swordPower + bonusSwordPower; }
    float GetBowPower() const { return bowPower + bonusBowPower; }
    float GetSwordAttackSpeed() const { return swordAttackSpeed + bonusSwordSpeed; }
    float GetBowAttackSpeed() const { return bowAttackSpeed + bonusBowSpeed; }
    float GetSwordAttackDistance() const { return swordAttackDistance + bonusSwordDistance; }
    float GetBowAttackDistance() const { return bowAttackDistance + bonusBowDistance; }

    float hp = 0, maxHp = 0;
    float astralShield = 0, maxAstralShield = 0;
    /// The percent of a blow that the shield shrugs off.
    float astralShieldDefence = 0;
    float defence = 0, evasion = 0;
    float critChance = 0, critDamage = 100;
    float swordPower = 0, bowPower = 0;
    float swordAttackSpeed = 1, bowAttackSpeed = 0.7f;
    float swordAttackDistance = 2, bowAttackDistance = 6;
    float meleeEnemyAttackBonus = 0, distanceEnemyAttackBonus = 0;
    int hpPotions = 0;

    /// What the run has added; the values above stay as the level began.
    float bonusHp = 0, bonusAstralShield = 0, bonusDefence = 0, bonusEvasion = 0;
    float bonusCritChance = 0, bonusCritDamage = 0;
    float bonusSwordPower = 0, bonusBowPower = 0;
    float bonusSwordDistance = 0, bonusBowDistance = 0;
    float bonusSwordSpeed = 0, bonusBowSpeed = 0;

    bool isImmortal = false;
    bool noCritHit = false;
    bool canEnemyStun = false;
    bool wildSweep = false;
    bool arrowBomb = false;
    /// The percent of dealt damage that returns as health.
    float vampricModificator = 0;

    bool isDeath = false;
    WeaponTypes currWeaponType = WeaponTypes::Bow;
    Ref<Node> target;
    bool _attackProcess = false;
    bool _moveProcess = false;
    /// Beyond this depth the hero would stand under the status panel, which then fades.
    float verticalLimitPositionForUI = 0;
    bool verticalDetection = true;
    /// Keys and stones by ident. They last for this level only.
    std::map<std::string, int> runtimePickedPuzzleItems;

    Ref<Animator> animator;
    Ref<Node> passiveSkillsContainer, debuffsContainer;
    Ref<AudioSource> attackAudioSource;
    Asset<"controller"> swordAndShieldAnimations, bowAnimations;
    std::vector<Asset<"sound">> swordAttackSounds, bowAttackSounds;

private:
    void Start() override;
    void Update() override;

    void BuildModel();
    void ResumeStoredWeapon();
    void CopyTotals();
    void SpendBoosters();
    void ShowPotions();
    int DrawSwing();
    void ShootArrow(bool isCrit);
    void StrikeWithSword(bool isCrit);
    void ShowWeapons();

    /// The copy of the roster hero, which has the weapon slots and the voice.
    Ref<PlayerCharacter> character;
    Ref<Node> miniUI;
    int _lastSwordAttackAnimationIndex = -1;
};

}  // namespace merinth
