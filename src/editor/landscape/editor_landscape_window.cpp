/*
 * Turns the landscape panel's buttons and sliders into the state of `terrainEditor`, which carries
 * out the strokes. SelectTool is the hub: it sets the mode, shows the matching outline and
 * highlights, then loads the tool's own sliders into the one area and strength that the tools
 * share. Later slider changes pass through TakeArea and TakeStrength, which drop those of a tool
 * that is not chosen. Update adds the mouse wheel as a second way to move the sliders, and keeps
 * button colours and outline size in step with the terrain under the pointer.
 */
#include "editor/landscape/editor_landscape_window.h"

#include "editor/landscape/sc_terrain_editor.h"
#include "editor/scenes/sub_scene.h"
#include "editor/shell/editor_input.h"
#include "editor/shell/level_editor.h"
#include "engine/core/text.h"
#include "engine/render/effects/ground_marker.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

using EditMode = EditorLandscapeWindow::EditMode;

constexpr float kSliderStepPerWheelAxis = 10;
constexpr float kWholeMix = 100;
constexpr std::array kDeformTools{EditMode::RaiseLower, EditMode::Smooth, EditMode::Flatten};

/// Before the outline's own scale, which suits it to the terrains' resolution.
float OutlineRadius(float area, float terrainLength) {
    // An area of 20 on a terrain 80 long gives 2 - 0.2 + 1.5 = 3.3; at a length of 30 the last
    // term vanishes.
    return area / 10 - 0.2f + (terrainLength - 30) / 100 * 3;
}

}  // namespace

ENUM(EditorLandscapeWindow::EditMode, None, RaiseLower, Smooth, Flatten, Paint);
COMPONENT(EditorLandscapeWindow, EditorWindow) {
    FIELDS(terrainEditor, landscapeBrush, raiseLowerAreaSlider, raiseLowerStrengthSlider, flattenAreaSlider,
           flattenStrengthSlider, smoothAreaSlider, smoothStrengthSlider, paintAreaSlider, paintMixSlider,
           texturesContainer);
    OPERATIONS(SelectRaiseLowerMode, SelectSmoothMode, SelectFlattenMode, SelectTexture, SetMixTexture1, SetMixTexture2,
               RaiseLowerBrushAreaChange, RaiseLowerBrushStrength, FlattenBrushAreaChange, FlattenBrushStrength,
               SmoothBrushAreaChange, SmoothBrushStrength, PaintBrushAreaChange, PaintBrushMixChange,
               SetFlattenTargetHeight);
}

void EditorLandscapeWindow::OnShow() {
    TakeOver(EditorMode::LandscapeEdit);
    InitTerrainTextures();
}

void EditorLandscapeWindow::Update() {
    // Repeated every frame because the current sub-scene changes as the pointer moves between
    // terrains, and the mix layers can change at any click.
    InitTerrainTextures();
    // SlidersOf would answer None with the paint sliders, so without this return the wheel would
    // move them while no tool is chosen.
    if (terrainEditor->editMode == EditMode::None) return;
    const auto [area, strength] = SlidersOf(terrainEditor->editMode);
    const float step = WheelAxis() * kSliderStepPerWheelAxis;
    if (Input::Held(Key::LeftShift)) area->SetValue(area->value + step);
    // For painting this slider is the mix, so Control and the wheel shift the balance of the two
    // layers.
    if (Input::Held(Key::LeftControl)) strength->SetValue(strength->value + step);
    SizeOutline();
}

EditorLandscapeWindow::Sliders EditorLandscapeWindow::SlidersOf(EditMode tool) const {
    if (tool == EditMode::RaiseLower) return {raiseLowerAreaSlider, raiseLowerStrengthSlider};
    if (tool == EditMode::Smooth) return {smoothAreaSlider, smoothStrengthSlider};
    if (tool == EditMode::Flatten) return {flattenAreaSlider, flattenStrengthSlider};
    return {paintAreaSlider, paintMixSlider};
}

