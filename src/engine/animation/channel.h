#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace merinth {

/// One property of one node that a player's clips drive, with the value it had before any did.
class Channel {
public:
    /// Throws a Failure when the node lacks the target's component.
    Channel(Node& node, const TrackTarget& target);

    bool Drives(const Node& other, const TrackTarget& otherTarget) const {
        return node.Get() == &other && target == otherTarget;
    }
    /// A new clip begins: a fade starts from what is shown now.
    void Restart();
    /// Shows the curve's value, or the rest value for no curve. `weight` is how far the fade has come.
    void Show(const Curve* curve, float time, float weight);

private:
    Vec4 Read() const;
    void Write(Vec4 value);
    /// Position, rotation and scale are given relative to the rest value.
    Vec4 OnRest(Vec4 value) const;
    void ShowText(const std::string& text);

    Ref<Node> node;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    TrackTarget target;
    Vec4 rest{0}, fadeStart{0};
    std::string restText;
    const std::string* shownText = nullptr;
};

}  // namespace merinth
