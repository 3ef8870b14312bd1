#pragma once

#include "engine/scene/component.h"

namespace merinth {

/// The root of a tree of interface elements. Later children lie on top. A canvas inside another is an ordinary element
/// that is drawn in its own `sortOrder`, free of the masks above it.
class Canvas : public Component {
public:
    /// Which side of `reference` spans the window. With Whole, all of it shows and the other side grows.
    enum class Match { Whole, Width, Height };

    Vec2 reference{720, 1280};
    Match match = Match::Whole;
    /// Higher lies on top. Those in the world lie under all others.
    int sortOrder = 0;
    /// Stands at its node's place as the main camera sees it, as large as its RectTransform.
    bool inWorld = false;
    bool faceCamera = true;
    float unitsPerMetre = 100;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace merinth
