/*
 * Converts a sub-scene's heights and paint between the live terrain and a stream of tagged binary
 * records. Encoding is one pass in a fixed record order. Decoding accepts the records in any
 * order: it collects the arrays by id and the ids that the class record refers to, and joins the
 * two once the end record is reached. The reader's names and its remaining input are views into
 * the caller's bytes, so those must outlive it; the floats are copied. Shapes are checked against
 * a terrain when the data is applied, not when it is decoded.
 */
#include "editor/files/terrain_save_data.h"

#include <bit>
#include <cstring>

#include "engine/core/log.h"

namespace merinth {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they lie");

// The one-byte underlying type is part of the format, because Put writes as many bytes as the type
// of its argument has.
enum Record : std::uint8_t {
    kHeader = 0x00,
    kClass = 0x05,
    kArray = 0x07,
    kReference = 0x09,
    kEnd = 0x0b,
    kLibrary = 0x0c
};
constexpr std::uint8_t kSystemClassMember = 3, kRectangular = 2, kPrimitiveElements = 0, kSingle = 0x0b;
constexpr std::string_view kClassName = "TerrainSaveData", kHeights = "heightData", kPaint = "splatData";
// An int, since the stream holds this count in four bytes and ReadClass compares it with Int().
constexpr int kMemberCount = 2;

class Writer {
public:
    // The values go out from left to right, each as wide as its type: an int takes four bytes, a
    // std::uint8_t one. Changing the type of a constant therefore changes the format.
    template <class... Values>
    void Put(const Values&... values) {
        (PutOne(values), ...);
    }

    // ReadArray takes the same parts in the same order: id, shape, rank, lengths, the two element
    // bytes, then the bare floats.
    void PutArray(int id, const TerrainSaveData::Array& array) {
        Put(kArray, id, kRectangular, static_cast<int>(array.lengths.size()));
        for (int length : array.lengths) Put(length);
        Put(kPrimitiveElements, kSingle);
        for (float value : array.values) Put(value);
    }

    std::string bytes;

private:
    /// The texts written here are all short enough for a count of one byte.
    void PutOne(std::string_view text) { (bytes += static_cast<char>(text.size())) += text; }

    // A string literal keeps its array type through Put, so it is no scalar and goes to the
    // overload for texts. A const char* would land here and have its address written.
    template <class T>
    requires std::is_scalar_v<T>
    void PutOne(const T& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
};

/// Follows the stream's ids, whatever their numbers and the order of its records.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    // Members are looked up after the loop because the arrays they refer to may follow the class
    // record. Bytes behind the end record are not read, and a stream without one runs into Take's
    // failure.
    TerrainSaveData Read() {
        Expect(kHeader, "it is not a terrain file");
        const int rootId = Int();
        // The header's three other numbers are skipped unchecked.
        Take(3 * sizeof(int));
        for (std::uint8_t record = Byte(); record != kEnd; record = Byte()) ReadRecord(record);
        // An empty classId differs from every int, so a stream without a class record fails here
        // too.
        if (classId != rootId) throw Failure("it holds no {} record", kClassName);
        return {Member(kHeights), Member(kPaint)};
    }

private:
    void ReadRecord(std::uint8_t record) {
        if (record == kClass) return ReadClass();
        if (record == kArray) return ReadArray();
        if (record != kLibrary) throw Failure("it holds a record of the unknown kind {}", record);
        // The library's id and name are read just to reach the next record.
        Int();
        Text();
    }

    void ReadClass() {
        classId = Int();
        if (Text() != kClassName || Int() != kMemberCount) throw Failure("it holds no {} record", kClassName);
        // Braces guarantee that the first Text() runs first, so the names keep the order in which
        // the references follow below.
        const std::string_view names[kMemberCount] = {Text(), Text()};
        // The stream holds the kind bytes of both members, then both type names, then the
        // library's id, so these loops cannot be merged. The type names are dropped; ReadArray
        // checks the real shape.
        for (int i = 0; i < kMemberCount; ++i) Expect(kSystemClassMember, "a member is not an array");
        for (int i = 0; i < kMemberCount; ++i) Text();
        Int();
        for (std::string_view name : names) {
            Expect(kReference, "a member is not an array");
            idsByMember[name] = Int();
        }
    }

    void ReadArray() {
        constexpr int kHighestRank = 3;
        const auto [entry, isNew] = arraysById.try_emplace(Int());
        if (!isNew) throw Failure("two arrays share an id");
        TerrainSaveData::Array& array = entry->second;
        Expect(kRectangular, "an array is not rectangular");
        const int rank = Int();
        if (rank < 1 || rank > kHighestRank) throw Failure("an array has {} dimensions", rank);
        size_t count = 1;
        for (int i = 0; i < rank; ++i) {
            // The lengths bound the allocation below, so each is tested before it is multiplied
            // in. With 96 bytes left after the second length and a first length of 5, 96 / 4 / 5
            // gives 4, so a second length of 5 is refused. Lengths of at least 1 keep count from
            // becoming zero, and dividing instead of multiplying avoids an overflow.
            const int length = array.lengths.emplace_back(Int());
            if (length < 1 || static_cast<size_t>(length) > rest.size() / sizeof(float) / count)
                throw Failure("an array does not fit the file's length");
            count *= length;
        }
        for (std::uint8_t type : {kPrimitiveElements, kSingle}) Expect(type, "an array does not hold floats");
        // The test above still counted the bytes of later lengths and of the element type as room;
        // Take makes the exact check.
        const std::string_view elements = Take(count * sizeof(float));
        array.values.resize(count);
        std::memcpy(array.values.data(), elements.data(), elements.size());
        // Refuses infinities as well as NaN, before they can reach a terrain.
        if (!std::ranges::all_of(array.values, [](float value) { return std::isfinite(value); }))
            throw Failure("an array holds a value that is no number");
    }

