#pragma once

#include <optional>
#include <string_view>

namespace merinth {

inline constexpr int kSampleRate = 44100;
inline constexpr int kOctave = 12;

/// Takes a name such as "F#" or "Bb" off the front of the text, and gives its semitones above C.
std::optional<int> TakeNoteName(std::string_view& text);
/// "C4", the middle C, is 60.
std::optional<int> ParseNote(std::string_view text);
float FrequencyOf(int note);

}  // namespace merinth
