/*
 * Turns note names into key numbers, and those into frequencies, in twelve equal steps to the
 * octave.
 */
#include "engine/audio/notes.h"

#include "engine/core/text.h"

namespace merinth {

std::optional<int> TakeNoteName(std::string_view& text) {
    // A letter's place in the string is its semitones above C: E is 4, F is 5.
    constexpr std::string_view kScale = "C D EF G A B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = static_cast<int>(kScale.find(text[0]));
    text.remove_prefix(1);
    const int shift = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(std::abs(shift));
    return natural + shift;
}

std::optional<int> ParseNote(std::string_view text) {
    constexpr int kHighestOctave = 8;
    // The name is taken off first, which leaves the octave: "Bb3" gives 10, then 3, and so 58.
    const std::optional<int> name = TakeNoteName(text), octave = ParseInt(text);
    if (!name || !octave || *octave < 0 || *octave > kHighestOctave) return std::nullopt;
    return (*octave + 1) * kOctave + *name;
}

float FrequencyOf(int note) {
    constexpr int kConcertA = 69;
    return 440 * std::exp2(static_cast<float>(note - kConcertA) / kOctave);
}

}  // namespace merinth