    // Returns a copy, so two members may refer to the same array.
    TerrainSaveData::Array Member(std::string_view name) const {
        const auto id = idsByMember.find(name);
        if (id == idsByMember.end() || !arraysById.contains(id->second)) throw Failure("it lacks \"{}\"", name);
        return arraysById.at(id->second);
    }

    // The single place where input is consumed: the other reads go through it, so none can pass
    // the end. The exchange moves rest forward and hands back the old view, which is then cut to
    // count bytes.
    std::string_view Take(size_t count) {
        if (count > rest.size()) throw Failure("it is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    std::uint8_t Byte() { return Take(1)[0]; }

    int Int() {
        int value;
        // Copied rather than cast, because a number may lie at an unaligned address.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// Its byte count comes first, seven bits at a time.
    std::string_view Text() {
        size_t count = 0;
        for (int shift = 0; shift < 32; shift += 7) {
            const size_t byte = Byte();
            // The low seven bits come first and a set high bit announces another byte: 0xac 0x02
            // gives 44 + (2 << 7) = 300. Five bytes without an end are refused.
            count |= (byte & 0x7f) << shift;
            if (byte < 0x80) return Take(count);
        }
        throw Failure("a name is too long");
    }

    void Expect(std::uint8_t byte, std::string_view otherwise) {
        if (Byte() != byte) throw Failure("{}", otherwise);
    }

    std::string_view rest;
    std::optional<int> classId;
    std::map<std::string_view, int> idsByMember;
    std::map<int, TerrainSaveData::Array> arraysById;
};

// The rank is compared first, so that both lengths exist when they are read. Arrays smaller than
// the terrain fit as well.
bool Fits(const std::vector<int>& lengths, size_t rank, int resolution) {
    return lengths.size() == rank && lengths[0] <= resolution && lengths[1] <= resolution;
}

}  // namespace

TerrainSaveData TerrainSaveData::Of(const TerrainData& terrain) {
    TerrainSaveData data{{{terrain.resolution, terrain.resolution}, terrain.heights},
                         {{terrain.paintResolution, terrain.paintResolution, TerrainData::kLayerCount}, {}}};
    // Three values per cell put the layer innermost, which is the order that ApplyTo takes apart.
    for (Vec3 cell : terrain.weights)
        data.splatData.values.insert(data.splatData.values.end(), {cell.x, cell.y, cell.z});
    return data;
}

TerrainSaveData TerrainSaveData::Decode(std::string_view bytes) {
    return Reader(bytes).Read();
}

std::string TerrainSaveData::Encode() const {
    // The ids need only differ from each other and match between the class record's references and
    // the arrays.
    constexpr int kRootId = 1, kLibraryId = 2, kHeightsId = 3, kPaintId = 4;
    constexpr int kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
    Writer out;
    out.Put(kHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    out.Put(kLibrary, kLibraryId, "Merinth");
    out.Put(kClass, kRootId, kClassName, kMemberCount, kHeights, kPaint);
    out.Put(kSystemClassMember, kSystemClassMember, "System.Single[,]", "System.Single[,,]", kLibraryId);
    out.Put(kReference, kHeightsId, kReference, kPaintId);
    out.PutArray(kHeightsId, heightData);
    out.PutArray(kPaintId, splatData);
    out.Put(kEnd);
    // A member of a local variable is not moved implicitly on return, hence the explicit move.
    return std::move(out.bytes);
}

void TerrainSaveData::ApplyTo(TerrainData& terrain) const {
    // Both shapes are tested before the first write, so a failure leaves the terrain as it was.
    if (!Fits(heightData.lengths, 2, terrain.resolution)) throw Failure("\"{}\" does not fit the terrain", kHeights);
    if (!Fits(splatData.lengths, 3, terrain.paintResolution) || splatData.lengths[2] != TerrainData::kLayerCount)
        throw Failure("\"{}\" does not fit the terrain", kPaint);
    // Rows come first in the array while Height takes the column first. A smaller array leaves the
    // cells beyond it untouched.
    for (int i = 0, columns = heightData.lengths[1]; i < std::ssize(heightData.values); ++i)
        terrain.Height(i % columns, i / columns) = Clamp01(heightData.values[i]);
    for (int i = 0, columns = splatData.lengths[1]; i < std::ssize(splatData.values); ++i) {
        // With 4 columns and 3 layers, value 17 belongs to cell 5, which is column 1, row 1, and
        // to layer 2.
        const int cell = i / TerrainData::kLayerCount;
        terrain.Weights(cell % columns, cell / columns)[i % TerrainData::kLayerCount] = Clamp01(splatData.values[i]);
    }
}

}  // namespace merinth
