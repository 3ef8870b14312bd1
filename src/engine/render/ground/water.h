#pragma once

#include "engine/render/listed.h"

namespace merinth {

/// A level sheet of water centred on its node. It pales and foams where a terrain rises through it.
class Water : public Listed<Water> {
public:
    /// `size`, stretched by the node's own scale.
    Vec2 Extent() const { return size * Vec2(GetNode().localScale.x, GetNode().localScale.z); }

    /// Along x and z.
    Vec2 size{10, 10};
    Color shallow = Color::FromRgb(0x62d6d0, 0.7f);
    Color deep = Color::FromRgb(0x2b8fc9);
    Color foam = Color::FromRgb(0xf2fcff);
    /// 0 is still, as ice is.
    float waves = 1;
};

}  // namespace merinth
