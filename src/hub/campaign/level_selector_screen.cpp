/*
 * Leads the player from an act's map into a level. ChangeMap picks the map, and SelectLevel stores
 * the chosen level both here and in Provider, from which the start panels and reward tiles are
 * then worked out. A campaign level goes through a choice of difficulty and, if already won on
 * that one, a second question; a puzzle has a fixed difficulty and its own panel. Both ways end in
 * LaunchLevel. The pre-start and launch methods dereference _selectedLevel, so SelectLevel has to
 * come before them.
 */
#include "hub/campaign/level_selector_screen.h"

#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "engine/scene/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "hub/campaign/campaign_screen.h"
#include "hub/shell/hub_ui.h"
#include "hub/shell/level_launch.h"
#include "level/result/reward_fab_item.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/goals/achievements.h"
#include "state/idents.h"
#include "state/player/provider.h"
#include "toolkit/analytics/collect_analytics.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

COMPONENT(LevelSelectorScreen, HubScreen) {
    FIELDS(mapsContent, paginationContent, aktCompletePorgressText, completeDifficultSprite, preStartPanel,
           preStartPuzzlePanel, repeatLevelPanel, rewardsContainer, rewardsContainerPuzzle, rewardFab);
    OPERATIONS(ChangeMap, PaginationPrevious, PaginationNext, ClickOnSecretZone, SelectLevel, HidePreStart,
               ChangeDifficult, ButtonStartLevel, HideRepeatLevelPanel, ConfirmRepeatLevel, HidePuzzlePreStart,
               ButtonStartPuzzle);
}

namespace {

constexpr const char* kMapIndex = "map_index";
constexpr float kPageStep = 120;
constexpr int kLevelText = 0;
constexpr std::array kDifficulties{Difficult::Easy, Difficult::Medium, Difficult::Hard};

std::vector<Ref<LevelBD>> LevelsOf(int aktIndex) {
    // An index without an act makes at() throw, so callers pass the index of an existing map or
    // page.
    return BD::Instance()->campaignsAkts.at(aktIndex)->ChildrenWith<LevelBD>();
}

bool IsAktComplete(int aktIndex, Difficult difficulty) {
    // Puzzles are recognised by their scene's name and pass at once, so an act of nine won levels
    // and one unplayed puzzle is complete. An act with no levels also counts as complete.
    return std::ranges::all_of(LevelsOf(aktIndex), [&](const Ref<LevelBD>& level) {
        return Contains(level->LevelSceneName, "Puzzle") || level->IsComplete(difficulty);
    });
}

std::string ProgressText(int aktIndex) {
    return fmt::format("{}%", CutToInt(BD::Instance()->GetCampaignAktProgress(aktIndex)));
}

}  // namespace

void LevelSelectorScreen::ShowScreen() {
    // Restores the map that was open last. This also sets currentMap, which Reveal needs below,
    // and redraws the map before the screen is shown.
    ChangeMap(Settings::GetInt(kMapIndex));
    Hub().HideMenu();
    Hub().SetHomeVisible(false);
    Hub().campaignScreen->GetNode().Hide();
    GetNode().Show();
    paginationContent->GetInParents<ScrollView>()->Reveal(paginationContent->Child(currentMap));
}

void LevelSelectorScreen::HideScreen() {
    Hub().ShowMenu();
    Hub().SetHomeVisible(true);
    Hub().campaignScreen->GetNode().Show();
    GetNode().Hide();
    Common::PlaySound(Common::Instance()->clickBackSound1);
}

void LevelSelectorScreen::UpdateScreen() {
    aktCompletePorgressText->text = ProgressText(currentMap);
    // A page's place among its siblings is its act's index, so the pages must stand in the order
    // of the acts.
    for (const Ref<Node>& page : paginationContent->Children())
        SetText(*page, "_progress", ProgressText(page->SiblingIndex()));

    const int completedLevels = BD::Instance()->GetCampaignLevelCompleteCount();
    const Node& map = mapsContent->Child(currentMap);
    // Each button is found by the name of its level's node, the same name SelectLevel uses to get
    // back from button to level. Renaming either one breaks both directions.
    for (const Ref<LevelBD>& level : LevelsOf(currentMap))
        UpdateLevelButton(map.At(level->GetNode().name), *level, completedLevels);
}

void LevelSelectorScreen::ChangeMap(int mapIndex) {
    // The saved index may no longer fit: with three maps, 7 becomes 2 and -1 becomes 0. The
    // clamped value is what gets saved again.
    currentMap = std::clamp(mapIndex, 0, mapsContent->ChildCount() - 1);
    Settings::SetInt(kMapIndex, currentMap);
    for (int i = 0; i < mapsContent->ChildCount(); ++i) {
        mapsContent->Child(i).SetActive(i == currentMap);
        // Each map needs a page at the same index, holding a child called "active".
        paginationContent->Child(i).At("active").SetActive(i == currentMap);
    }
    UpdateScreen();
}

