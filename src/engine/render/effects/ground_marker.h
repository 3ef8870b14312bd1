#pragma once

#include "engine/render/effects/sketch.h"

namespace merinth {

/// A see-through shape with a bright rim, laid over the terrain under its node (or level with the node where there is
/// none). It follows the node's heading and scale.
class GroundMarker : public Sketched {
public:
    /// A Line and a Cone start at the node and point along its +z; the others are centred on it.
    enum class Shape { Circle, Ring, Square, Line, Cone, Glow };

    Order DrawOrder() const override { return Order::Ground; }
    void Draw(Sketch& sketch, const View& view) override;

    Shape shape = Shape::Circle;
    Color color;
    /// Also the length of a Line or a Cone, and half the side of a Square.
    float radius = 1;
    /// Of a Line.
    float width = 0.6f;
    /// Of a Cone, in degrees.
    float angle = 90;
    /// The width over the length, for the centred shapes.
    float aspect = 1;
    float rim = 0.07f;
    /// The opacity inside the rim.
    float fill = 0.28f;
    /// From 0 to 1: a stronger fill that has spread this far from the node.
    float progress = 0;
    /// When set, the stronger fill spreads by itself over this long, each time the marker is switched on.
    float fillSeconds = 0;
    /// Off, it is level with the node even over a terrain.
    bool followsGround = true;

protected:
    void OnEnable() override;

private:
    double shownAt = 0;
};

}  // namespace merinth
