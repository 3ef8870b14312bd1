#pragma once

#include "engine/scene/content.h"
#include "engine/ui/drawing/raster.h"

namespace merinth {

/// A <sprite> definition, ready to be drawn at any size.
class SpriteArt {
public:
    /// Throws when there is none.
    static const SpriteArt& Named(const std::string& name);
    explicit SpriteArt(const Element& definition);

    /// The raster size that serves for showing it this large.
    PixelSize PixelsFor(Vec2 shownPixels) const;
    Raster Rasterise(PixelSize pixels) const;

    Vec2 size;
    /// Left, top, right, bottom.
    Vec4 slice;

private:
    const Element& definition;
    bool isModel;
    bool isIcon;
    bool isSoft;
};

}  // namespace merinth
