/*
 * Scatters models over the land around a level by the <scatter> rules of the biome and the map.
 * DescribeDressing() gives each rule its own random generator, and a Scatter walks a jittered grid
 * of slots with it. A slot must pass the chance, ground, clump and view tests before Describe()
 * turns it into a node element. The result is a description only: elements are added to a holder,
 * and nothing is placed in a scene here.
 */
#include "level/map/dressing.h"

#include "engine/core/text.h"
#include "engine/render/ground/noise.h"

namespace merinth {
namespace {

/// How far behind itself a thing hides the ground from the game camera, for each unit of its height.
constexpr float kHiddenPerHeight = 0.72f;
// Points are divided by this before the noise is read, so a larger value makes wider clumps and
// wider gaps.
constexpr float kClumpLength = 5.5f;
/// Nothing stands where the ground rises by more than this over a unit.
constexpr float kSteepest = 0.9f;
// Attributes that steer the scattering itself. Describe() copies any other attribute of the rule
// to the model, so a new setting must be listed here or it ends up there too.
constexpr std::array<std::string_view, 12> kSettings{"models", "stray",  "on",    "paint", "out",  "every",
                                                     "chance", "clumps", "scale", "tall",  "sink", "turn"};

/// One <scatter> rule (docs/levels.md).
class Scatter {
public:
    Scatter(const Element& rule, const Landform& land) : rule(rule), land(land) {
        // The members below are initialised before this body runs, so models and spacing can
        // already be checked. The lower bound also keeps StrewInto() from dividing by zero.
        if (models.empty() || spacing < 0.5f) throw ContentError(rule, "<scatter> needs models, every 0.5 or more");
        for (const std::string& word : Words(rule.Get<std::string>("on")))
            grounds.push_back(rule.Make(rule.kind, {{"on", word}}).Get<Ground>("on"));
    }

    void StrewInto(Element& holder, Rng& rng) const {
        const glm::ivec2 count(land.Extent() / spacing);
        // Shifts the noise by a random amount for this rule, so that its clumps need not fall
        // where another rule's do.
        const Vec2 clumpOffset = rng.InsideCircle() * 100.f;
        for (int i = 0; i < count.x * count.y; ++i) {
            const int row = i / count.x;
            // Odd rows are shifted by half a slot, which hides the grid. With a spacing of 2, even
            // rows start at x 0.5, 2.5 and odd rows at 1.5, 3.5, before the jitter, which is also
            // measured in spacings.
            const Vec2 slot(i % count.x + (row % 2 ? 0.75f : 0.25f), row + 0.5f);
            const Vec2 point = land.Corner() + (slot + rng.InsideCircle() * stray) * spacing;
            // The draw comes before Suits(), so it is used up whatever the ground is. Slots that
            // get further draw more numbers, so changing one test shifts the later slots of the
            // same rule.
            if (rng.Value() >= chance || !Suits(point)) continue;
            if (clumps < 1 && Noise(point / kClumpLength + clumpOffset) > clumps) continue;
            // Drawn before the view test because the height of the thing depends on it.
            const float scale = rng.Range(scales.x, scales.y);
            if (!HidesWalkers(point, tall * scale)) holder.Add(Describe(point, scale, rng));
        }
    }

private:
    bool Suits(Vec2 point) const {
        const float distance = land.DistanceOut(point);
        if (distance < out.x || distance > out.y) return false;
        const MapGrid::Cell cell = land.CellAt(point);
        if (!std::ranges::count(grounds, cell.ground)) return false;
        // Water is decided here alone: the bare, paint and slope tests below do not apply to it.
        if (cell.ground == Ground::Water) return land.OnGround(point).y < Landform::kWaterLevel;
        if (cell.key && cell.key->Get("bare", false)) return false;
        if (paint >= 0 && land.PaintAt(point)[paint] < 0.7f) return false;
        const float height = land.OnGround(point).y;
        // Slope per unit, sampled 0.4 away: a height going from 1 to 1.4 gives a rise of 1, which
        // is over kSteepest. A rule with a positive sink skips the slope limit.
        const auto rise = [&](Vec2 step) { return std::abs(land.OnGround(point + step * 0.4f).y - height) / 0.4f; };
        return height > Landform::kWaterLevel && (sink > 0 || std::max(rise({1, 0}), rise({0, 1})) < kSteepest);
    }

    bool HidesWalkers(Vec2 point, float height) const {
        if (height <= 0) return false;
        // A thing 5 high on ground at 0 hides 3.6 units, so the loop tests 3.6, 2.6, 1.6 and 0.6
        // behind it. A negative DistanceOut() at one of them rejects the spot. With tall left at 0
        // nothing is tested.
        const float reach = (height + std::max(land.OnGround(point).y, 0.f)) * kHiddenPerHeight;
        for (float behind = reach; behind > 0; behind -= 1)
            if (land.DistanceOut(point + Vec2(0, behind)) < 0) return true;
        return false;
    }

    Element Describe(Vec2 point, float scale, Rng& rng) const {
        Element model = rule.Make("model", {{"name", rng.Pick(models)}});
        for (const auto& [name, value] : rule.attributes)
            if (!std::ranges::count(kSettings, name)) model.Set(name, value);
        Vec3 place = land.OnGround(point);
        // Over water the thing rests on the surface, not on the bed. The sink grows with the
        // scale: 0.5 at scale 1.2 lowers it by 0.6.
        place.y = std::max(place.y, Landform::kWaterLevel) - sink * scale;
        // The turn is a spread around 180 degrees: 10 gives 170 to 190, and the default of 180
        // gives the full circle.
        Element node = rule.Make("node", {{"name", model.Name()},
                                          {"pos", fmt::format("{:.2f} {:.2f} {:.2f}", place.x, place.y, place.z)},
                                          {"rot", fmt::format("0 {} 0", 180 + rng.Between(-turn, turn))},
                                          {"scale", fmt::format("{:.2f}", scale)}});
        node.Add(std::move(model));
        return node;
    }

    // Must stay declared before the settings below, whose initialisers read it.
    const Element& rule;
    const Landform& land;
    const std::vector<std::string> models = Words(rule["models"]);
    const float spacing = rule.Get<float>("every"), chance = rule.Get("chance", 1.f), clumps = rule.Get("clumps", 1.f);
    const float stray = rule.Get("stray", 0.42f);
    const float tall = rule.Get("tall", 0.f), sink = rule.Get("sink", 0.f);
    const Vec2 out = rule.Get("out", Vec2(-99, 99)), scales = rule.Get("scale", Vec2(0.85f, 1.2f));
    // A layer number that is too high is cut to the last layer, which keeps the index in Suits()
    // in range; -1 turns the paint test off.
    const int paint = std::min(rule.Get("paint", -1), TerrainData::kLayerCount - 1), turn = rule.Get("turn", 180);
    std::vector<Ground> grounds;
};

}  // namespace

Element DescribeDressing(const Landform& land, const Element& biome, const Element& map) {
    Element holder = map.Make("node", {{"name", "[DRESSING]"}});
    for (const Element* source : {&biome, &map}) {
        for (const Element& rule : source->children) {
            if (rule.kind != "scatter") continue;
            // Seeded by the rule's own text and the map's seed, so the same input strews the same
            // things, and editing one rule leaves the others as they were. Two rules with
            // identical text draw the same numbers.
            Rng rng(rule.Xml() + map["seed"]);
            Scatter(rule, land).StrewInto(holder, rng);
        }
    }
    if (!biome["weather"].empty()) holder.Add(map.Make("node", {{"use", biome["weather"]}}));
    return holder;
}

}  // namespace merinth
