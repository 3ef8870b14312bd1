#pragma once

#include "engine/render/model/shell.h"
#include "engine/scene/content.h"

namespace merinth {

/// One of the shapes that models are composed from (docs/models.md).
struct ShapeKind {
    /// Null when there is none of this name.
    static const ShapeKind* Find(std::string_view name);

    /// The shape that the element describes, around its own origin. Throws a ContentError.
    Shell Build(const Element& shape) const;

    std::string_view name;
    /// Its own, beside those that every shape takes.
    std::vector<std::string_view> attributes;
    Shell (*make)(const Element& shape);
    float usualRoughness = 0;
};

}  // namespace merinth
