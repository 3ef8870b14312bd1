#pragma once

#include "editor/landscape/brush_stamp.h"
#include "editor/landscape/editor_landscape_window.h"
#include "engine/render/ground/terrain.h"
#include "engine/scene/event.h"

namespace merinth {

/// Follows the pointer over the terrains, and shapes or paints one while the left button is held.
class SC_TerrainEditor : public Component {
public:
    /// Paint targets beside the three layers.
    static constexpr int kMix = 3, kEraser = 5;

    /// Makes the stamp anew for `area`.
    void brushScaling() { stamp = BrushStamp::Round(deformTextureSide).ScaledTo(area); }

    EditorLandscapeWindow::EditMode editMode = EditorLandscapeWindow::EditMode::None;
    /// The one that was last under the pointer.
    Ref<Terrain> terrain;
    int deformTextureSide = 20;
    Ref<Node> terrainBrush;
    float strength = 1;
    float area = 1;
    int targetPaintLayer = 0;
    /// A share of the height range.
    float flattenTarget = 0;
    /// The mix's two layers (-1: not chosen) and their weights.
    int blendTex1 = -1, blendTex2 = -1;
    float blendTex1str = 0.75f, blendTex2str = 0.25f;
    /// Passes the flatten target in hundredths of the height range.
    Event<float> onFlattenTarget;

private:
    void Start() override;
    void LateUpdate() override;
    /// Whether the pointer is over a terrain.
    bool raycastHit();
    void terrainDeform();
    void SetFlattenTarget(float share);
    /// Nothing when the target paints nothing.
    std::optional<Vec3> PaintWeights() const;

    BrushStamp stamp;
    /// The terrain on which the held button went down.
    Ref<Terrain> stroked;
};

}  // namespace merinth
