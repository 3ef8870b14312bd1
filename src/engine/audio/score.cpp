/*
 * Writes out a score, given as chords and staves of text, as a flat list of timed notes. The
 * NoteWriter first reads the chords, one a bar, which fix the score's length. Each staff is then
 * added to staves and written at once, since the writer takes the last staff as the current one. A
 * note becomes two entries, strike and release, and the final sort puts the entries of all staves
 * in order of time.
 */
#include "engine/audio/score.h"

#include "engine/audio/notes.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace merinth {
namespace {

// Orchestra gives each staff a MIDI channel of its own, and there are 16.
constexpr size_t kMostStaves = 16;
constexpr int kUsualVelocity = 84, kAccentVelocity = 108, kVelocitySpread = 6;
// A note sounds for this share of its time, so that the next of the same key is heard apart.
constexpr double kLegato = 0.96;
// Lets lengths such as 0.3333 three times over pass as one beat.
constexpr double kBarTolerance = 0.001;

using Names = std::map<std::string, int, std::less<>>;

const Names kInstruments{
    {"celesta", 8},      {"glockenspiel", 9}, {"musicBox", 10}, {"marimba", 12}, {"bells", 14},       {"dulcimer", 15},
    {"guitar", 24},      {"bass", 32},        {"violin", 40},   {"cello", 42},   {"contrabass", 43},  {"tremolo", 44},
    {"pizzicato", 45},   {"harp", 46},        {"timpani", 47},  {"strings", 48}, {"slowStrings", 49}, {"choir", 52},
    {"trumpet", 56},     {"trombone", 57},    {"tuba", 58},     {"horn", 60},    {"brass", 61},       {"oboe", 68},
    {"englishHorn", 69}, {"bassoon", 70},     {"clarinet", 71}, {"flute", 73},   {"panFlute", 75},    {"sitar", 104},
    {"taiko", 116}};
const Names kDrums{{"kick", 36},   {"stick", 37},      {"snare", 38}, {"lowTom", 41}, {"tom", 45},
                   {"crash", 49},  {"tambourine", 54}, {"bongo", 60}, {"slap", 62},   {"conga", 64},
                   {"shaker", 70}, {"triangle", 81},   {"sleigh", 83}};

struct Chord {
    int root, third;
};

// Bar lines are only for the eye: "C | Am F" gives three chords and so three bars.
std::vector<Chord> ReadChords(const Element& score) {
    std::vector<Chord> chords;
    for (const std::string& word : Words(ReplaceAll(score["chords"], "|", " "))) {
        std::string_view kind = word;
        const std::optional<int> root = TakeNoteName(kind);
        // After the root only "m" or nothing may be left: "Bbm" is root 10 with a third of 3
        // semitones.
        if (!root || !(kind.empty() || kind == "m")) throw ContentError(score, "\"{}\" is no chord", word);
        chords.push_back({*root, kind == "m" ? 3 : 4});
    }
    if (chords.empty()) throw ContentError(score, "a score needs \"chords\", one a bar");
    return chords;
}

Score::Staff ReadStaff(const Element& staff) {
    if (staff.kind != "staff") throw ContentError(staff, "a score cannot hold <{}>", staff.kind);
    staff.AllowOnly({"instrument", "volume", "pan", "step", "octave", "from", "to"});
    const bool isDrums = staff["instrument"] == "drums";
    const auto named = kInstruments.find(staff["instrument"]);
    if (!isDrums && named == kInstruments.end())
        throw ContentError(staff, "unknown instrument \"{}\"", staff["instrument"]);
    return {isDrums ? 0 : named->second, isDrums, staff.Get("volume", 0.8f), staff.Get("pan", 0.f)};
}

/// Writes the notes of a score's staves into it.
class NoteWriter {
public:
    NoteWriter(const Element& definition, Score& score)
        : score(score),
          chords(ReadChords(definition)),
          beatsInBar(definition.Get("beats", 4.0)),
          beat(60 / definition.Get<double>("tempo")),
          rng(definition.Name()) {
        // In seconds: 8 chords of 4 beats at tempo 120, 0.5 s a beat, last 16 s.
        score.length = static_cast<double>(chords.size()) * beatsInBar * beat;
        // A tempo of 0 makes beat infinite, which isfinite catches.
        if (!(beat > 0 && beatsInBar > 0 && std::isfinite(score.length)))
            throw ContentError(definition, "the tempo and the beats must be above 0");
    }

