#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace merinth {

/// A sprite multiplied by `color`; a plain rectangle without one. A sprite with slice borders stretches in its middle.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };
    /// Contain shows the whole sprite undistorted; Cover crops it to fill the rectangle.
    enum class Aspect { Stretch, Contain, Cover };

    Sprite sprite;
    Aspect aspect = Aspect::Stretch;
    /// Scales the slice borders.
    float sliceScale = 1;
    bool greyed = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// 0: from the left, the bottom, or clockwise from the top. 1: the other way.
    int fillOrigin = 0;

    /// The stretch of `whole` that a horizontal or vertical fill shows.
    Rect FilledPart(const Rect& whole) const;
    void Paint(Painter& painter, const Placement& placement) const override;
};

}  // namespace merinth
