/*
 * Shows a sub-scene's wave as rows with an enemy dropdown each, where the row's index is the index
 * in waveEnemies. The options are filled from the palette entries in their order, and a choice is
 * turned back into an enemy by reading the same entries again. Closing the dialog passes the count
 * to the properties window.
 */
#include "editor/palette/editor_palette_entry.h"
#include "editor/scenes/editor_scene_properties_window.h"
#include "editor/scenes/scene_list_dialog.h"
#include "editor/shell/level_editor.h"
#include "engine/scene/declare.h"
#include "engine/ui/dropdown.h"

namespace merinth {

/// Edits the enemies of a sub-scene's wave. A row's first option is no enemy; the others are the palette's enemies.
class EditorWaveEnemiesWindow : public SceneListDialog {
public:
    void UpdateWindow() override {
        content->DestroyChildren();
        for (const WaveEnemy& entry : scene->waveEnemies) AddRow(entry);
    }

    void AddNewEnemy() { AddRow(scene->waveEnemies.emplace_back()); }

    void ChangeEnemy(Ref<Node> row) {
        const int option = ChoiceIn(*row).value;
        // Option 0 clears the enemy. Option 3 is the palette entry at index 2, because the empty
        // choice stands before them.
        scene->waveEnemies.at(row->SiblingIndex()).enemyGO = option == 0 ? nullptr : Offered().at(option - 1)->go;
    }

    void RemoveEnemy(Ref<Node> row) {
        scene->waveEnemies.erase(scene->waveEnemies.begin() + row->SiblingIndex());
        UpdateWindow();
    }

    /// The rows keep the order in which they were added.
    void MoveUP(Ref<Node>) {}
    void MoveDOWN(Ref<Node>) {}

    Ref<Node> Fab, enemiesEditorObjectsContainer;

private:
    void OnHide() override {
        // Adding and removing rows leaves the count in the properties window alone; it is
        // refreshed here, provided a sub-scene was ever set.
        if (scene) Editor().At("ScenesWindow").Require<EditorScenePropertiesWindow>().ShowWaveCount(*scene);
    }

    static Dropdown& ChoiceIn(const Node& row) { return row.At("Enemy/Dropdown").Require<Dropdown>(); }
    std::vector<Ref<EditorPaletteEntry>> Offered() const {
        return enemiesEditorObjectsContainer->ChildrenWith<EditorPaletteEntry>();
    }

    void AddRow(const WaveEnemy& entry) const {
        Node& row = Instantiate(*Fab, content);
        row.name = fmt::format("Wave{}", content->ChildCount());
        SetText(row, "Number/Label", content->ChildCount());
        Dropdown& choice = ChoiceIn(row);
        for (const Ref<EditorPaletteEntry>& offered : Offered()) {
            // The size before the push is the index this option is about to get. An enemy that is
            // not offered leaves the template's choice in place.
            if (offered->go == entry.enemyGO) choice.value = static_cast<int>(choice.options.size());
            choice.options.push_back(offered->GetNode().name);
        }
    }
};

COMPONENT(EditorWaveEnemiesWindow, SceneListDialog) {
    FIELDS(Fab, enemiesEditorObjectsContainer);
    OPERATIONS(AddNewEnemy, ChangeEnemy, RemoveEnemy, MoveUP, MoveDOWN);
}

}  // namespace merinth
