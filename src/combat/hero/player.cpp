/*
 * Runs the hero's state inside a level: it builds the model, copies the roster's totals into base
 * values, takes blows, heals, and holds passive skills and debuffs as child copies found by ident.
 * Bonuses gathered in the run are kept apart from the base values and joined in the getters.
 * Update looks for a target only while the hero neither moves nor attacks, and the attack itself
 * then runs until it clears its flag. Whatever changes hp or the shield must redraw the vitals, as
 * both gauges are only written on request.
 */
#include "combat/hero/player.h"

#include "combat/attacks/footsteps.h"
#include "combat/attacks/impact.h"
#include "combat/attacks/model_animation.h"
#include "combat/damage.h"
#include "combat/debuffs/runtime_buff.h"
#include "combat/hero/player_controller.h"
#include "combat/skills/passive_skill.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/platform/settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "level/interface/gauge.h"
#include "level/interface/ui.h"
#include "level/quests/game_scene.h"
#include "level/result/level_complete_window.h"
#include "level/run/level.h"
#include "state/common.h"
#include "state/heroes/character_data.h"
#include "state/heroes/player_character.h"

namespace merinth {

ENUM(Player::WeaponTypes, SwordAndShield, Bow);

COMPONENT(Player, Component) {
    type.StartRank(LevelStartRank::kHero);
    FIELDS(hp, maxHp, astralShield, maxAstralShield, astralShieldDefence, defence, evasion, critChance, critDamage,
           swordPower, bowPower, swordAttackSpeed, bowAttackSpeed, swordAttackDistance, bowAttackDistance, hpPotions);
    FIELDS(bonusHp, bonusAstralShield, bonusDefence, bonusEvasion, bonusCritChance, bonusCritDamage, bonusSwordPower,
           bonusBowPower, bonusSwordDistance, bonusBowDistance, bonusSwordSpeed, bonusBowSpeed);
    FIELDS(isImmortal, noCritHit, canEnemyStun, wildSweep, arrowBomb, vampricModificator, isDeath, currWeaponType);
    FIELDS(passiveSkillsContainer, debuffsContainer, attackAudioSource, swordAndShieldAnimations, bowAnimations,
           swordAttackSounds, bowAttackSounds);
    OPERATIONS(RestoreHealth, RestoreAstralShield, Death, RemoveDebuff, SetActiveWeapon, SwitchActiveWeapon);
}

namespace {

constexpr float kHealthBoost = 2;
constexpr float kPowerBoost = 1.5f;
constexpr float kEvasionBoost = 20;
constexpr float kEnemyCritFactor = 2;
constexpr Color kHurtFlash = Color::FromRgb(0xff4a3a);
constexpr float kVoiceVolume = 0.7f;
constexpr Vec3 kDodgeMarkHeight{0, 1.5f, 0};
/// How far beyond the camera's limit the hero reaches the status panel.
constexpr float kStatusPanelDepth = 7;
constexpr const char* kDebuffLessonShown = "tutorial_debuffs";

// Finds the copy with this ident, or gives an empty reference. A copy marked as destroyed can
// still hang in the container, so it is passed over; otherwise a debuff removed and applied again
// at once would refresh a dying copy.
template <class T>
Ref<T> ActiveCopy(const Node& container, std::string_view ident) {
    for (Ref<T> entry : container.ChildrenWith<T>())
        if (entry->ident == ident && !entry->GetNode().IsDestroyed()) return entry;
    return {};
}

/// Clears a booster that was bought, and shows its badge.
bool Spend(bool& booster, std::string_view badge) {
    if (!booster) return false;
    booster = false;
    UI::Instance()->characterLevelSlider->At(badge).Show();
    return true;
}

void ShowDebuffLessonOnce() {
    Provider& provider = *Provider::Instance();
    if (provider.GetCustomVariableValue(kDebuffLessonShown) != 0) return;
    // Stored before the game is paused, so the lesson comes up once and not with every new debuff.
    // The scale stays at 0 until something else raises it.
    provider.SetCustomVariableValue(kDebuffLessonShown, 1);
    UI::Instance()->At("SafeArea/[WINDOWS]/TUTORIAL_DEBUFFS").Show();
    Time::SetScale(0);
}

}  // namespace

void Player::Start() {
    miniUI = At("[UI]");
    Initialize();
}

// The order matters. The model comes first because showing the weapon needs its hand slots and
// animator. The totals come before the boosters, which multiply them, and the boosters before the
// skills, which may take percentages of the base values. The gauges are drawn last, from the
// finished numbers.
void Player::Initialize() {
    const Level& level = *Level::Instance();
    BuildModel();
    ResumeStoredWeapon();
    CopyTotals();
    if (level.boostersEnable) SpendBoosters();
    for (Ref<Node> skill : character->skills) AddPassiveSkill(skill->Require<PassiveSkill>());
    Require<PlayerController>().Initialize();

    if (Settings::GetInt("settings_screen_aspect_ratio") == 1) verticalDetection = false;
    verticalLimitPositionForUI = level.currentScene->verticalClamp.y + kStatusPanelDepth;
    RedrawVitals();
    ShowPotions();
    UI::Instance()->ShowStartSkillWindow();
}

void Player::BuildModel() {
    if (Ref<Node> standIn = Find("model")) {
        // Taken out of the hero before it is destroyed, so that the new model, which gets the same
        // name, is the only child called "model".
        standIn->SetParent({});
        standIn->Destroy();
    }
    character = Instantiate(*CharacterData::Instance()->model, Position(), GetNode().Rotation(), GetNode());
    Node& model = character->GetNode();
    model.name = "model";
    model.Show();
    animator = model.Require<Animator>();

    // A model that brings its own event receiver keeps it; either way the receiver has to be
    // pointed at this hero and its footsteps.
    ModelAnimation& events =
        model.Get<ModelAnimation>() ? model.Require<ModelAnimation>() : model.Add<ModelAnimation>();
    events.player = this;
    events.footstepsSource = At("[OTHER]/FootstepsSource").Require<Footsteps>();
}

// Sets the base values as the level begins, with health and shield full. The sword's reach is not
// among the totals and keeps the value set on the component.
void Player::CopyTotals() {
    const CharacterData& totals = *CharacterData::Instance();
    hp = maxHp = totals.GetTotalHP();
    astralShield = maxAstralShield = totals.GetTotalAstralShield();
    astralShieldDefence = totals.GetTotalAstralShieldDefence();
    defence = totals.GetTotalDefence();
    evasion = totals.GetTotalEvasion();
    critChance = totals.GetTotalCriticalChance();
    critDamage = totals.GetTotalCriticalDamage();
    swordPower = totals.GetTotalSwordPower();
    bowPower = totals.GetTotalBowPower();
    swordAttackSpeed = totals.GetTotalSwordSpeed();
    bowAttackSpeed = totals.GetTotalBowSpeed();
    bowAttackDistance = totals.GetTotalBowDistance();
    meleeEnemyAttackBonus = totals.MeleeEnemyAttackBonus;
    distanceEnemyAttackBonus = totals.DistanceEnemyAttackBonus;
    hpPotions = totals.HpPotionsCount;
}

// Boosters change the base values, not the bonuses, so later percentages build on them. Health of
// 100 becomes 200 with the gauge full, a power of 40 becomes 60, and an evasion of 5 becomes 25,
// as that boost adds points and does not multiply.
void Player::SpendBoosters() {
    Provider& provider = *Provider::Instance();
    if (Spend(provider.boosterHealth, "BUFFS/Health")) hp = maxHp *= kHealthBoost;
    if (Spend(provider.boosterPower, "BUFFS/Power")) {
        swordPower *= kPowerBoost;
        bowPower *= kPowerBoost;
    }
    if (Spend(provider.boosterEvasion, "BUFFS/Evasion")) evasion += kEvasionBoost;
}

void Player::ShowPotions() {
    if (hpPotions <= 0) return;
    Node& button = *UI::Instance()->buttonUseHealthPotion;
    button.Show();
    SetText(button, "_count", hpPotions);
}

void Player::Update() {
    if (isDeath) return;
    // Time runs behind the choice of the first skill: a kill then would finish a quest that has not begun.
    if (!_moveProcess && !_attackProcess && !UI::Instance()->startSkillWindow->IsActive()) DetectEnemy();
    // With a clamp of 10 the panel vanishes once the hero's depth passes 17, and returns at 17 or
    // less.
    if (verticalDetection) UI::Instance()->statusPanelGroup->alpha = Position().z > verticalLimitPositionForUI ? 0 : 1;
}

// Evasion is rolled first, and a dodged blow costs nothing and wakes no skill. Otherwise a crit
// doubles the damage before defence is taken off, so a crit of 12.5 enters the defence step as 25.
// The fraction is cut after that step, and the whole blow is then shared between shield and
// health.
void Player::Hit(float damage, bool isCrit, bool allowDefence, bool allowEvasion) {
    if (isImmortal) return;
    if (allowEvasion && Common::IsSuccesfullChance(GetEvasion())) {
        Instantiate(*Common::Instance()->dodgeFx, Position() + kDodgeMarkHeight);
        return;
    }

    // Cleared here rather than at the doubling alone, so that the impact is not shown as a crit
    // either.
    isCrit = isCrit && !noCritHit;
    if (isCrit) damage *= kEnemyCritFactor;
    const int blow = CutToInt(AfterDefence(damage, allowDefence ? GetDefence() : 0));
    const Vitals left = AfterBlow({hp, astralShield}, blow, astralShieldDefence);
    hp = left.hp;
    astralShield = left.astralShield;

    ShowImpact(Position(), isCrit);
    Flash(character->GetNode(), kHurtFlash);
    if (!character->voiceHitSounds.empty())
        Common::PlaySoundWithRandomPitch(Random::Cosmetic().Pick(character->voiceHitSounds), kVoiceVolume);
    // The skills react after the new vitals are stored and before the test for death, so they see
    // the hero as the blow left it, and any health they give back counts in that test.
    UpdatePassiveSkill("charPainRage");
    UpdatePassiveSkill("charCaution");
    RedrawVitals();
    if (hp <= 0) Death("lose");
}

void Player::RestoreHealth(float value) {
    // The limit includes the run's bonus. At 95 of 100, a heal of 7.9 adds 7 and stops at 100; a
    // heal of 0.8 adds nothing.
    hp = std::min(hp + CutToInt(value), GetMaxHP());
    RedrawVitals();
}

void Player::RestoreAstralShield(float value) {
    astralShield = std::min(astralShield + CutToInt(value), GetMaxAstralShield());
    RedrawVitals();
}

void Player::Death(const std::string& deathType) {
    const Level& level = *Level::Instance();
    // Hit does not ask whether the hero is already dead, so later blows can arrive here again;
    // this keeps the loss from being shown and reported twice, or after the level has ended.
    if (isDeath || level.LevelEnd) return;
    isDeath = true;
    // Leaving the level can come with health to spare, and the status panel redrawn below must
    // show none.
    hp = 0;
    animator->SetTrigger("Death");
    miniUI->Hide();
    UI& ui = *UI::Instance();
    ui.UpdatePlayerStatus();
    ui.levelCompleteWindow->ShowWindow(/*win=*/false);
    level.SendAnalyticEventLevelFinish(deathType);
}

// A stackable skill that is already held gains a level on its one copy; any other gets a new copy,
// even beside one with the same ident. ApplySkill runs in both cases, so it is called once per
// level gained, and the player must be set before it.
void Player::AddPassiveSkill(const PassiveSkill& skill) {
    Ref<PassiveSkill> active = skill.canStack ? GetPassiveSkill(skill.ident) : nullptr;
    if (active) {
        ++active->currLevel;
    } else {
        active = Instantiate(skill, passiveSkillsContainer);
        active->player = this;
    }
    active->ApplySkill();
}

bool Player::HasPassiveSkill(std::string_view ident) const {
    return static_cast<bool>(GetPassiveSkill(ident));
}

Ref<PassiveSkill> Player::GetPassiveSkill(std::string_view ident) const {
    return ActiveCopy<PassiveSkill>(*passiveSkillsContainer, ident);
}

void Player::UpdatePassiveSkill(std::string_view ident) {
    if (Ref<PassiveSkill> skill = GetPassiveSkill(ident)) skill->UpdateSkill();
}

// Taken from the base and not from the running total, so gains add up without compounding: two of
// 10 % on a power of 50 give 5 each, 60 in all.
void Player::AddWeaponPowerPercent(float percent) {
    bonusSwordPower += PercentOf(percent, swordPower);
    bonusBowPower += PercentOf(percent, bowPower);
}

void Player::AddWeaponSpeedPercent(float percent) {
    bonusSwordSpeed += PercentOf(percent, swordAttackSpeed);
    bonusBowSpeed += PercentOf(percent, bowAttackSpeed);
}

void Player::ApplyDebuf(const RuntimeBuff& debuff) {
    // The same debuff never stacks: a second dose only restarts the time of the first, and the
    // lesson is not considered.
    if (Ref<RuntimeBuff> active = GetDebuff(debuff.ident)) return active->ResetTimer();
    Instantiate(debuff, debuffsContainer).Initialize(GetNode());
    ShowDebuffLessonOnce();
}

void Player::RemoveDebuff(std::string_view ident) {
    if (Ref<RuntimeBuff> active = GetDebuff(ident)) active->RemoveDebuff();
}

bool Player::HasDebuff(std::string_view ident) const {
    return static_cast<bool>(GetDebuff(ident));
}

Ref<RuntimeBuff> Player::GetDebuff(std::string_view ident) const {
    return ActiveCopy<RuntimeBuff>(*debuffsContainer, ident);
}

// Shows one gauge at a time: the shield while any of it is left, then health. A shield of 30 out
// of 40 fills its gauge to three quarters and reads 30. The maximum includes bonuses, so a raised
// maximum lowers the fill until the gap is healed.
void Player::UpdateMiniUI() {
    const bool isShielded = astralShield > 0;
    Node& shieldGauge = miniUI->At("MiniUI/Canvas/SliderASTRAL");
    Node& healthGauge = miniUI->At("MiniUI/Canvas/SliderHP");
    shieldGauge.SetActive(isShielded);
    healthGauge.SetActive(!isShielded);

    Node& gauge = isShielded ? shieldGauge : healthGauge;
    const float current = isShielded ? astralShield : hp;
    ShowGauge(gauge.Require<Slider>(), Ratio(current, isShielded ? GetMaxAstralShield() : GetMaxHP()),
              std::to_string(CutToInt(current)));
}

void Player::RedrawVitals() {
    UI::Instance()->UpdatePlayerStatus();
    UpdateMiniUI();
}

int Player::GetPuzzlePickedItemCount(const std::string& item) const {
    // Looked up without the index operator, which would add an entry of 0 for an item never picked
    // and cannot be used in a const method.
    const auto found = runtimePickedPuzzleItems.find(item);
    return found == runtimePickedPuzzleItems.end() ? 0 : found->second;
}

}  // namespace merinth
