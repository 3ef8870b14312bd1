/*
 * Implements the generator and the two shared streams, whose results depend on the exact number
 * and order of draws.
 */
#include "engine/core/random.h"

namespace merinth {
namespace {

// Both start from the same default seed and run alike until Seed is called.
Rng gameStream, cosmeticStream;

int Draw(Rng& rng, int min, std::int64_t count) {
    // The count needs 64 bits, as the full range of int has 2^32 values. An empty range draws
    // nothing, so the stream does not advance.
    return count <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(rng.Next() % count));
}

}  // namespace

Rng::Rng(std::string_view name) : state(0xcbf29ce484222325) {
    // An FNV-1a hash; unsigned bytes make it the same where char is signed.
    for (unsigned char letter : name) state = (state ^ letter) * 0x100000001b3;
}

// SplitMix64.
std::uint64_t Rng::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Rng::Value() {
    // 24 bits fit a float exactly, so no result rounds up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}
float Rng::Range(float min, float max) {
    return min + (max - min) * Value();
}
int Rng::Range(int min, int end) {
    return Draw(*this, min, std::int64_t{end} - min);
}
int Rng::Between(int min, int max) {
    return Draw(*this, min, std::int64_t{max} - min + 1);
}

Vec2 Rng::InsideCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return std::sqrt(Value()) * Vec2{std::cos(angle), std::sin(angle)};
}

Vec3 Rng::OnSphere() {
    const float angle = Range(0.f, 2 * kPi);
    const float height = Range(-1.f, 1.f);
    // Equal bands of height have equal area on a sphere, so an even height gives even points.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void Random::Seed(std::uint64_t seed) {
    gameStream = Rng(seed);
    // The inverted seed sets the two streams apart.
    cosmeticStream = Rng(~seed);
}

Rng& Random::Stream() {
    return gameStream;
}
Rng& Random::Cosmetic() {
    return cosmeticStream;
}

}  // namespace merinth
