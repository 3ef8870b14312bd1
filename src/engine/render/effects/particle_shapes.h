#pragma once

#include "engine/render/effects/particle_system.h"

namespace merinth {

/// A corner of a particle's flat figure, which is about one unit across.
struct FigureCorner {
    Vec2 point;
    float opacity = 1;
    /// Above 1 pales towards white; below darkens.
    float light = 1;
};

/// Three corners a triangle.
const std::vector<FigureCorner>& FigureOf(ParticleSystem::Shape shape);

}  // namespace merinth
