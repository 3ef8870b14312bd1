#pragma once

#include "hub/shell/hub_screen.h"
#include "state/catalogue/level_type.h"

namespace merinth {

class GameItem;
class LevelBD;
class RewardFabItem;
class Text;

/// The acts' maps, and the panels that lead from a level's button into the level.
class LevelSelectorScreen : public HubScreen {
public:
    void ShowScreen() override;
    void HideScreen() override;
    void UpdateScreen() override;
    void ChangeMap(int mapIndex);
    void PaginationPrevious() { MovePages(1); }
    void PaginationNext() { MovePages(-1); }
    void ClickOnSecretZone(const std::string& zoneIdent);

    /// The button is named like its level's record.
    void SelectLevel(Ref<Node> fromButton);
    void ShowPreStart();
    void UpdatePreStart();
    void HidePreStart();
    void ChangeDifficult(int targetDifficult);
    void UpdateReward(Node& content);
    void ButtonStartLevel();

    void ShowRepeatLevelPanel();
    void HideRepeatLevelPanel();
    void ConfirmRepeatLevel();

    void ShowPuzzlePreStart();
    void HidePuzzlePreStart();
    void ButtonStartPuzzle();

    /// Puzzles do not count.
    static bool CheckCompleteAktOnEasyDifficult(int aktIndex);
    static bool CheckCompleteAktOnMediumDifficult(int aktIndex);

    /// One map an act. A map's first children are its level buttons, in the act's order.
    Ref<Node> mapsContent;
    Ref<Node> paginationContent;
    Ref<Text> aktCompletePorgressText;
    Sprite completeDifficultSprite;
    Ref<Node> preStartPanel, preStartPuzzlePanel, repeatLevelPanel;
    Ref<Node> rewardsContainer, rewardsContainerPuzzle;
    Ref<RewardFabItem> rewardFab;

private:
    void MovePages(int steps);
    void UpdateLevelButton(const Node& button, const LevelBD& level, int completedLevels) const;
    Difficult HardestOpenDifficulty() const;
    Node& DifficultyButton(Difficult difficulty) const;
    void AddRewardTile(Node& content, GameItem& item, int count, int grade = 0) const;

    int currentMap = 0;
    Ref<LevelBD> _selectedLevel;
};

}  // namespace merinth
