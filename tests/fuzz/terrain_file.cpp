#include "editor/files/terrain_save_data.h"
#include "fuzz/fuzzing.h"

// A sub-scene's ".raw" terrain file as the editor reads it into a terrain of its own size: the bytes are decoded and
// applied, or refused with a reason. What is decoded is encoded again to the same arrays.

using namespace merinth;
using fuzzing::Expect;

namespace {

bool operator==(const TerrainSaveData::Array& a, const TerrainSaveData::Array& b) {
    return a.lengths == b.lengths && a.values == b.values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Shared<TerrainData> editorTerrain = TerrainData::FromContent("EditorSummer");
    Expect(static_cast<bool>(editorTerrain), "the editor's terrain is in the content");

    std::optional<TerrainSaveData> decoded;
    try {
        decoded = TerrainSaveData::Decode(fuzzing::Bytes(data, size));
    } catch (const Failure& failure) {
        Expect(*failure.what() != '\0', "a refusal says why");
        return 0;
    }
    const TerrainSaveData again = TerrainSaveData::Decode(decoded->Encode());
    Expect(again.heightData == decoded->heightData && again.splatData == decoded->splatData,
           "the arrays are written again as they were read");

    TerrainData terrain = *editorTerrain;
    try {
        decoded->ApplyTo(terrain);
    } catch (const Failure&) {
        Expect(terrain.heights == editorTerrain->heights && terrain.weights == editorTerrain->weights,
               "arrays that do not fit change nothing");
        return 0;
    }
    const auto isShare = [](float value) { return value >= 0 && value <= 1; };
    Expect(std::ranges::all_of(terrain.heights, isShare), "heights stay within the height range");
    for (const Vec3& cell : terrain.weights)
        Expect(isShare(cell.x) && isShare(cell.y) && isShare(cell.z), "paint weights stay between 0 and 1");
    return 0;
}
