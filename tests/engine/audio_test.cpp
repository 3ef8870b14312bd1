/*
 * Listens to what the mixer really puts out instead of asking sources for their state. The fixture
 * opens the sound output as a loopback, pulls samples from it and reduces them to a peak and a
 * frequency. Tests change a source, a bus or the content, let the change fade in and compare the
 * two measures with earlier or computed ones. Faulty scores are tested apart from this, by
 * building them directly.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/score.h"
#include "support/world_test.h"

namespace merinth {
namespace {

class Listening : public WorldTest {
protected:
    struct Heard {
        float peak = 0;
        /// How often the left channel rises through zero in a second.
        float frequency = 0;
    };

    // The base class is built before the members, so the mixer exists by the time the reference
    // below is bound to it.
    Listening() : WorldTest({.sound = SoundOutput::Loopback}) {}

    Heard Listen(float seconds) {
        const std::vector<float> samples = mixer.Listen(seconds);
        Heard heard;
        // Samples alternate left and right, so a step is two. Starting at the second pair gives
        // the crossing test a predecessor.
        for (size_t i = 2; i < samples.size(); i += 2) {
            heard.peak = std::max({heard.peak, std::abs(samples[i]), std::abs(samples[i + 1])});
            // Each crossing adds its share of a second: 2000 of them in 0.5 s add 2 apiece and
            // give 4000.
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.frequency += 1 / seconds;
        }
        return heard;
    }

    /// After a change has faded in.
    Heard Settled() {
        // The first 0.1 s is thrown away because it may still hold the old sound.
        Listen(0.1f);
        return Listen(0.5f);
    }

    Mixer& mixer = SystemOf<Mixer>();
};

TEST_F(Listening, EverySoundIsHeardAndNoneClips) {
    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
    for (const Element* sound : Content::All("sound")) {
        source.clip = sound->Name();
        source.Play();
        const float peak = Listen(2).peak;
        // The lower bound catches silent sounds; the upper one leaves headroom below full scale,
        // which is 1.
        EXPECT_TRUE(peak > 0.03f && peak < 0.9f) << sound->Name() << " peaks at " << peak;
    }
}

TEST_F(Listening, ASourceFollowsItsFieldsAndItsBus) {
    Load("<node name='Speaker'><AudioSource clip='whistle' loop='true' bus='Music'/></node>",
         "<sound name='whistle'><tone pitch='4000' length='0.25' attack='0' decay='0'/></sound>");
    AudioSource& source = The<AudioSource>("Speaker");
    const Heard plain = Settled();
    // A crossing gained or lost at the edge of the 0.5 s window shifts the result by only 2, so 10
    // is ample.
    EXPECT_NEAR(plain.frequency, 4000, 10);

    source.pitch = 0.5f;
    source.volume = 0.5f;
    // The source plays on the Music bus, so muting Sounds must change nothing; the expected peak
    // is halved by the source's volume alone.
    mixer.SetVolume(Bus::Sounds, Mixer::kMuted);
    const Heard lowered = Settled();
    EXPECT_NEAR(lowered.frequency, 2000, 10);
    EXPECT_NEAR(lowered.peak, plain.peak / 2, 0.01f);

    source.lowPass = true;
    EXPECT_LT(Settled().peak, lowered.peak * 0.7f);
    mixer.SetVolume(Bus::Music, Mixer::kMuted);
    EXPECT_LT(Settled().peak, 1e-4f);
    // The bus is opened again so that the silence measured next can come only from the hidden
    // node.
    mixer.SetVolume(Bus::Music, Mixer::kFullVolume);
    source.GetNode().Hide();
    EXPECT_LT(Settled().peak, 1e-4f);
}

TEST_F(Listening, ATuneGoesRoundOnlyWhenItLoops) {
    Load("<node name='Speaker'><AudioSource clip='tune'/></node>",
         "<sound name='tune' tempo='480' chords='C'><staff instrument='flute'>1 3 5 8</staff></sound>");
    AudioSource& source = The<AudioSource>("Speaker");
    for (bool loop : {false, true}) {
        source.loop = loop;
        source.Play();
        // Four beats at tempo 480 last 0.5 s, so the tune ends well within these 3 s and the next
        // second holds sound only if it loops.
        EXPECT_GT(Listen(3).peak, 0.01f);
        EXPECT_EQ(Listen(1).peak > 0.01f, loop);
    }
}

TEST_F(Listening, AScoreWithAWrongBarOrNoteIsRefused) {
    // Some of these go wrong in the length, such as a bar of 4 beats beside one of 5 or a length
    // of x, others in the note, such as H4.
    for (const char* notes : {"C4 D4 E4", "C4:4 | C4:5", "H4:4", "2:4", "kick:4", "C4:x"}) {
        AddContent(fmt::format("<sound name='bad' tempo='90' chords='C G'><staff instrument='harp'>{}</staff></sound>",
                               notes));
        EXPECT_THROW(Score(Content::Get("sound", "bad")), ContentError) << notes;
    }
}

}  // namespace
}  // namespace merinth
