/*
 * Works out each particle afresh for every picture from its number and its age, instead of moving
 * stored particles along. Play sets the start time and a new seed; Draw turns the time since then
 * into the numbers that can still be alive; DrawParticle rolls a particle's traits from the seed
 * and its number. Those rolls have to come in the same order each time, or a particle would change
 * its looks or path in flight. Only birth places are stored, for particles that do not follow the
 * node.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/effects/particle_shapes.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

constexpr int kMostParticles = 600;
/// A spark is as long as its flight of this many seconds.
constexpr float kStreakSeconds = 0.045f;
constexpr float kLeanPerSize = 0.4f;
constexpr float kFarthestWeather = 40;

float Within(Rng& dice, Vec2 range) {
    return dice.Range(range.x, range.y);
}

Color Lit(Color color, float light) {
    // A light of 1.6 goes 60% of the way to white, while 0.8 scales the colour down; alpha is kept
    // either way.
    return light > 1 ? Lerp(color, kWhite.WithAlpha(color.a), light - 1) : color * Color{light, light, light, 1};
}

/// Where the view meets the level of this height.
Vec3 Focus(const View& view, float height) {
    // A view that looks level or upwards does not meet a level below it, so the farthest distance
    // stands in.
    const float distance = view.forward.y < 0 ? (height - view.position.y) / view.forward.y : kFarthestWeather;
    return view.position + view.forward * std::clamp(distance, 0.f, kFarthestWeather);
}

}  // namespace

ENUM(ParticleSystem::Shape, Glow, Puff, Spark, Star, Twinkle, Shard, Leaf, Cross, Flame, Ring, Wave, Slash, Beam);

COMPONENT(ParticleSystem, Sketched) {
    FIELDS(shape, burst, delay, rate, duration, prewarm, life, box, radius, isWeather, followsNode, speed, direction,
           spread, gravity, drag, orbit, wander, spin, size, growth, color, endColor, fade, glow);
    OPERATIONS(Play, StopEmitting);
}

/// What all the particles of one picture share.
struct ParticleSystem::Frame {
    // It holds references to what Draw was given, so it must not outlive that call.
    Sketch& sketch;
    const View& view;
    const std::vector<FigureCorner>& figure;
    Vec3 origin;
    Quat rotation, aim;
    float scale;
};

void ParticleSystem::OnEnable() {
    Sketched::OnEnable();
    Play();
}

void ParticleSystem::Play() {
    startedAt = Time::Now();
    stoppedAt.reset();
    seed = Random::Cosmetic().Next();
    births.clear();
}

void ParticleSystem::StopEmitting() {
    // A second call keeps the first time. Particles emitted before it live out their lives.
    if (!stoppedAt) stoppedAt = Time::Now();
}

void ParticleSystem::Draw(Sketch& sketch, const View& view) {
    const Node& node = GetNode();
    const float scale = std::abs(node.Scale().y), longest = std::max(life.x, life.y);
    // A generous guess at the farthest flight: a top speed of 3, a gravity of 2 and a life of 2
    // seconds give 6 flown and 4 fallen.
    const float reach = Length(box) + radius + size.y * std::max(growth.x, growth.y) + wander +
                        (std::abs(speed.y) + std::abs(gravity) * longest / 2) * longest;
    if (!isWeather && !view.Sees(Bounds::Around(Position(), reach * scale))) return;
    const Frame frame{sketch, view, FigureOf(shape), Position(), node.Rotation(), LookRotation(direction), scale};

    // Prewarming moves the start back by the longest life, so the first picture already shows a
    // steady stream.
    const double start = startedAt + delay - (prewarm ? longest : 0), elapsed = Time::Now() - start;
    if (elapsed < 0) return;
    if (elapsed < longest)
        for (int i = 0; i < std::min(burst, kMostParticles); ++i) DrawParticle(frame, i, static_cast<float>(elapsed));
    if (rate <= 0) return;
    const double emitted = std::min(stoppedAt.value_or(Time::Now()) - start, duration > 0 ? duration : elapsed);
    const int last = FloorToInt(emitted * rate);
    // At a rate of 10 and a longest life of 2, second 5 draws numbers 30 to 50; older ones must
    // have died. Numbers start after the burst, so the two groups do not share dice.
    for (int i = std::max({0, CeilToInt((elapsed - longest) * rate), last - kMostParticles}); i <= last; ++i)
        DrawParticle(frame, burst + i, static_cast<float>(elapsed - i / double{rate}));
}

Vec3 ParticleSystem::BirthPlace(int number, Vec3 now) {
    births.resize(std::clamp(burst + CeilToInt(rate * std::max(life.x, life.y)) + 1, 1, kMostParticles));
    // Slots are reused in turn, and there are enough for the particles alive at once, up to the
    // limit: a rate of 10 and a life of 2 give 21. The place is noted when a number is first
    // drawn.
    Birth& birth = births[number % births.size()];
    if (birth.number != number) birth = {number, now};
    return birth.place;
}

// The dice are passed by value, so a second call for the same particle at another age follows the
// same path.
Vec3 ParticleSystem::PlaceAt(const Frame& frame, Rng dice, int number, float age) {
    // The golden angle spaces a handful of particles evenly; an orbit keeps them in step.
    const float around = Radians(orbit != 0 && rate == 0 ? 360.f * number / burst : 137.5f * (number % 720));
    const Vec3 outward{std::cos(around), 0, std::sin(around)};
    const Vec3 scatter = Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f;
    const float off = Radians(Within(dice, spread));
    const Vec3 heading = frame.aim * Vec3(outward.x * std::sin(off), -outward.z * std::sin(off), std::cos(off));
    // Drag makes the speed die away, so the flight nears a limit of 1 / drag: at a drag of 2, half
    // a second's worth of the starting speed.
    const float flown = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;

    Vec3 local = scatter * box + outward * radius + heading * (Within(dice, speed) * flown);
    if (orbit != 0) local = AngleAxis(orbit * age, kUp) * local;
    if (wander != 0) local += glm::sin(age * Vec3(1.7f, 1.1f, 1.3f) + scatter * 40.f) * wander;
    const Vec3 offset = (frame.rotation * local - kUp * (gravity * age * age / 2)) * frame.scale;
    Vec3 place = (followsNode ? frame.origin : BirthPlace(number, frame.origin)) + offset;
    if (isWeather) {
        const Vec3 away = Focus(frame.view, frame.origin.y) - place;
        // Shifting by whole boxes keeps the weather around the view: with a box 20 wide and a
        // focus 33 away, the particle moves by 40 and ends 7 beyond it.
        for (int axis : {0, 2}) place[axis] += std::round(Ratio(away[axis], box[axis])) * box[axis];
    }
    return place;
}

void ParticleSystem::DrawParticle(const Frame& frame, int number, float age) {
    Rng dice(Rng(seed + number).Next());
    const float lived = Ratio(age, Within(dice, life));
    if (lived >= 1) return;
    // Growth is quick at first, 0.875 of the way at half its life; shrinking starts slowly, at
    // 0.25.
    const float eased = growth.y > growth.x ? 1 - std::pow(1 - lived, 3.f) : lived * lived;
    const float across = Within(dice, size) * Lerp(growth.x, growth.y, eased) * frame.scale;
    const float turn = spin == 0 ? 0 : Radians(dice.Range(0.f, 360.f) + dice.Range(-spin, spin) * age);
    Vec3 place = PlaceAt(frame, dice, number, age);
    if (isWeather && !frame.view.Sees(Bounds::Around(place, across))) return;

    const bool liesFlat = shape == Shape::Wave || shape == Shape::Slash;
    const Vec3 right = liesFlat ? frame.rotation * kRight : frame.view.right;
    const Vec3 up = liesFlat ? frame.rotation * kForward : shape == Shape::Beam ? kUp : frame.view.up;
    Vec3 x = (right * std::cos(turn) + up * std::sin(turn)) * across;
    Vec3 y = (up * std::cos(turn) - right * std::sin(turn)) * across;
    if (shape == Shape::Leaf) x *= std::cos(turn * 2);
    if (shape == Shape::Spark) {
        // The way flown in the last moment gives the streak its direction and length, which stays
        // between one and seven times `across`.
        const Vec3 flight = place - PlaceAt(frame, dice, number, age - kStreakSeconds);
        x = Normalized(glm::cross(flight, frame.view.forward)) * across;
        y = Normalized(flight) * (across + std::min(Length(flight), across * 6));
    }

    // Towards the eye, so that the ground does not cut a straight edge off it.
    const Vec4 eye = frame.view.Eye();
    if (!liesFlat && shape != Shape::Beam) place += Normalized(Vec3(eye) - place * eye.w) * (across * kLeanPerSize);

    // A clear endColor means that none is set, so the colour holds; fading out is the work of
    // `fade`.
    Color shown = (endColor == kClear ? color : Lerp(color, endColor, lived)) * tint;
    // The fades are shares of the life: with 0.1 and 0.5, the alpha is halved at 0.05 and again at
    // 0.75. A fade of 0 never gets to its division.
    if (lived < fade.x) shown.a *= lived / fade.x;
    if (1 - lived < fade.y) shown.a *= (1 - lived) / fade.y;
    for (const auto& [point, opacity, light] : frame.figure)
        frame.sketch.vertices.push_back(
            {place + x * point.x + y * point.y, Sketch::Ink(Lit(shown, light).WithAlpha(shown.a * opacity), glow)});
}

}  // namespace merinth
