#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// Pulses a colour of its node between two values.
class PingPongColor : public Component {
public:
    /// Outline is a label's outline; Projector and Shader both tint the node's own mesh.
    enum class ObjectType { Text, Image, Outline, Projector, Shader };

    ObjectType objectType = ObjectType::Outline;
    /// One-way trips a second.
    float frequency = 1.5f;
    Color startColor;
    Color targetColor;

private:
    void Update() override;
    Color& Target() const;
};

}  // namespace merinth
