/*
 * Checks terrain saving and editing by exact numbers. The file tests compare encoded saves with
 * byte strings written by hand, then damage a real save to see what decoding and applying let
 * through. The brush tests build a small terrain, find a centre cell with the stamp, edit the
 * heights in place and read single samples back, so each expected value can be worked out from the
 * terrain's size and the stamp's side.
 */
#include "editor/files/terrain_save_data.h"
#include "editor/landscape/brush_stamp.h"
#include "engine/core/log.h"

namespace merinth {
namespace {

using namespace std::string_literals;

TEST(TerrainFile, IsWrittenInItsLayoutAndReadWhateverTheIdsAndOrder) {
    // The s suffix is needed here: it builds the string from the literal's full length, where a
    // plain C string would end at the first zero byte.
    const std::string header = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;
    const std::string record =
        "\5\1\0\0\0\17TerrainSaveData\2\0\0\0\12heightData\11splatData"
        "\3\3\20System.Single[,]\21System.Single[,,]\2\0\0\0"s;
    const std::string heights = "\2\2\0\0\0\1\0\0\0\1\0\0\0\0\13\0\0\0\x3f"s;
    const std::string paint = "\2\3\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\0\13\0\0\x80\x3f"s;
    const std::string ours = header + "\14\2\0\0\0\7Merinth"s + record + "\11\3\0\0\0\11\4\0\0\0\7\3\0\0\0"s + heights +
                             "\7\4\0\0\0"s + paint + "\13";
    // Same content as ours, with three differences a reader must accept: other ids, paint placed
    // before heights, and a library name of 130 characters, whose length takes two bytes where
    // Merinth takes one.
    const std::string theirs = header + "\14\2\0\0\0\x82\1"s + std::string(130, 'x') + record +
                               "\11\77\0\0\0\11\6\0\0\0\7\6\0\0\0"s + paint + "\7\77\0\0\0"s + heights + "\13";
    EXPECT_EQ((TerrainSaveData{{{1, 1}, {0.5f}}, {{1, 1, 1}, {1}}}.Encode()), ours);
    // Encoding again must give our own ids, order and library name, so none of theirs may be
    // carried along.
    EXPECT_EQ(TerrainSaveData::Decode(theirs).Encode(), ours);
}

TEST(TerrainFile, EveryCutIsRefusedAndNoChangedByteDoesHarm) {
    TerrainData terrain(3, 0.25f);
    const std::string whole = TerrainSaveData::Of(terrain).Encode();
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(TerrainSaveData::Decode(whole.substr(0, at)), Failure) << at;
        // One of these may equal the byte already there, so a successful decode is a valid outcome
        // too.
        for (char byte : {'\0', '\x7f', '\xff'}) {
            try {
                TerrainSaveData::Decode(std::string(whole).replace(at, 1, 1, byte)).ApplyTo(terrain);
            } catch (const Failure&) {
                continue;
            }
            // Written as a positive range test so that NaN, for which both comparisons are false,
            // fails as well.
            for (float height : terrain.heights) ASSERT_TRUE(height >= 0 && height <= 1) << at;
        }
    }
    // A save of a terrain of size 4 must not be applied to one of size 3.
    EXPECT_THROW(TerrainSaveData::Of(TerrainData(4)).ApplyTo(terrain), Failure);
}

TEST(Brush, ScalesByWholeAreasAndRaisesAtItsPace) {
    EXPECT_EQ(BrushStamp::Round(64).ScaledTo(5).side, 32);
    EXPECT_EQ(BrushStamp::Round(64).ScaledTo(7.9f).side, 44);
    TerrainData terrain(33, 0.2f);
    const BrushStamp stamp = BrushStamp::Round(20);
    // Both coordinates are pulled in until the stamp fits: half of 20 is 10, so x goes from 0 up
    // to 10 and z from 30 down to 33 - 10 = 23.
    EXPECT_EQ(stamp.CenterAt(terrain, {0, 0, 30}), BrushStamp::Cell(10, 23));
    for (int frame = 0; frame < 150; ++frame) stamp.Raise(terrain, {16, 16}, 1);
    EXPECT_NEAR(terrain.Height(16, 16), 0.21f, 1e-5);
    // Eleven cells from the centre is just outside the stamp's reach of 10, so the height must be
    // untouched to the last bit.
    EXPECT_EQ(terrain.Height(5, 16), 0.2f);
}

TEST(Brush, LargerThanTheTerrainIsClippedAndSmoothingSparesTheBorder) {
    TerrainData terrain(5, 0.2f);
    const BrushStamp stamp{21, std::vector<float>(21 * 21, 1)};
    const BrushStamp::Cell center = stamp.CenterAt(terrain, {15, 0, 15});
    stamp.Flatten(terrain, center, 9, 0.5f);
    EXPECT_THAT(terrain.heights, testing::Each(testing::FloatEq(0.5f)));
    terrain.Height(0, 0) = 0.95f;
    stamp.Smooth(terrain, center, 9);
    EXPECT_EQ(terrain.Height(0, 0), 0.95f);
    // Mean of the sample and its eight neighbours: (0.95 + 8 * 0.5) / 9 = 0.55. The raised corner
    // lies on the border and keeps its value.
    EXPECT_FLOAT_EQ(terrain.Height(1, 1), 0.55f);
    PaintSquare(terrain, {0, 0}, 2, {0, 1, 0});
    EXPECT_EQ(std::ranges::count(terrain.weights, Vec3(0, 1, 0)), 4);
}

}  // namespace
}  // namespace merinth
