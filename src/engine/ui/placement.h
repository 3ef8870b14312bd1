#pragma once

#include <functional>

#include "engine/ui/rect_transform.h"

namespace merinth {

class Canvas;
class CanvasGroup;
class Control;
class FitContent;
class Graphic;
class Image;
class Layout;
class Mask;
class Text;

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A flattened map gives the origin.
    Vec2 Undo(Vec2 point) const;
    Rect Bounds(const Rect& rect) const;
};

/// Where an element is and what it inherits, worked out from its canvas down. Nothing keeps these: they are made anew
/// for each drawing and each question, so a frame that does neither lays nothing out.
struct Placement {
    Affine toScreen;
    /// About the pivot.
    Rect rect;
    /// On the screen.
    Rect clip;
    /// Pixels to a unit of the canvas, before any node's scale.
    float canvasScale = 1;
    float alpha = 1;
    bool greyed = false;
    bool interactable = true;
    bool takesPointer = true;

    Rect ScreenBounds() const { return toScreen.Bounds(rect); }
    bool IsFadedOut() const { return alpha < 1 / 255.f; }
    /// Pixels to a unit for rasterising. It moves in steps, so that an animated scale reuses its rasters.
    float RasterScale() const;
};

/// The enabled interface components of a node.
struct ElementParts {
    explicit ElementParts(const Node& node);

    const Node& node;
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const Layout* layout = nullptr;
    const FitContent* fit = nullptr;
    const Control* control = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;
    const Graphic* otherGraphic = nullptr;
    bool hasHandler = false;

    /// Its size in a parent of this size. Along `lineAxis`, if any, it does not stretch.
    Vec2 SizeIn(Vec2 parentSize, int lineAxis = -1) const;
    bool Stretches(int axis) const { return !rect || rect->anchor.min[axis] != rect->anchor.max[axis]; }
    bool StopsPointer() const;
};

Placement PlacementOf(const Node& element);

using ElementVisitor = std::function<void(const ElementParts&, const Placement&)>;
/// Visits what shows of a canvas from the bottom up, without the canvases inside it.
void VisitElements(const Canvas& canvas, const ElementVisitor& visit);

}  // namespace merinth
