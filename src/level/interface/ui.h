#pragma once

#include "engine/ui/widget.h"

namespace merinth {

class CanvasGroup;
class FpsCounter;
class LevelCompleteWindow;
class MoveArea;
class PassiveSkill;
class Slider;
class Text;

/// The interface of a level: gauges, the quest text, the context buttons, and the skill and pause windows.
class UI : public Widget, public Singleton<UI> {
public:
    void UpdatePlayerStatus();
    void UpdatePlayerLevelInfo();
    void SetValueOnExpSlider(float value);
    /// The caller removes the icon it gets.
    Node& ShowDebuffIcon(const Sprite& icon);

    void BeginChangeQuestText(const std::string& text);
    void ChangeQuestTextEndPROCESS();
    /// Changes the quest text at once.
    void SetQuestText(const std::string& text);

    void ShowStartSkillWindow();
    void SelectStartSkill(int index);
    void ShowLevelUpWindow();
    void SelectLevelUpSkill(int index);
    void HideLevelUpWindow();

    void ButtonPause();
    void ShowPauseWindow();
    void HidePauseWindow();
    void ButtonLeaveThisLevel();
    void UnpauseGame();

    /// Its click sends "Interact" to the object.
    void ShowButtonAction(Node& object, const std::string& text);
    /// Its click sends "UseItem" to the object.
    void ShowUseItemButton(Node& object, const std::string& text, const Sprite& icon);
    /// Its click sends "Pickup" to the item.
    void ShowPickupItemButton(Node& item, const Sprite& icon);
    void ClickButtonAction();
    void ClickButtonUseItem();
    void ClickButtonPickupItem();
    void ButtonUseHealthPotion();
    void ButtonSwitchWeapon();

    void ShowBonusMinuteButton();
    void HideBonusMinuteButton();
    void ClickBonusMinuteButton();

    void StartSceneSwitch(Node& previous, Node& next);
    /// Called by the transition while it covers the screen.
    void SwitchScene();

    Ref<CanvasGroup> statusPanelGroup;
    /// Child 1 is the text shown, child 2 the one coming in.
    Ref<Node> questTextPanel;
    Ref<Slider> levelTimeSlider, hpSlider, shieldSlider, characterLevelSlider;
    Ref<Text> characterLevelText;
    Ref<Node> debuffContainer;
    Ref<Node> buttonSwitchWeapon, buttonUseHealthPotion;
    Ref<Node> buttonPickupItem, buttonUseItem, buttonAction;
    Ref<Node> pickedItemsContent;
    Ref<Node> pauseWindow, startSkillWindow, levelUpWindow;
    Ref<Node> rouletteWindow, obeliskWindow;
    Ref<LevelCompleteWindow> levelCompleteWindow;
    Ref<MoveArea> moveArea;
    Ref<Node> itemsCollectedPanel;
    Ref<Node> bonusMinuteButton;
    Ref<Node> startLevelTransition, sceneSwitcherTransition;
    Ref<Node> loadingPanel;
    Ref<FpsCounter> fpsCounter;
    Ref<Node> pauseWindowSkillFab, debuffUiElementFab;

    /// What the skill windows offer: three skills, or as many as qualify.
    std::vector<Ref<PassiveSkill>> startSkillOffer, levelUpSkillOffer;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void GiveSkill(const std::vector<Ref<PassiveSkill>>& offer, int index);
    void PauseSoon();
    /// Lets time run again, unless the other of the two pausing windows is still open.
    void Resume();

    Ref<Node> _targetPickupItem, interactObject;
    Ref<Node> previousScene, nextScene;
    std::string _targetQuestText;
    RoutineHandle delayedPause;
    /// In unscaled time.
    double levelUpShownAt = 0;
};

}  // namespace merinth