void LevelSelectorScreen::ClickOnSecretZone(const std::string& zoneIdent) {
    Achievements& achievements = *Achievements::Instance();
    // A zone already found stops here, so repeated clicks neither count for the achievement nor
    // log the event again.
    if (RequireIdent(achievements.secretPlaces, zoneIdent).finded) return;
    achievements.FindSecretPlace(zoneIdent);
    CollectAnalytics::Instance()->LogEvent("click_map_secret_zone", "zone_ident", zoneIdent, false,
                                           CollectAnalytics::CollectType::Infinity);
}

void LevelSelectorScreen::SelectLevel(Ref<Node> fromButton) {
    _selectedLevel = BD::Instance()->GetGameLevel(fromButton->name);
    // Set before a panel opens, because the reward getters take no level and depend on what
    // Provider holds.
    Provider::Instance()->targetLevel = _selectedLevel;
    if (_selectedLevel->levelType == LevelType::Campaign)
        ShowPreStart();
    else if (_selectedLevel->levelType == LevelType::Bonus && !_selectedLevel->mediumComplete)
        ShowPuzzlePreStart();
    else
        return;
    Common::PlaySound(Common::Instance()->clickCampaignLevel);
}

void LevelSelectorScreen::ShowPreStart() {
    UpdatePreStart();
    preStartPanel->Show();
}

void LevelSelectorScreen::UpdatePreStart() {
    const std::string word = VELMLocalizator::Instance()->Upper(VELMLocalizator::GetText(kLevelText));
    // Node names count from 0 and the title from 1: the level named "4" is shown as 5. A name that
    // is not a number is shown as 1.
    const int number = ParseInt(_selectedLevel->GetNode().name).value_or(0) + 1;
    SetText(*preStartPanel, "Back/Head/_levelName", fmt::format("{} {}", word, number));
    SetText(*preStartPanel, "Back/ButtonSTART/_count", _selectedLevel->energy);

    // The comparisons below rely on the enum rising from Easy to Hard. If Medium is the hardest
    // open one, Easy and Medium can be pressed and Hard shows its stop sign.
    const Difficult hardest = HardestOpenDifficulty();
    for (Difficult difficulty : kDifficulties) {
        const Node& button = DifficultyButton(difficulty);
        SetInteractable(button, ".", difficulty <= hardest);
        button.At("stop").SetActive(difficulty > hardest);
        button.At("Icon/complete").SetActive(_selectedLevel->IsComplete(difficulty));
    }
    // Preselects the hardest open difficulty. This call also fills the reward tiles, so the panel
    // would open with old ones without it.
    ChangeDifficult(static_cast<int>(hardest));
}

void LevelSelectorScreen::HidePreStart() {
    preStartPanel->Hide();
    Common::PlaySound(Common::Instance()->clickBackSound1);
}

void LevelSelectorScreen::ChangeDifficult(int targetDifficult) {
    const Difficult chosen{targetDifficult};
    // Stored before UpdateReward, since the rewards depend on the difficulty in Provider.
    // ButtonStartLevel later reads the choice back from there too.
    Provider::Instance()->levelDifficult = chosen;
    for (Difficult difficulty : kDifficulties) {
        DifficultyButton(difficulty).At("active").SetActive(difficulty == chosen);
        if (difficulty == chosen) DifficultyButton(difficulty).Require<Animation>().Play();
    }
    UpdateReward(*rewardsContainer);
}

void LevelSelectorScreen::UpdateReward(Node& content) {
    const Provider& provider = *Provider::Instance();
    const Common& common = *Common::Instance();
    const int gold = provider.GetLevelRewardGOLD();
    // The talent's effect is a percentage, and the fraction is dropped: 15 on 250 gold gives 37.5,
    // so 37 is added and the tile shows 287.
    const int talentGold = CutToInt(BD::Instance()->GetTalentEffect("GoldBonus") * gold / 100);

    // The tiles are rebuilt on each change of difficulty; without this they would pile up.
    content.DestroyChildren();
    AddRewardTile(content, *common.expItem, provider.GetLevelRewardEXP());
    AddRewardTile(content, *common.goldItem, gold + talentGold);
    AddRewardTile(content, *common.diamondsItem, provider.GetLevelRewardDIAMONDS());
    for (const ItemReward& reward : provider.GetLevelRewardITEMS())
        AddRewardTile(content, *reward.item, reward.rewardCount, reward.rewardGrade);
}

void LevelSelectorScreen::ButtonStartLevel() {
    if (!RequireEnergy(_selectedLevel->energy)) return;
    // A first win starts at once, while a level already won on this difficulty asks for
    // confirmation first.
    if (_selectedLevel->IsComplete(Provider::Instance()->levelDifficult))
        ShowRepeatLevelPanel();
    else
        LaunchLevel(*_selectedLevel, _selectedLevel->energy);
}

