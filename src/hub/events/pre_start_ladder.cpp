/*
 * Runs the panels of events made of several levels, the astral tower and the gold mine, which
 * differ only in the record name, quest name and best-score field they pass to the shared base.
 * Show collects the levels once, picks the highest open one and then lets the base draw it. The
 * index currLevelIndex ties everything together: it selects the record, the button and the level
 * that is launched. The main panel and the level selector take turns on the screen.
 */
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "hub/events/pre_start_event.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/player/provider.h"

namespace merinth {

/// The panel of an event with several levels, which the player's own level opens one after another.
class PreStartLadder : public PreStartEvent {
public:
    void Show() override;
    void UpdatePanel() override;
    // The index is passed on as well, so the launched level knows its place in the ladder.
    void StartEvent() override { StartOnEasy(*eventLevels.at(currLevelIndex), questName, currLevelIndex); }
    void OpenSelectorPanel() { ShowSelector(true); }
    void HideSelectorPanel() { ShowSelector(false); }
    void SelectLevel(int index);

    Ref<Node> mainPanel, selectorPanel;
    /// One button for each level.
    Ref<Node> levelsContent;
    int currLevelIndex = 0;

protected:
    /// Its levels are the records with `recordName` in their names; `best` is what each keeps as the player's best.
    PreStartLadder(const char* recordName, const char* questName, int LevelBD::*best)
        : recordName(recordName), questName(questName), best(best) {}

private:
    void ListLevels();
    /// Chooses the highest level open to the player.
    void ShowLevels();
    void ShowSelector(bool value);
    // Reaching the required level exactly is enough. An index outside the list makes at() throw.
    bool IsOpen(int index) const {
        return Provider::Instance()->playerLevel >= eventLevels.at(index)->requiredPlayerLevel;
    }

    // Only the pointers are kept, so the strings must outlive the panel, as the literals passed
    // below do.
    const char* recordName;
    const char* questName;
    // A pointer to a member lets one piece of code read a different score for each event.
    int LevelBD::*best;
    std::vector<Ref<LevelBD>> eventLevels;
};

class PreStartAstral : public PreStartLadder {
public:
    PreStartAstral() : PreStartLadder("LostTower", "astral", &LevelBD::maxKilled) {}
};

class PreStartGoldMine : public PreStartLadder {
public:
    PreStartGoldMine() : PreStartLadder("GoldMine", "goldmine", &LevelBD::maxGoldCollected) {}
};

COMPONENT(PreStartLadder, PreStartEvent) {
    FIELDS(mainPanel, selectorPanel, levelsContent, currLevelIndex);
    OPERATIONS(OpenSelectorPanel, HideSelectorPanel, SelectLevel);
}
COMPONENT(PreStartAstral, PreStartLadder) {}
COMPONENT(PreStartGoldMine, PreStartLadder) {}

// The order matters: ShowLevels needs the list, and the base Show calls UpdatePanel, which reads
// the index that ShowLevels sets.
void PreStartLadder::Show() {
    if (eventLevels.empty()) ListLevels();
    ShowLevels();
    PreStartEvent::Show();
}

// The levels keep the order of the container's children, so that order decides their numbers and
// must match the buttons in levelsContent.
void PreStartLadder::ListLevels() {
    for (Ref<LevelBD> level : BD::Instance()->eventsContainer->ChildrenWith<LevelBD>())
        if (Contains(level->GetNode().name, recordName)) eventLevels.push_back(level);
}

void PreStartLadder::ShowLevels() {
    for (int i = 0; i < std::ssize(eventLevels); ++i) {
        const Node& button = levelsContent->Child(i);
        // The last open level wins. With required levels 1, 5 and 10 and a player at 7, the index
        // ends at 1. If none is open it keeps its earlier value.
        if (IsOpen(i)) currLevelIndex = i;
        button.At("StopPanel").SetActive(!IsOpen(i));
        SetText(button, "StopPanel/_level", eventLevels[i]->requiredPlayerLevel);
        SetText(button, "_value", (*eventLevels[i]).*best);
    }
}

void PreStartLadder::UpdatePanel() {
    const LevelBD& level = *eventLevels.at(currLevelIndex);
    // Indexes start at 0, but the player sees levels from 1.
    SetText(*mainPanel, "LevelCircle/_level", currLevelIndex + 1);
    SetText(*mainPanel, "LevelCircle/TextRecord/_value", level.*best);
    SetText(*mainPanel, "ButtonSTART/_price", level.energy);
    for (Ref<Node> button : levelsContent->Children())
        button->At("active").SetActive(button->SiblingIndex() == currLevelIndex);
}

void PreStartLadder::SelectLevel(int index) {
    // A tap on a locked level changes nothing and leaves the selector open.
    if (!IsOpen(index)) return;
    currLevelIndex = index;
    UpdatePanel();
    HideSelectorPanel();
    Common::PlaySound(Common::Instance()->clickSound3);
}

void PreStartLadder::ShowSelector(bool value) {
    selectorPanel->SetActive(value);
    mainPanel->SetActive(!value);
}

}  // namespace merinth
