#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace merinth {

/// Where an element hangs in its parent, as fractions from the bottom left. It stretches along an axis where the two
/// differ. Written "center", "top-left", "fill", "bottom-stretch", "stretch-left"..., or "x y", or "x0 y0 x1 y1".
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};
MERINTH_TEXT_FORM(Anchor);

/// The rectangle of an interface element, in canvas units with y up. The node's localPosition is the offset of its
/// pivot from its anchor. A node under a canvas that has no RectTransform fills its parent.
class RectTransform : public Component {
public:
    Anchor anchor;
    /// The point that is placed, turned and scaled about. A negative one follows the anchor.
    Vec2 pivot{-1};
    /// Counts along the axes that do not stretch.
    Vec2 size{100};
    /// Margins from the parent's edges: left, top, right, bottom.
    Vec4 inset{0};
    /// In a row or column, its share of the room left over.
    float grow = 0;
    /// Keeps its own place in a parent that has a layout.
    bool ignoreLayout = false;

    Vec2 Pivot() const { return pivot.x < 0 ? (anchor.min + anchor.max) / 2.f : pivot; }
};

/// The element's rectangle about its pivot, as laid out now.
Rect LocalRect(const Node& element);
/// What it spans on the screen, in the pixels of Input and Screen.
Rect ScreenRect(const Node& element);
/// A screen point in the element's own units, from its pivot.
Vec2 ScreenToLocal(const Node& element, Vec2 screenPoint);
/// The same as fractions of its rectangle, held to 0..1.
Vec2 ScreenToFraction(const Node& element, Vec2 screenPoint);
/// Centres it on the point at these fractions of its parent.
void AnchorAt(const Node& element, Vec2 fraction);
/// Sets its localPosition so that its pivot lies on the screen point.
void MoveToScreenPoint(Node& element, Vec2 screenPoint);

}  // namespace merinth
