#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/passes/scenery.h"
#include "engine/render/passes/terrain_pass.h"

namespace merinth {

/// What the sun sees of the ground in view. The resting scenery is drawn once for a somewhat larger area, and each
/// frame only the loose meshes are added to a copy of that.
class ShadowMap {
public:
    ShadowMap();

    /// Leaves another framebuffer bound.
    void Draw(const View& view, Vec3 toSun, Scenery& scenery, TerrainPass& terrains);
    /// Sets `shadowMatrix` and binds the map to texture unit 0.
    void Apply(const Program& program) const;

private:
    /// What the map of the resting scenery was drawn for. The square lies in the sun's own axes.
    struct Coverage {
        Vec3 toSun{0};
        Vec3 center{0};
        float reach = 0;
        int layerMask = 0;
        int revision = -1;

        bool operator==(const Coverage&) const = default;
    };

    Coverage CoverageFor(const View& view, Vec3 toSun, int revision) const;
    View SunView() const;

    Program program;
    RenderTarget resting, whole;
    VertexBuffer buffer{VertexBuffer::Attribute::Float3};
    std::vector<Vec3> vertices;
    Coverage covered;
};

}  // namespace merinth
