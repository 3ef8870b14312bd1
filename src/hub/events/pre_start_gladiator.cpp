/*
 * Presents the current arena opponent with its model, stats and rewards, and starts the fight for
 * a token instead of energy. Show refuses to open when the arena cannot start; otherwise the base
 * Show calls UpdatePanel, which rebuilds the model and the reward rows. The opponent's remaining
 * health is kept in the Provider, apart from its full health in the catalogue.
 */
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "hub/events/pre_start_event.h"
#include "hub/shell/level_launch.h"
#include "state/catalogue/bd.h"
#include "state/catalogue/level_bd.h"
#include "state/common.h"
#include "state/events/bd_level_event.h"
#include "state/items/game_item.h"
#include "state/player/provider.h"
#include "toolkit/localisation/localizator.h"

namespace merinth {

/// Shows the arena's next opponent. It opens only with a token, and a fight costs one.
class PreStartGladiator : public PreStartEvent {
public:
    void Show() override;
    void Hide() override;
    void UpdatePanel() override;
    void StartEvent() override;

    /// Holds the opponent's "model".
    Ref<Node> enemySlotForAvatar;
    Ref<Node> paramsContent, rewardContent;
    /// Its children are the icon, the name and the count.
    Ref<Node> rewardFab;

private:
    void ShowModel(const GladiatorEnemy& opponent);
    void AddReward(const GladiatorReward& reward);
};

COMPONENT(PreStartGladiator, PreStartEvent) {
    FIELDS(enemySlotForAvatar, paramsContent, rewardContent, rewardFab);
}

void PreStartGladiator::Show() {
    // Returning before the base call leaves the menu in place and plays no sound.
    if (!BD::Instance()->gladiatorEventBD->CanStart()) return;
    PreStartEvent::Show();
    // The model's slot is shown and hidden separately from the panel, so Show and Hide must stay a
    // pair.
    enemySlotForAvatar->Show();
}

void PreStartGladiator::Hide() {
    PreStartEvent::Hide();
    enemySlotForAvatar->Hide();
}

void PreStartGladiator::UpdatePanel() {
    const Provider& provider = *Provider::Instance();
    const GladiatorEnemy& opponent = BD::Instance()->gladiatorEventBD->Opponent(provider.gladiatorEnemy);
    ShowModel(opponent);
    SetText(*paramsContent, "NAME/_name", VELMLocalizator::Instance()->Upper(opponent.GetName()));
    // The remaining health loses its fraction: 79.9 is written as 79. The slider below uses the
    // exact value.
    SetText(*paramsContent, "HP/_value",
            fmt::format("{} / {}", CutToInt(provider.gladiatorEnemyHP), FloatText(opponent.hp)));
    SetValue(*paramsContent, "HP/Slider", Ratio(provider.gladiatorEnemyHP, opponent.hp));
    SetText(*paramsContent, "SWORD/_value", opponent.power);
    SetText(*paramsContent, "DEFENCE/_value", fmt::format("{}%", opponent.defence));

    // The rows are built anew at each refresh, so the old ones are cleared first or they would
    // pile up.
    rewardContent->DestroyChildren();
    for (const GladiatorReward& reward : opponent.rewards) AddReward(reward);
}

void PreStartGladiator::ShowModel(const GladiatorEnemy& opponent) {
    enemySlotForAvatar->DestroyChildren();
    // Only the first child of the opponent's object is copied, not the object itself.
    Node& model = Instantiate(opponent.enemyObject->Child(0), enemySlotForAvatar);
    model.name = "model";
    // Resets the copy's own scale, so the size it had in the catalogue does not carry over.
    model.localScale = Vec3(1);
}

// Fills the row by child position, so the prefab's children must keep their order.
void PreStartGladiator::AddReward(const GladiatorReward& reward) {
    const Node& row = Instantiate(*rewardFab, rewardContent);
    SetSprite(row.Child(0), ".", reward.item->icon);
    SetText(row.Child(1), ".", reward.item->GetName());
    // Grade 0 keeps the colour set in the prefab.
    if (reward.grade > 0) SetColor(row.Child(1), ".", GradeColor(reward.grade));
    // Items without multicount get an empty count rather than a number.
    SetText(row.Child(2), ".", reward.item->multicount ? std::to_string(reward.count) : "");
}

// The token test is in Show, so the panel must have been opened through it. The token is the whole
// price, hence the energy cost of 0.
void PreStartGladiator::StartEvent() {
    CountStart("gladiator");
    Provider& provider = *Provider::Instance();
    --provider.gladiatorAttackTokens;
    provider.levelDifficult = Difficult::Easy;
    LaunchLevel(BD::Instance()->gladiatorEventBD->Require<LevelBD>(), /*energyCost=*/0);
}

}  // namespace merinth
