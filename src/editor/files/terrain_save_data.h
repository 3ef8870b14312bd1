#pragma once

#include "engine/render/ground/terrain_data.h"

namespace merinth {

/// A sub-scene's heights and paint as its ".raw" file holds them (docs/editor.md).
struct TerrainSaveData {
    /// A rectangular array, rows first.
    struct Array {
        std::vector<int> lengths;
        std::vector<float> values;
    };

    static TerrainSaveData Of(const TerrainData& terrain);
    /// Throws a Failure that says what is wrong with the bytes.
    static TerrainSaveData Decode(std::string_view bytes);

    std::string Encode() const;
    /// Writes both arrays from cell (0, 0). Throws a Failure, and changes nothing, if they do not fit.
    void ApplyTo(TerrainData& terrain) const;

    Array heightData, splatData;
};

}  // namespace merinth
