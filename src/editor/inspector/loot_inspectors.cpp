/*
 * Edits what chests and pickups give and at which difficulty they show. The shared base fills and
 * writes the settings that both have, and the chest's panel adds the item, its grade and the
 * mimic's strength. A chest is either loot or a mimic, and its panel shows the rows of the one
 * that it is.
 */
#include "editor/inspector/editor_inspector_component.h"
#include "editor/palette/placed_objects.h"
#include "engine/scene/declare.h"
#include "level/loot/level_chest.h"
#include "level/loot/level_pickup_item.h"
#include "state/items/game_item.h"

namespace merinth {

/// What the panels of chests and pickups share.
template <class Spot>
class InspectorOfLoot : public InspectorOf<Spot> {
public:
    void UpdateComponent() override {
        // The explicit this is needed because go belongs to a base that depends on the template's
        // parameter.
        const LootSpot& spot = *this->go;
        inputIdent->text = spot.ident;
        dropdownDifficult->value = static_cast<int>(spot.requiredDifficultForShow);
        inputItemCount->text = ToText(spot.item.rewardCount);
    }

    void SetDifficult(int difficulty) { this->Set(&LootSpot::requiredDifficultForShow, difficulty); }

    void SetItemCount(const std::string& text) {
        // Takes whole numbers; other text leaves the count unchanged.
        if (const auto count = ParseInt(text); count && this->go) this->go->item.rewardCount = *count;
    }

    Ref<InputField> inputIdent, inputItemCount;
    Ref<Dropdown> dropdownDifficult;
};

/// A chest's item, or the strength of the mimic that it is.
class InspectorLevelChest : public InspectorOfLoot<LevelChest> {
public:
    void UpdateComponent() override {
        // The base fills the shared inputs first; the rest here belongs to chests alone.
        InspectorOfLoot::UpdateComponent();
        inputItemIdent->text = LootIdentOf(*go);
        dropdownItemGrade->value = go->item.rewardGrade;
        inputMimicHp->text = FloatText(go->targetMimicHp);
        inputMimicPower->text = FloatText(go->targetMimicPower);
        // Count and grade show for loot, health and power for a mimic. The values of hidden rows
        // stay in the chest.
        ShowRow(*inputItemCount, !go->isMimic);
        ShowRow(*dropdownItemGrade, !go->isMimic);
        ShowRow(*inputMimicHp, go->isMimic);
        ShowRow(*inputMimicPower, go->isMimic);
    }

    /// An ident that no item has leaves the item as it is.
    void SetItemIdent(const std::string& ident) {
        if (!go) return;
        // The mimic's ident is a special case of the item's input. Choosing it sets the flag but
        // keeps the stored item; any other ident, even an unknown one, ends the mimic.
        go->isMimic = ident == kMimicIdent;
        if (const Ref<GameItem> item = Editor().FindItem(ident); item && !go->isMimic) go->item.item = item;
        // Refreshes the panel, since the flag decides which rows are visible.
        UpdateComponent();
    }

    void SetItemGrade(int grade) {
        if (go) go->item.rewardGrade = grade;
    }

    // This is the ident of the chest itself, not of the item in it.
    void SetTargetIdent(const std::string& ident) { Set(&LootSpot::ident, ident); }
    void SetMimicHeatlh(const std::string& text) { SetNumber(&LevelChest::targetMimicHp, text); }
    void SetMimicPower(const std::string& text) { SetNumber(&LevelChest::targetMimicPower, text); }

    Ref<InputField> inputItemIdent, inputMimicHp, inputMimicPower;
    Ref<Dropdown> dropdownItemGrade;

private:
    // Switches the control's parent node, so whatever shares the row with the control goes too.
    static void ShowRow(const Control& control, bool shown) { control.GetNode().Parent()->SetActive(shown); }
};

COMPONENT(InspectorLevelChest, EditorInspectorComponent) {
    FIELDS(inputIdent, dropdownDifficult, inputItemIdent, inputItemCount, dropdownItemGrade, inputMimicHp,
           inputMimicPower);
    OPERATIONS(SetTargetIdent, SetDifficult, SetItemIdent, SetItemCount, SetItemGrade, SetMimicHeatlh, SetMimicPower);
}

/// A pickup; its item is its template's.
class InspectorLevelPickupItem : public InspectorOfLoot<LevelPickupItem> {
public:
    // The base's UpdateComponent already fills all three inputs, so there is no override here.
    void SetObjectIdent(const std::string& ident) { Set(&LootSpot::ident, ident); }
};

COMPONENT(InspectorLevelPickupItem, EditorInspectorComponent) {
    FIELDS(inputIdent, dropdownDifficult, inputItemCount);
    OPERATIONS(SetObjectIdent, SetDifficult, SetItemCount);
}

}  // namespace merinth
