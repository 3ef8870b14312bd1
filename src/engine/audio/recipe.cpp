/*
 * Reads a sound effect's definition into layers and refuses what breaks its rules. Parameters are
 * filled first, then each child becomes one layer, or one for each of its notes, and at last the
 * timing of all layers is checked. Pitches and filters both go through Frequencies, so notes and
 * plain numbers can be mixed.
 */
#include "engine/audio/recipe.h"

#include "engine/audio/notes.h"
#include "engine/core/text.h"
#include "engine/scene/declare.h"

namespace merinth {

ENUM(Recipe::Wave, Sine, Triangle, Square, Saw, Bell, Metal, Noise);

namespace {

constexpr float kLongestEffect = 10;

std::vector<float> Frequencies(const Element& layer, std::string_view attribute) {
    std::vector<float> frequencies;
    for (const std::string& word : Words(layer[attribute])) {
        const std::optional<int> note = ParseNote(word);
        // "A4" and "440" both give 440; a word that is neither becomes 0, which the check below
        // refuses, as it does NaN and anything from 22050 up, half the sample rate.
        const float frequency = note ? FrequencyOf(*note) : ParseFloat(word).value_or(0);
        if (!(frequency > 0 && frequency < kSampleRate / 2))
            throw ContentError(layer, "{}: \"{}\" is no note or frequency", attribute, word);
        frequencies.push_back(frequency);
    }
    return frequencies;
}

Recipe::Layer ReadLayer(const Element& layer) {
    if (layer.kind != "tone" && layer.kind != "noise")
        throw ContentError(layer, "a recipe cannot hold <{}>", layer.kind);
    layer.AllowOnly({"wave", "at", "length", "attack", "decay", "volume", "drive", "pitch", "notes", "step", "low",
                     "high", "band", "resonance", "vibrato", "tremolo"});
    if (layer.kind == "tone" && Words(layer["pitch"] + layer["notes"]).empty())
        throw ContentError(layer, "a tone needs \"pitch\" or \"notes\"");
    // A noise layer has its wave fixed, whatever "wave" says; resonance never falls below 0.5.
    return {.wave = layer.kind == "noise" ? Recipe::Wave::Noise : layer.Get("wave", Recipe::Wave::Sine),
            .start = layer.Get("at", 0.f),
            .length = layer.Get<float>("length"),
            .attack = layer.Get("attack", 0.002f),
            .decay = layer.Get("decay", 3.f),
            .volume = layer.Get("volume", 1.f),
            .drive = layer.Get("drive", 0.f),
            .pitch = Frequencies(layer, "pitch"),
            .lowPass = Frequencies(layer, "low"),
            .highPass = Frequencies(layer, "high"),
            .bandPass = Frequencies(layer, "band"),
            .resonance = std::max(layer.Get("resonance", 1.f), 0.5f),
            .vibrato = layer.Get("vibrato", Vec2(0)),
            .tremolo = layer.Get("tremolo", Vec2(0))};
}

}  // namespace

Recipe::Recipe(const Element& definition) : name(definition.Name()) {
    const Element whole = ExpandParameters(definition);
    whole.AllowOnly({"name", "level", "room"});
    level = whole.Get("level", 1.f);
    room = whole.Get("room", 0.f);
    for (const Element& child : whole.children) {
        Layer layer = ReadLayer(child);
        if (!child.Has("notes")) layers.push_back(layer);
        // Each note gets a copy of the layer with itself as the pitch, and start moves on by step:
        // at 0 with a step of 0.1, "C4 E4 G4" start at 0, 0.1 and 0.2 s.
        for (float note : Frequencies(child, "notes")) {
            layer.pitch = {note};
            layers.push_back(layer);
            layer.start += child.Get("step", 0.f);
        }
    }
    if (layers.empty()) throw ContentError(whole, "a sound needs a <tone>, a <noise> or a <staff>");
    // Runs on the finished layers, as steps may push a late note over the end: at 9 with length
    // 0.8 and step 0.3, the first note ends at 9.8 and passes, the second at 10.1 and fails.
    for (const Layer& layer : layers)
        if (!(layer.start >= 0 && layer.length > 0 && layer.start + layer.length <= kLongestEffect))
            throw ContentError(whole, "each layer must lie between 0 and {} s", kLongestEffect);
}

}  // namespace merinth
