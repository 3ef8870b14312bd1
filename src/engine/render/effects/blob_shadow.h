#pragma once

#include "engine/render/effects/sketch.h"

namespace merinth {

/// A soft dark spot under its node, which stands in for its shadow on low quality.
class BlobShadow : public Sketched {
public:
    Order DrawOrder() const override { return Order::Shadow; }
    void Draw(Sketch& sketch, const View& view) override;

    /// At 0 it fits the meshes on and below its node; flat or huge ones, and parts of another model, then get none.
    float radius = 0;

private:
    float FittedRadius() const;

    std::optional<float> fitted;
};

}  // namespace merinth
