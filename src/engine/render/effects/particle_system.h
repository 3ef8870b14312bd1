#pragma once

#include "engine/render/effects/sketch.h"

namespace merinth {

class Rng;

/// Throws out small shapes, starting each time it is switched on. Nothing is simulated: where a particle is follows
/// from its number and its age when a picture is drawn. A pair of numbers is a range to draw from.
class ParticleSystem : public Sketched {
public:
    /// A Spark is drawn out along its flight. A Wave is a ring, and a Slash an arc ahead, in the node's ground plane.
    enum class Shape { Glow, Puff, Spark, Star, Twinkle, Shard, Leaf, Cross, Flame, Ring, Wave, Slash, Beam };

    /// Starts again from nothing.
    void Play();
    /// Lets the living particles end, and makes no more.
    void StopEmitting();
    void Draw(Sketch& sketch, const View& view) override;

    Shape shape = Shape::Glow;
    /// How many appear at once, after `delay` seconds.
    int burst = 0;
    float delay = 0;
    /// How many appear each second, for `duration` seconds or, at 0, without end.
    float rate = 0;
    float duration = 0;
    /// An endless one looks as if it had always been running.
    bool prewarm = false;
    Vec2 life{0.5f, 0.5f};

    /// They appear within a box of this size, and on a level circle of this radius.
    Vec3 box{0};
    float radius = 0;
    /// The box repeats without end, and is drawn around what the camera looks at.
    bool isWeather = false;
    /// Particles move with the node, and are not left behind.
    bool followsNode = true;

    Vec2 speed{0};
    Vec3 direction = kUp;
    /// Degrees off the direction; 180 is everywhere.
    Vec2 spread{0};
    /// Downward; negative rises.
    float gravity = 0;
    float drag = 0;
    /// Degrees a second around the node's upright axis.
    float orbit = 0;
    /// How far they wander from their path.
    float wander = 0;
    /// The most degrees a second that one turns; at 0 they stay upright.
    float spin = 0;

    Vec2 size{0.2f, 0.2f};
    /// The size at birth and at death, as multiples.
    Vec2 growth{1, 1};
    Color color;
    /// The colour at death; clear keeps the first.
    Color endColor = kClear;
    /// The shares of its life over which one fades in, and out.
    Vec2 fade{0, 0.4f};
    /// From 0, which covers what is behind, to 1, which only adds light.
    float glow = 0;

protected:
    void OnEnable() override;

private:
    struct Birth {
        int number = -1;
        Vec3 place{0};
    };
    struct Frame;

    void DrawParticle(const Frame& frame, int number, float age);
    Vec3 PlaceAt(const Frame& frame, Rng dice, int number, float age);
    Vec3 BirthPlace(int number, Vec3 now);

    double startedAt = 0;
    std::optional<double> stoppedAt;
    std::uint64_t seed = 0;
    /// Where the node was when each living particle was first drawn.
    std::vector<Birth> births;
};

}  // namespace merinth