void EditorLandscapeWindow::SelectTool(EditMode tool) {
    const bool paints = tool == EditMode::Paint;
    // Must come before TakeStrength and TakeArea, which ignore a tool that is not the current
    // mode.
    terrainEditor->editMode = tool;
    landscapeBrush->SetActive(tool != EditMode::None);
    landscapeBrush->At("Deform").SetActive(!paints);
    landscapeBrush->At("Paint").SetActive(paints);
    // The node paths are built from the mode's name, so a renamed mode needs its node under
    // "Deformation" renamed too.
    for (EditMode each : kDeformTools)
        SetActive(fmt::format("Deformation/{}/IconBack/active", ToText(each)), each == tool);
    // The button's place among its siblings is compared with the paint target, so reordering the
    // buttons changes what they stand for.
    for (const Ref<Node>& button : texturesContainer->Children())
        button->At("active").SetActive(paints && button->SiblingIndex() == terrainEditor->targetPaintLayer);
    if (tool == EditMode::None) return;
    const auto [area, strength] = SlidersOf(tool);
    // Painting has no strength: its second slider holds the mix, which PaintBrushMixChange
    // handles.
    if (!paints) TakeStrength(tool, *strength);
    TakeArea(tool, *area);
}

void EditorLandscapeWindow::SelectTexture(int paintTarget) {
    if (Input::Held(Key::LeftControl)) return;
    terrainEditor->targetPaintLayer = paintTarget;
    SelectTool(EditMode::Paint);
}

void EditorLandscapeWindow::SetMixTexture1(int layer) {
    ChooseForMix(terrainEditor->blendTex1, layer);
}

void EditorLandscapeWindow::SetMixTexture2(int layer) {
    ChooseForMix(terrainEditor->blendTex2, layer);
}

void EditorLandscapeWindow::ChooseForMix(int& mixed, int layer) {
    if (Input::Held(Key::LeftControl)) mixed = layer;
}

void EditorLandscapeWindow::TakeArea(EditMode tool, const Slider& slider) {
    if (terrainEditor->editMode != tool) return;
    terrainEditor->area = slider.value;
    SizeOutline();
    // The stamp is built from the editor's area, so the new area has to be stored first.
    terrainEditor->brushScaling();
}

void EditorLandscapeWindow::TakeStrength(EditMode tool, const Slider& slider) {
    if (terrainEditor->editMode == tool) terrainEditor->strength = slider.value;
}

void EditorLandscapeWindow::PaintBrushMixChange() {
    const float share = paintMixSlider->value;
    // A slider at 25 gives the first layer a weight of 0.75 and the second 0.25. There is no test
    // of the mode, so the mix can be set before painting is chosen.
    terrainEditor->blendTex1str = 1 - share / kWholeMix;
    terrainEditor->blendTex2str = share / kWholeMix;
    SetText(paintMixSlider->GetNode(), "_value1", FloatText(kWholeMix - share) + "%");
    SetText(paintMixSlider->GetNode(), "_value2", FloatText(share) + "%");
}

// Changes the label only; the target itself is kept in `terrainEditor->flattenTarget`.
void EditorLandscapeWindow::SetFlattenTargetHeight(float height) {
    SetText("Deformation/Flatten/IconBack/_value", FixedText(height, 1));
}

void EditorLandscapeWindow::InitTerrainTextures() const {
    if (!Editor().currScene) return;
    const auto& layers = Editor().CurrentScene().terrain->data->layers;
    for (int layer = 0; layer < TerrainData::kLayerCount; ++layer) {
        SetColor(texturesContainer->Child(layer), "Icon", layers[layer]);
        // A mix layer that is not chosen is -1 and matches no layer, so its icon keeps the colour
        // it has.
        if (layer == terrainEditor->blendTex1) SetColor(*texturesContainer, "MIX/Icon1", layers[layer]);
        if (layer == terrainEditor->blendTex2) SetColor(*texturesContainer, "MIX/Icon2", layers[layer]);
    }
}

void EditorLandscapeWindow::SizeOutline() const {
    // There is no terrain to measure until the pointer has been over one.
    if (!terrainEditor->terrain) return;
    const Vec3 size = terrainEditor->terrain->data->size;
    for (const Ref<GroundMarker>& outline : landscapeBrush->ChildrenWith<GroundMarker>()) {
        outline->radius = OutlineRadius(terrainEditor->area, size.z);
        // A terrain 60 wide and 30 long gives an aspect of 2.
        outline->aspect = size.x / size.z;
    }
}

}  // namespace merinth
