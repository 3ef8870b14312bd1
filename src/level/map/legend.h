#pragma once

#include <map>

#include "engine/scene/content.h"

namespace merinth {

/// What a cell of a map is made of. Wild and Cliff stop walking, missiles and sight; Water stops only walking.
enum class Ground { Floor, Ford, Bridge, Water, Wild, Cliff };

constexpr bool IsSolid(Ground ground) {
    return ground == Ground::Wild || ground == Ground::Cliff;
}
constexpr bool IsWalkable(Ground ground) {
    return !IsSolid(ground) && ground != Ground::Water;
}

/// The meaning of each letter of a map: its <key> (docs/levels.md).
class Legend {
public:
    /// The common keys, then those of the biome, then the map's own.
    Legend(const Element& biome, const Element& map);

    /// Throws, naming `where`, when the letter has no key.
    const Element& Key(char letter, const Element& where) const;

private:
    void AddKeysOf(const Element& holder);

    std::map<char, Element> keys;
};

/// The <biome> that a map names, with all that it takes from the one it is `like`.
Element BiomeNamed(const std::string& name, const Element& where);

}  // namespace merinth
