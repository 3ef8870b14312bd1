#pragma once

#include "editor/palette/editor_palette_entry.h"
#include "editor/shell/editor_window.h"

namespace merinth {

/// The palette, and the brush that places its objects.
class EditorObjectsWindow : public EditorWindow, public Singleton<EditorObjectsWindow, WhenAbsent::Quiet> {
public:
    /// One entry for every template in each category's folder.
    void FillPalette();
    void ShowCategory(ObjectCategory category);
    void SetBrush(Node& original, EditorPaletteEntry& entry);
    void ClearBrush();
    void CreateGoOnScene();
    void DeleteGoFromScene();

    /// Holds the see-through copy.
    Ref<Node> brush;
    Ref<Node> brushGO;
    Ref<EditorPaletteEntry> goEditorButton;
    Asset<"material"> brushMaterial;
    Ref<Node> entryFab;
    /// One of each for every category.
    std::vector<Ref<Node>> tabs, pages;

private:
    void OnShow() override { TakeOver(EditorMode::ObjectsEdit); }
    void OnHide() override { ClearBrush(); }
    void Update() override;
    void TurnBrush() const;
};

}  // namespace merinth
