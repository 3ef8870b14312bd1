/*
 * Moves a colour back and forth each frame, writing straight into the component that the object
 * type selects.
 */
#include "toolkit/behaviours/ping_pong_color.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace merinth {

ENUM(PingPongColor::ObjectType, Text, Image, Outline, Projector, Shader);

COMPONENT(PingPongColor, Component) {
    FIELDS(objectType, frequency, startColor, targetColor);
}

void PingPongColor::Update() {
    // The phase runs from 0 to 2 and the blend peaks at 1: with frequency 1.5, 0.5 s gives phase
    // 0.75 and blend 0.75, while 1 s gives phase 1.5 and blend 0.5.
    const auto phase = static_cast<float>(std::fmod(Time::Now() * frequency, 2));
    Target() = Lerp(startColor, targetColor, 1 - std::abs(phase - 1));
}

Color& PingPongColor::Target() const {
    switch (objectType) {
        case ObjectType::Text: return Require<Text>().color;
        case ObjectType::Image: return Require<Image>().color;
        case ObjectType::Outline: return Require<Text>().outlineColor;
        default: return Require<MeshRenderer>().tint;
    }
}

}  // namespace merinth
