/*
 * Shows a sub-scene's quests as rows of input fields and writes each accepted edit straight back
 * to the quest. A row is tied to its quest by position alone: its sibling index is the index in
 * sceneQuests. Adding appends to both lists and removing rebuilds the rows, which keeps the two in
 * step.
 */
#include "editor/scenes/scene_list_dialog.h"
#include "editor/shell/editor_input.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"

namespace merinth {

/// Edits a sub-scene's quests.
class EditorSceneQuestsWindow : public SceneListDialog {
public:
    void UpdateWindow() override {
        content->DestroyChildren();
        for (const SceneQuest& quest : scene->sceneQuests) AddRow(quest);
    }

    void AddNewQuest() {
        AddRow(scene->sceneQuests.emplace_back(
            SceneQuest{.ruDescr = "Убей всех противников", .enDescr = "Kill all enemies"}));
    }

    void RemoveQuest(Ref<Node> row) {
        scene->sceneQuests.erase(scene->sceneQuests.begin() + row->SiblingIndex());
        // The later quests have moved down by one, so the rows are built anew. With three quests,
        // removing row 0 turns the former quest 1 into quest 0.
        UpdateWindow();
    }

    // The dropdown's options have to stand in the order of the QuestType values, as the option
    // number is cast unchanged.
    void ChangeQuestType(Ref<Node> row) { QuestOf(row).questType = static_cast<SceneQuest::QuestType>(TypeIn(*row)); }
    void ChangeRuDescr(Ref<Node> row) { QuestOf(row).ruDescr = TextIn(*row, kRuDescr); }
    void ChangeEnDescr(Ref<Node> row) { QuestOf(row).enDescr = TextIn(*row, kEnDescr); }
    void ChangeIdent(Ref<Node> row) { QuestOf(row).ident = TextIn(*row, kIdent); }
    void ChangeEventAfterComplete(Ref<Node> row) { QuestOf(row).eventAfterComplete = TextIn(*row, kEvent); }
    void ChangeEventParam(Ref<Node> row) { QuestOf(row).eventParam = TextIn(*row, kEventParam); }

    void ChangeTargetCount(Ref<Node> row) {
        // Text that is no finite number leaves the old target in place, though the field still
        // shows what was typed.
        if (const auto count = TypedNumber(TextIn(*row, kCount))) QuestOf(row).targetProgress = *count;
    }

    Ref<Node> questFab;

private:
    static constexpr std::string_view kRuDescr = "Descr/InputRuDescr", kEnDescr = "Descr/InputEnDescr";
    static constexpr std::string_view kIdent = "Target/InputIdent", kCount = "Target/InputTargetCount";
    static constexpr std::string_view kEvent = "Event/InputEvent", kEventParam = "Event/InputEventParam";

    // The reference serves both ways: AddRow fills the field through it, and the Change methods
    // read from it.
    static std::string& TextIn(const Node& row, std::string_view path) {
        return row.At(path).Require<InputField>().text;
    }
    static int& TypeIn(const Node& row) { return row.At("Type/Dropdown").Require<Dropdown>().value; }
    SceneQuest& QuestOf(Ref<Node> row) const { return scene->sceneQuests.at(row->SiblingIndex()); }

    void AddRow(const SceneQuest& quest) const {
        Node& row = Instantiate(*questFab, content);
        // The new row is already counted, so the row at index 0 is named Quest1.
        row.name = fmt::format("Quest{}", content->ChildCount());
        TypeIn(row) = static_cast<int>(quest.questType);
        TextIn(row, kRuDescr) = quest.ruDescr;
        TextIn(row, kEnDescr) = quest.enDescr;
        TextIn(row, kIdent) = quest.ident;
        TextIn(row, kCount) = FloatText(quest.targetProgress);
        TextIn(row, kEvent) = quest.eventAfterComplete;
        TextIn(row, kEventParam) = quest.eventParam;
    }
};

COMPONENT(EditorSceneQuestsWindow, SceneListDialog) {
    FIELDS(questFab);
    OPERATIONS(AddNewQuest, RemoveQuest, ChangeQuestType, ChangeRuDescr, ChangeEnDescr, ChangeIdent, ChangeTargetCount,
               ChangeEventAfterComplete, ChangeEventParam);
}

}  // namespace merinth
