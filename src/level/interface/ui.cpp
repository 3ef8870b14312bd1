/*
 * Runs the interface of a level: gauges, quest text, skill and pause windows, the buttons for
 * nearby objects and the switch between sub-scenes. The level-up and pause windows stop the game
 * through PauseSoon and start it again through Resume, sharing one delayed call. The object
 * buttons remember a target when shown and send it an event when pressed. A scene switch has two
 * steps: StartSceneSwitch stores both scenes and shows the transition, and SwitchScene makes the
 * change.
 */
#include "level/interface/ui.h"

#include "combat/debuffs/runtime_buff.h"
#include "combat/hero/player.h"
#include "combat/hero/player_controller.h"
#include "combat/skills/passive_skill.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "level/interface/game_camera.h"
#include "level/interface/gauge.h"
#include "level/interface/move_area.h"
#include "level/interface/skill_offer.h"
#include "level/quests/game_scene.h"
#include "level/result/level_complete_window.h"
#include "level/run/level.h"
#include "state/ads/ad_skipper_panel.h"
#include "state/common.h"
#include "state/heroes/character_data.h"
#include "state/items/game_item.h"
#include "toolkit/ads/ads_manager.h"
#include "toolkit/behaviours/fps_counter.h"
#include "toolkit/widgets/slider_with_visual_changes.h"

