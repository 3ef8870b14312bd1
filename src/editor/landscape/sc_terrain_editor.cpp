/*
 * Finds the terrain under the pointer each frame, moves the marker there, and applies one frame of
 * the chosen tool while a stroke lasts. A stroke begins with a press on a terrain and stays bound
 * to it in `stroked` until release, even when the pointer moves over a neighbour. Mode, area and
 * strength are set from outside; the stamp is kept between frames, so brushScaling must follow a
 * change of area.
 */
#include "editor/landscape/sc_terrain_editor.h"

#include "editor/shell/editor_input.h"
#include "editor/shell/level_editor.h"
#include "engine/render/camera.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

using EditMode = EditorLandscapeWindow::EditMode;

constexpr float kMarkerLift = 1, kMarkerDistanceOffTerrain = 200;

}  // namespace

COMPONENT(SC_TerrainEditor, Component) {
    FIELDS(editMode, terrain, deformTextureSide, terrainBrush, strength, area, targetPaintLayer, flattenTarget,
           blendTex1, blendTex2, blendTex1str, blendTex2str, onFlattenTarget);
    OPERATIONS(brushScaling);
}

void SC_TerrainEditor::Start() {
    SetFlattenTarget(Editor().resetTerrainSummer->Height(0, 0));
    brushScaling();
}

void SC_TerrainEditor::SetFlattenTarget(float share) {
    flattenTarget = share;
    onFlattenTarget.Invoke(share * 100);
}

void SC_TerrainEditor::LateUpdate() {
    // Stands before the returns below, so that a release over the UI or off the terrain also ends
    // the stroke.
    if (!Input::Held(MouseButton::Left)) stroked = {};
    // Over the UI raycastHit is not called at all, so the marker and the current terrain stay as
    // they were.
    if (Editor().mouseOnUI || !raycastHit()) return;
    if (Input::Pressed(MouseButton::Left)) {
        stroked = terrain;
        // Control and a click pick up the target from the ground. With the terrain's base at 10, a
        // height range of 40 and ground at 30, the share is (30 - 10) / 40 = 0.5.
        if (editMode == EditMode::Flatten && Input::Held(Key::LeftControl))
            SetFlattenTarget((terrain->HeightAt(terrainBrush->Position()) - terrain->Position().y) /
                             terrain->data->size.y);
    }
    if (stroked && Editor().editorMode == EditorMode::LandscapeEdit) terrainDeform();
}

bool SC_TerrainEditor::raycastHit() {
    const std::optional<RayHit> hit = HitUnderPointer(1u << kTerrainLayer);
    if (!hit) {
        // The marker still follows the pointer, at a fixed distance from the camera. The stroke
        // only pauses: `stroked` is kept, and work resumes once a terrain is hit again.
        terrainBrush->SetPosition(
            Camera::Main()->ScreenToWorldPoint(Input::MousePosition(), kMarkerDistanceOffTerrain));
        return false;
    }
    terrain = hit->node->Require<Terrain>();
    // Pointing at a terrain is enough to make its sub-scene the current one, the one that receives
    // placed objects.
    if (Editor().editorMode != EditorMode::None) Editor().currScene = hit->node->Parent();
    // In the editor's first second the marker glides in from where it stood.
    const float glide = static_cast<float>(Time::Now());
    terrainBrush->SetPosition(Lerp(terrainBrush->Position(), hit->point + kUp * kMarkerLift, glide));
    return true;
}

void SC_TerrainEditor::terrainDeform() {
    // CenterAt expects an offset from the terrain's corner, and uses only x and z, so the marker's
    // lift does not matter.
    const BrushStamp::Cell center = stamp.CenterAt(*stroked->data, terrainBrush->Position() - stroked->Position());
    const bool control = Input::Held(Key::LeftControl);
    if (editMode != EditMode::Paint && editMode != EditMode::None) Log::Info("i {}", stamp.side);
    switch (editMode) {
        case EditMode::RaiseLower: return stamp.Raise(stroked->Edit(), center, control ? -strength : strength);
        case EditMode::Smooth: return stamp.Smooth(stroked->Edit(), center, strength);
        case EditMode::Flatten:
            // Control is held to pick the target, so the ground must not be flattened meanwhile.
            if (!control) stamp.Flatten(stroked->Edit(), center, strength, flattenTarget);
            return;
        case EditMode::Paint:
            if (const auto weights = PaintWeights()) PaintSquare(stroked->Edit(), center, CutToInt(area), *weights);
            return;
        case EditMode::None: return;
    }
}

std::optional<Vec3> SC_TerrainEditor::PaintWeights() const {
    const auto isLayer = [](int index) { return index >= 0 && index < TerrainData::kLayerCount; };
    Vec3 weights(0);
    if (isLayer(targetPaintLayer)) {
        weights[targetPaintLayer] = 1;
    } else if (targetPaintLayer == kMix && isLayer(blendTex1) && isLayer(blendTex2)) {
        weights[blendTex1] = blendTex1str;
        weights[blendTex2] = blendTex2str;
    } else if (targetPaintLayer != kEraser) {
        // A target such as 4, or a mix with a layer still at -1, leaves the terrain untouched.
        return std::nullopt;
    }
    // The eraser arrives here with all weights at zero, which differs from returning nothing: the
    // square is painted with no layer.
    return weights;
}

}  // namespace merinth