void LevelSelectorScreen::ShowRepeatLevelPanel() {
    const Node& button = DifficultyButton(Provider::Instance()->levelDifficult);
    SetSprite(*repeatLevelPanel, "Difficult/Icon", button.At("Icon").Require<Image>().sprite);
    SetText(*repeatLevelPanel, "Difficult/Text", GetText(button, "Text"));
    // Hides only the inner part of the start panel. The panel itself stays open, so
    // HideRepeatLevelPanel can bring the same choice back.
    preStartPanel->At("Back").Hide();
    repeatLevelPanel->Show();
}

void LevelSelectorScreen::HideRepeatLevelPanel() {
    preStartPanel->At("Back").Show();
    repeatLevelPanel->Hide();
}

void LevelSelectorScreen::ConfirmRepeatLevel() {
    // ButtonStartLevel has checked the energy before it opened this question.
    LaunchLevel(*_selectedLevel, _selectedLevel->energy);
}

void LevelSelectorScreen::ShowPuzzlePreStart() {
    // Puzzles offer no choice, so the difficulty is fixed here, before UpdateReward reads it.
    // Medium matches the flag that SelectLevel tests.
    Provider::Instance()->levelDifficult = Difficult::Medium;
    UpdateReward(*rewardsContainerPuzzle);
    SetText(*preStartPuzzlePanel, "Back/ButtonSTART/_count", _selectedLevel->energy);
    preStartPuzzlePanel->Show();
}

void LevelSelectorScreen::HidePuzzlePreStart() {
    preStartPuzzlePanel->Hide();
    Common::PlaySound(Common::Instance()->clickBackSound1);
}

void LevelSelectorScreen::ButtonStartPuzzle() {
    if (RequireEnergy(_selectedLevel->energy)) LaunchLevel(*_selectedLevel, _selectedLevel->energy);
}

bool LevelSelectorScreen::CheckCompleteAktOnEasyDifficult(int aktIndex) {
    return IsAktComplete(aktIndex, Difficult::Easy);
}

bool LevelSelectorScreen::CheckCompleteAktOnMediumDifficult(int aktIndex) {
    return IsAktComplete(aktIndex, Difficult::Medium);
}

void LevelSelectorScreen::MovePages(int steps) {
    // The part of the strip that does not fit in its parent is how far it may slide left. A strip
    // of 1000 in a view of 600 hides 400, so x stays between -400 and 0, and a step from -360
    // stops at -400 instead of -480. If everything fits, the difference is negative, max turns it
    // into 0 and the strip stays put.
    const float hidden = LocalRect(*paginationContent).Size().x - LocalRect(*paginationContent->Parent()).Size().x;
    float& x = paginationContent->localPosition.x;
    x = std::clamp(x + steps * kPageStep, -std::max(hidden, 0.f), 0.f);
}

void LevelSelectorScreen::UpdateLevelButton(const Node& button, const LevelBD& level, int completedLevels) const {
    const bool isOpen = completedLevels >= level.requiredCampaignLevels;
    SetInteractable(button, ".", isOpen);
    // Points at levels that can be played but are not yet won on Easy or Medium; a win on either
    // removes it.
    button.At("Next").SetActive(isOpen && !level.easyComplete && !level.mediumComplete);
    for (Difficult difficulty : kDifficulties) {
        const Ref<Node> mark = button.Find(ToLower(ToText(difficulty)));
        // A button may lack some of the marks, as a missing one is skipped. Marks of difficulties
        // not yet won keep the look they already have.
        if (!mark || !level.IsComplete(difficulty)) continue;
        SetSprite(*mark, ".", completeDifficultSprite);
        SetColor(*mark, ".", kWhite);
    }
}

/// The next difficulty opens once the whole act is won on the one before.
Difficult LevelSelectorScreen::HardestOpenDifficulty() const {
    // Looks at this level first, then at its act, which is taken to be the map on show. With Easy
    // won here but not yet on the whole act, the answer is still Easy; once the act is finished it
    // becomes Medium. A level already won on Hard keeps Hard open whatever the rest of the act
    // says.
    const LevelBD& level = *_selectedLevel;
    if (!level.easyComplete) return Difficult::Easy;
    if (!level.mediumComplete) return CheckCompleteAktOnEasyDifficult(currentMap) ? Difficult::Medium : Difficult::Easy;
    return level.hardComplete || CheckCompleteAktOnMediumDifficult(currentMap) ? Difficult::Hard : Difficult::Medium;
}

Node& LevelSelectorScreen::DifficultyButton(Difficult difficulty) const {
    // The nodes are named after the enum's text, so renaming a difficulty means renaming its
    // button as well.
    return preStartPanel->At("Back/Button" + ToText(difficulty));
}

void LevelSelectorScreen::AddRewardTile(Node& content, GameItem& item, int count, int grade) const {
    // A reward of nothing gets no tile, so callers can pass each count unchecked.
    if (count == 0) return;
    RewardFabItem& tile = Instantiate(*rewardFab, content);
    tile.Fill(item, count, grade);
    tile.itemInfoPanel = At("RewardItemInfoPanel");
}

}  // namespace merinth