namespace merinth {
namespace {

constexpr int kOfferedSkills = 3;
constexpr float kQuestPanelBelowTimer = -145;
// The level-up window opens in the midst of a fight: a tap meant for the field, made as the cards slide in, chooses
// nothing.
constexpr double kLevelUpTapGuard = 0.4;

void ShowOffer(Node& window, const std::vector<Ref<PassiveSkill>>& offer) {
    for (int i = 0; i < kOfferedSkills; ++i) {
        Node& button = window.At(fmt::format("Window/Button{}", i + 1));
        // An offer may be shorter than the row of buttons: with two skills, Button3 is hidden and
        // the check below keeps its index from being used.
        button.SetActive(i < std::ssize(offer));
        if (!button.IsActive()) continue;
        SetSprite(button, "Icon", offer[i]->icon);
        SetText(button, "Name", offer[i]->GetName());
        SetText(button, "Descr", offer[i]->GetDescr());
    }
    window.Show();
}

void MuffleMusic(bool muffled) {
    AudioSource& music = Level::Instance()->specialContainer->At("MUSIC").Require<AudioSource>();
    music.volume = muffled ? 0.75f : 1;
    music.lowPass = muffled;
}

void ShowHeroStats(Node& list, const Player& hero) {
    const auto show = [&](std::string_view row, const std::string& value) { SetText(list.At(row), "_value", value); };
    show("Level", std::to_string(Level::Instance()->characterLevel));
    show("Health", FloatText(hero.hp) + " / " + FloatText(hero.GetMaxHP()));
    show("Astral", FloatText(hero.astralShield) + " / " + FloatText(hero.GetMaxAstralShield()));
    show("Defence", FloatText(hero.GetDefence()) + "%");
    show("Evasion", FloatText(hero.GetEvasion()) + "%");
    show("SwordPower", std::to_string(CutToInt(hero.GetSwordPower())));
    show("BowPower", std::to_string(CutToInt(hero.GetBowPower())));
    show("CritChance", FloatText(hero.GetCriticalChance()) + "%");
    show("CritDamage", FloatText(hero.GetCriticalDamage()) + "%");
}

// Without an object nothing happens and the button stays. It is hidden before the event is sent,
// so that a receiver which shows it again in its answer is not undone.
void Answer(Node& button, Ref<Node> object, std::string_view event) {
    if (!object) return;
    button.Hide();
    object->Send(event);
    Common::PlaySound(Common::Instance()->clickSound1);
}

/// A zone that is switched off with its sub-scene never sees the hero leave, so it cannot lift its own effect.
void LiftZoneEffects(const Player& hero) {
    hero.Require<PlayerController>().DisableIceMode();
    // Only debuffs without an end are lifted; the timed ones keep running into the next scene.
    for (const auto& debuff : hero.debuffsContainer->ChildrenWith<RuntimeBuff>())
        if (debuff->timer == RuntimeBuff::kEndless) debuff->RemoveDebuff();
}

}  // namespace

COMPONENT(UI, Widget) {
    type.StartRank(LevelStartRank::kInterface);
    FIELDS(statusPanelGroup, questTextPanel, levelTimeSlider, hpSlider, shieldSlider, characterLevelSlider,
           characterLevelText, debuffContainer, buttonSwitchWeapon, buttonUseHealthPotion, buttonPickupItem,
           buttonUseItem, buttonAction, pickedItemsContent, pauseWindow, startSkillWindow, levelUpWindow,
           rouletteWindow, obeliskWindow, levelCompleteWindow, moveArea, itemsCollectedPanel, bonusMinuteButton,
           startLevelTransition, sceneSwitcherTransition, loadingPanel, fpsCounter, pauseWindowSkillFab,
           debuffUiElementFab, startSkillOffer, levelUpSkillOffer);
    OPERATIONS(ChangeQuestTextEndPROCESS, ShowStartSkillWindow, SelectStartSkill, ShowLevelUpWindow, SelectLevelUpSkill,
               HideLevelUpWindow, ButtonPause, HidePauseWindow, ButtonLeaveThisLevel, UnpauseGame, ClickButtonAction,
               ClickButtonUseItem, ClickButtonPickupItem, ButtonUseHealthPotion, ButtonSwitchWeapon,
               ShowBonusMinuteButton, HideBonusMinuteButton, ClickBonusMinuteButton, SwitchScene);
}

void UI::OnCreate() {
    startLevelTransition->Show();
}

void UI::Start() {
    Common::Instance()->adSkipperPanel = At("SafeArea/[WINDOWS]/AD_SKIPPER").Get<AdSkipperPanel>();
    UpdatePlayerLevelInfo();
    // A time of zero or less means a level without a limit: the timer is not shown and the quest
    // panel keeps its place.
    if (Level::Instance()->timeOfLevel > 0) {
        questTextPanel->localPosition.y = kQuestPanelBelowTimer;
        ShowGauge(*levelTimeSlider, 1, MinutesText(Level::Instance()->timeOfLevel));
        levelTimeSlider->GetNode().Show();
    }
}

void UI::Update() {
    // Escape only opens the pause window. While the level is paused, by the level-up window too,
    // it does nothing.
    if (Input::Pressed(Key::Escape) && !Level::Instance()->_levelPaused) ShowPauseWindow();
}

void UI::UpdatePlayerStatus() {
    const Player& hero = *Player::Instance();
    ShowGauge(*hpSlider, Ratio(hero.hp, hero.GetMaxHP()), FloatText(hero.hp));
    ShowGauge(*shieldSlider, Ratio(hero.astralShield, hero.GetMaxAstralShield()), FloatText(hero.astralShield));
}

void UI::UpdatePlayerLevelInfo() {
    const Level& level = *Level::Instance();
    // A bar still sliding towards an older value would go on changing it, so the slide is stopped
    // before the new value is set.
    characterLevelSlider->Require<SliderWithVisualChanges>().StopImmediately();
    characterLevelSlider->value = Ratio(level.exp, level.expToLevel);
    characterLevelText->text = std::to_string(level.characterLevel);
}

void UI::SetValueOnExpSlider(float value) {
    // Unlike UpdatePlayerLevelInfo, this lets the bar move to its value with its visual change.
    // Values outside 0..1 are cut to that range.
    characterLevelSlider->Require<SliderWithVisualChanges>().ChangeSliderValue(Clamp01(value));
}

Node& UI::ShowDebuffIcon(const Sprite& icon) {
    Node& copy = Instantiate(*debuffUiElementFab, debuffContainer);
    SetSprite(copy, "_icon", icon);
    return copy;
}

// The new text goes into the panel's third child while the second still holds the old one.
// ChangeQuestTextEndPROCESS later moves it to the second child, puts that back in place and makes
// the third invisible.
void UI::BeginChangeQuestText(const std::string& text) {
    _targetQuestText = text;
    questTextPanel->Child(2).Require<Text>().text = text;
    questTextPanel->Require<Animation>().Play();
    // The first quest of a scene appears without the sound.
    if (Level::Instance()->currentScene->GetActiveQuestIndex() != 0) questTextPanel->Require<AudioSource>().Play();
}

void UI::ChangeQuestTextEndPROCESS() {
    SetQuestText(_targetQuestText);
    questTextPanel->Child(1).localPosition = {};
    questTextPanel->Child(2).Require<Text>().color = kClear;
}

void UI::SetQuestText(const std::string& text) {
    // The target is set along with the shown text, so a change that ends later does not bring back
    // an older text.
    questTextPanel->Child(1).Require<Text>().text = _targetQuestText = text;
}

void UI::ShowStartSkillWindow() {
    // No holder is passed, so skills the hero already has are not filtered out.
    startSkillOffer = DrawSkillOffer(kOfferedSkills, nullptr);
    SetQuestText("");
    ShowOffer(*startSkillWindow, startSkillOffer);
}

void UI::SelectStartSkill(int index) {
    // The window closes with the first choice, so a second tap cannot give another skill or start
    // the quest again.
    if (!startSkillWindow->IsActive()) return;
    GiveSkill(startSkillOffer, index);
    startSkillWindow->Hide();
    // The first scene's quest waits for this choice; the later scenes start theirs in SwitchScene.
    Level::Instance()->currentScene->InitializeSceneQuest();
    Level::Instance()->Unpause();
}

void UI::ShowLevelUpWindow() {
    levelUpSkillOffer = DrawSkillOffer(kOfferedSkills, Player::Instance());
    // With nothing to offer the fight simply goes on. This must come before the music is muffled
    // and the pause is set, as no window would be there to undo them.
    if (levelUpSkillOffer.empty()) return;
    SetText(*levelUpWindow, "Window/Header/LevelCircle/_level", Level::Instance()->characterLevel);
    MuffleMusic(true);
    ShowOffer(*levelUpWindow, levelUpSkillOffer);
    // Taken from the unscaled clock, because the pause stops scaled time and the guard would then
    // never run out.
    levelUpShownAt = Time::UnscaledNow();
    PauseSoon();
}

void UI::SelectLevelUpSkill(int index) {
    // With the window shown at 10.0 seconds, a tap at 10.3 is ignored and one at 10.5 counts.
    if (!levelUpWindow->IsActive() || Time::UnscaledNow() - levelUpShownAt < kLevelUpTapGuard) return;
    GiveSkill(levelUpSkillOffer, index);
    HideLevelUpWindow();
}

void UI::HideLevelUpWindow() {
    levelUpWindow->Hide();
    MuffleMusic(false);
    Resume();
}

void UI::GiveSkill(const std::vector<Ref<PassiveSkill>>& offer, int index) {
    // An index outside the offer gives nothing, but the callers still close their window and go
    // on.
    if (index < 0 || index >= std::ssize(offer)) return;
    Player::Instance()->AddPassiveSkill(*offer[index]);
    Node& shown = statusPanelGroup->At("AddedPassiveSkillPoint");
    SetSprite(shown, "Icon", offer[index]->icon);
    // Hiding first makes Show take effect again when the notice of an earlier skill is still up.
    shown.Hide();
    shown.Show();
}

// The frame in which a window opens still plays out, so that the blow that opened it is seen.
void UI::PauseSoon() {
    // Two windows may ask for a pause in quick succession; just one delayed call is kept, and
    // Resume can stop it through the same handle.
    Stop(delayedPause);
    delayedPause = After(0.02f, [] {
        // The level may have ended during the delay, and a pause now would freeze its ending.
        if (Level::Instance()->LevelEnd) return;
        Level::Instance()->_levelPaused = true;
        Time::SetScale(0);
    });
}

void UI::Resume() {
    // The pause and level-up windows can be open at once, so closing one keeps the game stopped
    // until the other is closed too. Callers must hide their own window before they call this.
    if (pauseWindow->IsActive() || levelUpWindow->IsActive()) return;
    // A window closed within the delay leaves the pause still to come; without this it would stop
    // the game with no window open.
    Stop(delayedPause);
    Time::SetScale(1);
    Level::Instance()->Unpause();
}

void UI::ButtonPause() {
    ShowPauseWindow();
}

void UI::ShowPauseWindow() {
    if (Level::Instance()->LevelEnd) return;
    const Player& hero = *Player::Instance();
    Node& skills = pauseWindow->At("WindowSkills/Scroll View/Viewport/Content");
    // The list is built anew on each opening, so the icons of the last one have to go first.
    skills.DestroyChildren();
    // A skill is shown once for each of its levels: one at level 3 gets three icons.
    for (const auto& skill : hero.passiveSkillsContainer->ChildrenWith<PassiveSkill>())
        for (int level = 0; level < skill->currLevel; ++level)
            SetSprite(Instantiate(*pauseWindowSkillFab, skills), "Icon", skill->icon);
    ShowHeroStats(pauseWindow->At("WindowCharacterStats/Content"), hero);
    pauseWindow->Show();
    PauseSoon();
}

void UI::HidePauseWindow() {
    pauseWindow->Hide();
    Resume();
}

void UI::ButtonLeaveThisLevel() {
    // Closing the window first sets time running again before the death, unless the level-up
    // window is open as well.
    HidePauseWindow();
    Player::Instance()->Death("leave");
}

void UI::UnpauseGame() {
    // Changes the speed of time alone; the level's own pause state and a pending pause are left as
    // they are.
    Time::SetScale(1);
}

void UI::ShowButtonAction(Node& object, const std::string& text) {
    interactObject = object;
    SetText(*buttonAction, "Text", text);
    buttonAction->Show();
}

void UI::ShowUseItemButton(Node& object, const std::string& text, const Sprite& icon) {
    interactObject = object;
    SetText(*buttonUseItem, "Text", text);
    SetSprite(*buttonUseItem, "Icon", icon);
    buttonUseItem->Show();
}

void UI::ShowPickupItemButton(Node& item, const Sprite& icon) {
    // Held apart from interactObject, so a pickup can be on offer beside an action without either
    // losing its target.
    _targetPickupItem = item;
    SetSprite(*buttonPickupItem, "Icon", icon);
    buttonPickupItem->Show();
}

void UI::ClickButtonAction() {
    Answer(*buttonAction, interactObject, "Interact");
}
void UI::ClickButtonUseItem() {
    Answer(*buttonUseItem, interactObject, "UseItem");
}
void UI::ClickButtonPickupItem() {
    // The target is emptied before the event goes out. If the answer offers another item, its new
    // target is therefore kept.
    Answer(*buttonPickupItem, std::exchange(_targetPickupItem, {}), "Pickup");
}

void UI::ButtonUseHealthPotion() {
    Player& hero = *Player::Instance();
    // At full health a potion is not spent.
    if (hero.hpPotions <= 0 || hero.hp >= hero.GetMaxHP()) return;
    --hero.hpPotions;
    // The effect is a percentage of full health: with a maximum of 600 and an effect of 25, 150 is
    // restored.
    hero.RestoreHealth(hero.GetMaxHP() * CharacterData::Instance()->HpPotionsEffect / 100);
    hero.SetActive("[OTHER]/HealingFX", true);
    SetText(*buttonUseHealthPotion, "_count", hero.hpPotions);
    // The button disappears with the last potion.
    buttonUseHealthPotion->SetActive(hero.hpPotions > 0);
    Common::PlaySound(buttonUseHealthPotion->Require<AudioSource>().clip);
}

void UI::ButtonSwitchWeapon() {
    Player::Instance()->SwitchActiveWeapon();
}

void UI::ShowBonusMinuteButton() {
    bonusMinuteButton->Show();
}
void UI::HideBonusMinuteButton() {
    bonusMinuteButton->Hide();
}

void UI::ClickBonusMinuteButton() {
    // The answer may come after this interface is gone, so the callback is tied to its life.
    AdsManager::Instance()->ShowInterstitialLikeRewarded(WhileAlive([this] {
        // The button can be hidden while the advertisement runs; the minute is then no longer
        // given.
        if (bonusMinuteButton->IsActive()) Level::Instance()->AddLevelBonusMinute();
    }));
}

void UI::StartSceneSwitch(Node& previous, Node& next) {
    // Nothing changes in the level yet: the scenes are only remembered for SwitchScene.
    previousScene = previous;
    nextScene = next;
    sceneSwitcherTransition->Show();
}

void UI::SwitchScene() {
    // The reference is emptied below, so a repeated call for the same transition ends here.
    if (!nextScene) return;
    Level& level = *Level::Instance();
    GameScene& scene = std::exchange(nextScene, {})->Require<GameScene>();
    previousScene->Hide();
    scene.GetNode().Show();
    // A scene may have no terrain to show.
    if (const Ref<Node> terrain = level.TerrainOf(scene.Index())) terrain->Show();
    // These buttons point at objects of the scene being left, so they must not be pressed in the
    // next one.
    for (const Ref<Node>& button : {buttonAction, buttonUseItem, buttonPickupItem}) button->Hide();

    Player& hero = *Player::Instance();
    LiftZoneEffects(hero);
    hero.Teleport(scene.At("[SPECIAL]/_START_POSITION_"));
    // Has to be set before the camera is updated, since UpdateClamp takes its limits from the
    // current scene. The hero is moved earlier for a like reason: SetPositionToTarget jumps to
    // where the target stands by then.
    level.currentScene = scene;
    scene.InitializeSceneQuest();
    scene.ApplyLighting();
    GameCamera::Instance()->UpdateClamp();
    GameCamera::Instance()->SetPositionToTarget();
    // Shifted by the scene's index in the same way as the camera's own limits, so it must be
    // worked out anew for each scene.
    hero.verticalLimitPositionForUI = scene.verticalClamp.y + GameScene::kSpacing * scene.Index() + 7;
}

}  // namespace merinth
