/*
 * Builds the table from letters to keys in layers, and resolves biomes that extend other biomes.
 * Both rest on Amended, which lays one element over another. Each layer can build on what the
 * earlier ones stored, so the order of the AddKeysOf calls matters.
 */
#include "level/map/legend.h"

#include "engine/scene/declare.h"

namespace merinth {
namespace {

Element Amended(Element base, const Element& changes) {
    for (const auto& [name, value] : changes.attributes) base.Set(name, value);
    // The base's children stay in front, so a derived biome's keys are read after those they
    // change.
    base.children.insert(base.children.end(), changes.children.begin(), changes.children.end());
    base.file = changes.file;
    base.line = changes.line;
    return base;
}

}  // namespace

ENUM(Ground, Floor, Ford, Bridge, Water, Wild, Cliff);
DEFINITION("biome", nullptr);

Element BiomeNamed(const std::string& name, const Element& where) {
    const Element* definition = Content::Find("biome", name);
    if (!definition) throw ContentError(where, "there is no biome \"{}\"", name);
    const Element biome = ExpandParameters(*definition);
    return biome.Has("like") ? Amended(BiomeNamed(biome["like"], biome), biome) : biome;
}

Legend::Legend(const Element& biome, const Element& map) {
    AddKeysOf(biome);
    AddKeysOf(map);
}

void Legend::AddKeysOf(const Element& holder) {
    for (const Element& key : holder.children) {
        if (key.kind != "key") continue;
        if (key["of"].empty()) throw ContentError(key, "<key> needs \"of\", the letter that it explains");
        for (const char letter : key["of"]) {
            // "like" starts from another letter's key as it stands at this moment. "use" or
            // "ground" replaces the letter's key outright; a key with neither, say only "paint",
            // changes just that.
            if (key.Has("like"))
                keys[letter] = Amended(Key(key["like"][0], key), key);
            else if (key.Has("use") || key.Has("ground") || !keys.contains(letter))
                keys[letter] = key;
            else
                keys[letter] = Amended(keys[letter], key);
        }
    }
}

const Element& Legend::Key(char letter, const Element& where) const {
    const auto found = keys.find(letter);
    if (found == keys.end()) throw ContentError(where, "the legend has no key of '{}'", letter);
    return found->second;
}

}  // namespace merinth
