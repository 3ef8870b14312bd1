#pragma once

#include "engine/scene/text_form.h"

namespace merinth {

/// How a mesh's colours are shown. Written <material name="Ghost" color="#00ffff/0.6" cover="1" unlit="true"/>.
struct Material {
    /// Multiplies the mesh's colours. An alpha below 1 makes it see-through.
    Color color;
    /// From 0 to 1: how far `color` replaces the mesh's colours instead.
    float cover = 0;
    bool unlit = false;
    /// Stretched over the mesh's width and height, to be read from -z.
    Asset<"sprite"> picture;

    /// The one that every renderer naming it shares; a change lasts as long as the world. No name gives the plain one.
    static Material& Named(const Asset<"material">& asset);

    bool operator==(const Material&) const = default;
};

}  // namespace merinth
