/*
 * Turns a recipe into one channel of samples. Synthesize adds each layer to a shared mix, lets the
 * optional room ring over the whole of it, and scales the result last, since its strength and peak
 * are known only then. One Rng, seeded from the recipe's name, runs through all layers: a recipe
 * gives the same noise each time, but changing the length of a noise layer also changes the noise
 * of those after it.
 */
#include "engine/audio/notes.h"
#include "engine/audio/recipe.h"
#include "engine/core/random.h"

namespace merinth {
namespace {

using Wave = Recipe::Wave;

// Pitch and filters move once in so many samples.
constexpr size_t kControlStep = 16;
constexpr float kRoomTail = 0.6f;
// A level of 1 is this strong over its loudest stretch, unless its peak would pass the ceiling.
constexpr float kFullStrength = 0.3f;
constexpr float kStretch = 0.06f;
constexpr float kCeiling = 0.85f;

size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// The whole turns are dropped while still in double, so a long sound keeps its precision.
float SineOf(double turns) {
    return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
}

// Moves by equal ratios, not equal differences: {800, 400, 100} at 0.75 is halfway from 400 to 100
// and gives 200. The list must not be empty, and its points must lie above zero.
float Glide(const std::vector<float>& points, float progress) {
    const float place = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

/// Its jump is rounded off over a sample, which keeps high notes from aliasing.
float SawOf(double turns, float step) {
    // Within one step of the jump, a squared ramp draws the wave to 0 from both sides: with a step
    // of 0.1, a phase of 0.05 gives -0.9 + 0.25 = -0.65.
    const auto phase = static_cast<float>(turns - std::floor(turns));
    const float after = std::max(1 - phase / step, 0.f), before = std::max(1 - (1 - phase) / step, 0.f);
    return 2 * phase - 1 + after * after - before * before;
}

/// `brightness` runs from 1 to 0: a struck thing loses its overtones first.
float WaveAt(Wave wave, double turns, float step, float brightness, Rng& rng) {
    switch (wave) {
        case Wave::Sine: return SineOf(turns);
        case Wave::Triangle: return 4 * std::abs(static_cast<float>(turns - std::round(turns))) - 1;
        // The slopes of two saws half a turn apart cancel, which leaves -1 in the first half of a
        // turn and 1 in the second.
        case Wave::Square: return SawOf(turns, step) - SawOf(turns + 0.5, step);
        case Wave::Saw: return SawOf(turns, step);
        case Wave::Bell: return SineOf(turns) + brightness * (0.4f * SineOf(2 * turns) + 0.2f * SineOf(3.01 * turns));
        case Wave::Metal:
            return 0.6f * SineOf(turns) + 0.4f * SineOf(1.47 * turns) +
                   brightness * (0.5f * SineOf(2.76 * turns) + 0.3f * SineOf(4.09 * turns));
        case Wave::Noise: return rng.Range(-1.f, 1.f);
    }
    return 0;
}

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(const std::vector<float>& frequencies, float progress, float resonance) {
        if (frequencies.empty()) return;
        // The tangent grows without bound towards half the sample rate, so frequencies must stay
        // below that.
        gain = std::tan(kPi * Glide(frequencies, progress) / kSampleRate);
        damping = 1 / resonance;
    }

    Output Pass(float input) {
        const float high = (input - (gain + damping) * first - second) / (1 + gain * (gain + damping));
        const float band = gain * high + first, low = gain * band + second;
        // The state carried from sample to sample. Tune leaves it alone, so a sweep does not
        // restart the filter.
        first = band + gain * high;
        second = low + gain * band;
        return {low, band, high};
    }

private:
    float gain = 0, damping = 1, first = 0, second = 0;
};

float Envelope(const Recipe::Layer& layer, float time) {
    // Never taken without an attack, so nothing divides by zero. After it, a length of 1, an
    // attack of 0.2 and a decay of 2 give (0.4 / 0.8) squared, or 0.25, at 0.6 seconds.
    if (time < layer.attack) return time / layer.attack;
    return std::pow(Clamp01(Ratio(layer.length - time, layer.length - layer.attack)), layer.decay);
}

void AddLayer(const Recipe::Layer& layer, Rng& rng, std::vector<float>& mix) {
    const size_t first = Samples(layer.start), count = Samples(layer.length);
    mix.resize(std::max(mix.size(), first + count));
    Filter low, high, band;
    double turns = 0;
    float step = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSampleRate, progress = time / layer.length;
        if (i % kControlStep == 0) {
            const float bend = 1 + layer.vibrato.y * SineOf(layer.vibrato.x * time);
            if (!layer.pitch.empty()) step = Glide(layer.pitch, progress) * bend / kSampleRate;
            low.Tune(layer.lowPass, progress, layer.resonance);
            high.Tune(layer.highPass, progress, layer.resonance);
            band.Tune(layer.bandPass, progress, layer.resonance);
        }
        const float envelope = Envelope(layer, time);
        // The phase is summed step by step, not computed from the time, so a gliding pitch does
        // not make the wave jump.
        float sample = WaveAt(layer.wave, turns += step, step, envelope, rng);
        if (!layer.lowPass.empty()) sample = low.Pass(sample).low;
        if (!layer.highPass.empty()) sample = high.Pass(sample).high;
        if (!layer.bandPass.empty()) sample = band.Pass(sample).band;
        // The envelope is applied after this, so a fading layer is not driven less.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        if (layer.tremolo.y > 0) sample *= 1 - layer.tremolo.y * (1 + SineOf(layer.tremolo.x * time)) / 2;
        mix[first + i] += sample * envelope * layer.volume;
    }
}

/// Four damped echoes of unrelated lengths blur into a room.
void AddRoom(float share, std::vector<float>& mix) {
    constexpr std::array kDelays{0.0297f, 0.0371f, 0.0411f, 0.0437f};
    constexpr float kFeedback = 0.68f, kDamping = 0.6f;
    mix.resize(mix.size() + Samples(kRoomTail));
    // Every line is fed from this copy; otherwise later lines would echo the earlier ones.
    const std::vector<float> dry = mix;
    for (float delay : kDelays) {
        std::vector<float> line(Samples(delay));
        float damped = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Until it is overwritten below, the slot holds what went in one delay ago.
            float& slot = line[i % line.size()];
            damped = Lerp(damped, slot, kDamping);
            mix[i] += damped * share / kDelays.size();
            slot = dry[i] + damped * kFeedback;
        }
    }
}

void Normalize(float level, std::vector<float>& mix) {
    const size_t stretch = Samples(kStretch);
    double energy = 0, mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum over the last `stretch` samples. A mix shorter than that counts as if
        // padded with silence.
        energy += mix[i] * mix[i] - (i >= stretch ? mix[i - stretch] * mix[i - stretch] : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix[i]));
    }
    const float strength = std::sqrt(Ratio(mostEnergy, stretch));
    // At level 1, a strength of 0.5 asks for a gain of 0.6; a peak of 2 would lower it to 0.425.
    // Silence gives 0.
    const float gain = std::min(Ratio(level * kFullStrength, strength), Ratio(kCeiling, peak));
    for (float& sample : mix) sample *= gain;
}

}  // namespace

std::vector<float> Recipe::Synthesize() const {
    Rng rng(name);
    std::vector<float> mix;
    for (const Layer& layer : layers) AddLayer(layer, rng, mix);
    if (room > 0) AddRoom(room, mix);
    Normalize(level, mix);
    return mix;
}

}  // namespace merinth
