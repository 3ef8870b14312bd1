#pragma once

#include "editor/landscape/sc_terrain_editor.h"
#include "editor/shell/editor_window.h"
#include "engine/ui/slider.h"

namespace merinth {

/// Chooses the landscape tool, and the size and strength of its brush.
class EditorLandscapeWindow : public EditorWindow {
public:
    void SelectRaiseLowerMode() { SelectTool(LandscapeTool::RaiseLower); }
    void SelectSmoothMode() { SelectTool(LandscapeTool::Smooth); }
    void SelectFlattenMode() { SelectTool(LandscapeTool::Flatten); }
    /// Only without Control; the next two only with it.
    void SelectTexture(int paintTarget);
    void SetMixTexture1(int layer) { ChooseForMix(terrainEditor->blendTex1, layer); }
    void SetMixTexture2(int layer) { ChooseForMix(terrainEditor->blendTex2, layer); }
    /// Each slider reaches the deformer only while its own tool is chosen.
    void RaiseLowerBrushAreaChange() { TakeArea(LandscapeTool::RaiseLower, *raiseLowerAreaSlider); }
    void RaiseLowerBrushStrength() { TakeStrength(LandscapeTool::RaiseLower, *raiseLowerStrengthSlider); }
    void FlattenBrushAreaChange() { TakeArea(LandscapeTool::Flatten, *flattenAreaSlider); }
    void FlattenBrushStrength() { TakeStrength(LandscapeTool::Flatten, *flattenStrengthSlider); }
    void SmoothBrushAreaChange() { TakeArea(LandscapeTool::Smooth, *smoothAreaSlider); }
    void SmoothBrushStrength() { TakeStrength(LandscapeTool::Smooth, *smoothStrengthSlider); }
    void PaintBrushAreaChange() { TakeArea(LandscapeTool::Paint, *paintAreaSlider); }
    void PaintBrushMixChange();
    void SetFlattenTargetHeight(float height);

    Ref<SC_TerrainEditor> terrainEditor;
    /// Holds the outlines "Deform" and "Paint".
    Ref<Node> landscapeBrush;
    Ref<Slider> raiseLowerAreaSlider, raiseLowerStrengthSlider, flattenAreaSlider, flattenStrengthSlider;
    Ref<Slider> smoothAreaSlider, smoothStrengthSlider, paintAreaSlider, paintMixSlider;
    /// Its child at an index is the button of that paint target.
    Ref<Node> texturesContainer;

private:
    /// For painting, the second is the mix.
    struct Sliders {
        Ref<Slider> area, strength;
    };

    void OnShow() override;
    void OnHide() override { SelectTool(LandscapeTool::None); }
    void Update() override;
    void SelectTool(LandscapeTool tool);
    void TakeArea(LandscapeTool tool, const Slider& slider);
    void TakeStrength(LandscapeTool tool, const Slider& slider);
    void ChooseForMix(int& mixed, int layer);
    /// Colours the paint buttons like the current sub-scene's layers.
    void InitTerrainTextures() const;
    void SizeOutline() const;
    Sliders SlidersOf(LandscapeTool tool) const;
};

}  // namespace merinth