    /// Its bars go round until its last bar.
    void Write(const Element& staff) {
        std::vector<std::string> bars = Split(staff.text, '|');
        // Blank bars are dropped, so a "|" at either end does no harm, but a silent bar has to be
        // written with "r".
        std::erase_if(bars, [](const std::string& bar) { return Trim(bar).empty(); });
        const int first = staff.Get("from", 1), last = staff.Get("to", static_cast<int>(chords.size()));
        if (bars.empty() || first < 1 || last > std::ssize(chords))
            throw ContentError(staff, "a staff needs notes, within the {} bars", chords.size());
        // Bars count from 1 in the attributes and from 0 inside. Two written bars from 3 to 6 are
        // taken in the order 0, 1, 0, 1, each over the chord of the bar it lands in.
        for (int bar = first; bar <= last; ++bar) WriteBar(staff, bars[(bar - first) % bars.size()], bar - 1);
    }

private:
    void WriteBar(const Element& staff, const std::string& text, int bar) {
        double place = 0;
        for (const std::string& word : Words(text)) {
            // With a step of 0.5, "1+3!:2" strikes two keys, accented, for one beat; without ":" a
            // word lasts one step.
            const std::vector<std::string> pieces = Split(ReplaceAll(word, "!", ""), ':');
            const double beats = staff.Get("step", 1.0) * (pieces.size() > 1 ? ParseFloat(pieces[1]).value_or(0) : 1);
            if (!(beats > 0)) throw ContentError(staff, "\"{}\" has no length", word);
            const double start = (bar * beatsInBar + place) * beat;
            // Drawn once a word, so keys struck together are equally loud.
            const int velocity = (Contains(word, "!") ? kAccentVelocity : kUsualVelocity) +
                                 rng.Between(-kVelocitySpread, kVelocitySpread);
            for (const std::string& name : Split(pieces[0], '+'))
                for (int key : KeysOf(staff, name, chords[bar])) Add(key, start, beats * beat, velocity);
            place += beats;
        }
        if (std::abs(place - beatsInBar) > kBarTolerance)
            throw ContentError(staff, "the bar \"{}\" has {} beats, not {}", Trim(text), place, beatsInBar);
    }

    void Add(int key, double start, double seconds, int velocity) {
        const int staff = static_cast<int>(score.staves.size()) - 1;
        // A key struck at 2 s for 0.5 s is released at 2.48 s; the release is a note with velocity
        // 0.
        score.notes.push_back({start, staff, key, velocity});
        score.notes.push_back({start + seconds * kLegato, staff, key, 0});
    }

    std::vector<int> KeysOf(const Element& staff, const std::string& name, Chord chord) const {
        constexpr int kFifth = 7, kScaleSteps = 7;
        if (name == "r") return {};
        if (score.staves.back().isDrums) {
            if (const auto drum = kDrums.find(name); drum != kDrums.end()) return {drum->second};
        } else if (const std::optional<int> note = ParseNote(name)) {
            return {*note};
        } else {
            // A minor at octave 3 folds to 57, 48 and 52. The octave added before the remainder
            // keeps a root of -1, from "Cb", from going negative.
            const int lowest = (staff.Get("octave", 3) + 1) * kOctave;
            // Kept within one octave, so that the voices move little from chord to chord.
            const auto folded = [&](int interval) { return lowest + (chord.root + interval + kOctave) % kOctave; };
            if (name == "chord") return {folded(0), folded(chord.third), folded(kFifth)};
            // Degrees of the chord's scale, not folded: in A minor at octave 3, "5" is 64 and "8"
            // is the root an octave up, 69. Only root, third and fifth are matched, so "2" fails,
            // as does a word that is no number, which becomes -1.
            const int steps = ParseInt(name).value_or(0) - 1;
            const int root = lowest + chord.root + steps / kScaleSteps * kOctave;
            for (auto [step, interval] : {std::pair{0, 0}, {2, chord.third}, {4, kFifth}})
                if (steps % kScaleSteps == step) return {root + interval};
        }
        throw ContentError(staff, "\"{}\" cannot be played here", name);
    }

    Score& score;
    std::vector<Chord> chords;
    double beatsInBar, beat;
    // Shared by all staves in turn, so a word added to one shifts the velocities of those after
    // it.
    Rng rng;
};

}  // namespace

Score::Score(const Element& definition) : level(definition.Get("level", 1.f)) {
    definition.AllowOnly({"name", "tempo", "beats", "chords", "level"});
    if (definition.children.size() > kMostStaves) throw ContentError(definition, "at most {} staves", kMostStaves);
    NoteWriter writer(definition, *this);
    for (const Element& staff : definition.children) {
        staves.push_back(ReadStaff(staff));
        writer.Write(staff);
    }
    // Orchestra walks the notes with one cursor and stops at the first that is not yet due, so
    // they must be in order; entries of the same time stay as written.
    std::ranges::stable_sort(notes, {}, &Note::time);
}

}  // namespace merinth
