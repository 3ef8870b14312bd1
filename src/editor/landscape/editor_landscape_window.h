#pragma once

#include "editor/shell/editor_window.h"
#include "engine/ui/slider.h"

namespace merinth {

class SC_TerrainEditor;

/// Chooses the landscape tool, and the size and strength of its brush.
class EditorLandscapeWindow : public EditorWindow {
public:
    enum class EditMode { None, RaiseLower, Smooth, Flatten, Paint };

    void SelectRaiseLowerMode() { SelectTool(EditMode::RaiseLower); }
    void SelectSmoothMode() { SelectTool(EditMode::Smooth); }
    void SelectFlattenMode() { SelectTool(EditMode::Flatten); }
    /// Only without Control; the next two only with it.
    void SelectTexture(int paintTarget);
    void SetMixTexture1(int layer);
    void SetMixTexture2(int layer);
    /// Each slider reaches the deformer only while its own tool is chosen.
    void RaiseLowerBrushAreaChange() { TakeArea(EditMode::RaiseLower, *raiseLowerAreaSlider); }
    void RaiseLowerBrushStrength() { TakeStrength(EditMode::RaiseLower, *raiseLowerStrengthSlider); }
    void FlattenBrushAreaChange() { TakeArea(EditMode::Flatten, *flattenAreaSlider); }
    void FlattenBrushStrength() { TakeStrength(EditMode::Flatten, *flattenStrengthSlider); }
    void SmoothBrushAreaChange() { TakeArea(EditMode::Smooth, *smoothAreaSlider); }
    void SmoothBrushStrength() { TakeStrength(EditMode::Smooth, *smoothStrengthSlider); }
    void PaintBrushAreaChange() { TakeArea(EditMode::Paint, *paintAreaSlider); }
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
    void OnHide() override { SelectTool(EditMode::None); }
    void Update() override;
    void SelectTool(EditMode tool);
    void TakeArea(EditMode tool, const Slider& slider);
    void TakeStrength(EditMode tool, const Slider& slider);
    void ChooseForMix(int& mixed, int layer);
    /// Colours the paint buttons like the current sub-scene's layers.
    void InitTerrainTextures() const;
    void SizeOutline() const;
    Sliders SlidersOf(EditMode tool) const;
};

}  // namespace merinth
