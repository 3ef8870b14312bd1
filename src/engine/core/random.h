#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace merinth {

/// A stream of random numbers that is the same on every machine for one seed.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state(seed) {}
    /// Seeds from a name, for things that must look the same each time they are made.
    explicit Rng(std::string_view name);

    std::uint64_t Next();
    /// From 0 up to, but without, 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to, but without, `end`. An empty range gives `min`.
    int Range(int min, int end);
    /// From `min` to `max`, both included.
    int Between(int min, int max);
    Vec2 InsideCircle();
    Vec3 OnSphere();

    /// Throws on an empty list.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t state;
};

/// The game's own stream. What only changes the look or the sound draws from Cosmetic(), so that a run is the same
/// whether or not it is drawn.
namespace Random {

void Seed(std::uint64_t seed);
Rng& Stream();
Rng& Cosmetic();

inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline int Range(int min, int end) {
    return Stream().Range(min, end);
}
inline int Between(int min, int max) {
    return Stream().Between(min, max);
}

template <class List>
auto& Pick(List& list) {
    return Stream().Pick(list);
}

/// One of the entries that qualify, each as likely as the others; nothing when none does.
template <class T, class Test>
std::optional<T> PickAmong(const std::vector<T>& list, Test qualifies) {
    std::vector<const T*> candidates;
    for (const T& entry : list)
        if (qualifies(entry)) candidates.push_back(&entry);
    if (candidates.empty()) return std::nullopt;
    return *Pick(candidates);
}

}  // namespace Random
}  // namespace merinth
