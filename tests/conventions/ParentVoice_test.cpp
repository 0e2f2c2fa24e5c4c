// The parent's recordings stand in for the nominative colour names only, only while the switch is
// on, and an unreadable one is set aside so the game's own voice speaks.
#include "conventions/ParentVoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "support/FrameFixture.h"

using namespace raduga;

namespace {

// Builds a mono take at 44100 samples a second: half a second of silence, a tone of the asked
// length at about 220 Hz, then about 0.1 s of silence. For 0.7 s that is about 57330 samples with
// the tone from 22050 up to 52920. The extra 0.6 s in the size keeps the tone's last index inside
// the vector.
std::vector<float> word(float seconds, float amplitude = 0.1f) {
    std::vector<float> s(static_cast<std::size_t>(44100 * (seconds + 0.6f)), 0.f);
    for (std::size_t i = 22050; i < 22050 + static_cast<std::size_t>(44100 * seconds); ++i)
        s[i] = amplitude * std::sin(static_cast<float>(i) * 0.0314f);
    return s;
}

/// What a source on a fresh object plays when asked for `clip`.
std::string heard(test::GameRuntime& rt, const std::string& clip) {
    Node* o = Objects::create("Speaker");
    auto* a = o->add<SoundPlayer>();
    a->clip = rt->assets().get<SoundClip>(clip);
    a->play();
    // Taken before the object is destroyed, because the source goes with it. With nothing playing
    // the result is an empty name, which no expected clip has.
    const auto v = a->voices();
    Objects::destroyNow(o);
    return v.empty() ? "" : v[0].clip->name;
}

TEST(ParentVoice, StandsInForTheNominativeNamesOnlyWhileTheSwitchIsOn) {
    test::GameRuntime rt;
    ASSERT_EQ(ParentVoice::save(MyColors::Krasni, word(0.7f), 44100), ParentVoice::Outcome::Saved);
    ASSERT_EQ(ParentVoice::save(MyColors::Oranjevi, word(0.7f), 44100), ParentVoice::Outcome::Saved);
    EXPECT_TRUE(ParentVoice::neverSet()) << "saving leaves the switch to the page";
    struct Case {
        const char* clip;
        bool on;
        const char* want;
    };
    // Only krasni and oranjevi have recordings here. So mix_zeleni keeps the game's voice for want
    // of a recording, while krasni_mn keeps it although its colour has one.
    const Case cases[] = {
        {"voice/krasni", true, "voice/parent_voice_krasni.wav"},
        {"voice/krasni", false, "voice/krasni"},
        {"voice/krasni_mn", true, "voice/krasni_mn"},    // «красные шарики»: a prompt's case form
        {"voice/krasni_rod", true, "voice/krasni_rod"},  // «красного цвета»
        {"voice/sini", true, "voice/sini"},              // no recording of blue
        {"voice/molodec", true, "voice/molodec"},
        {"voice/painting/mix_oranjevi", true, "voice/parent_voice_oranjevi.wav"},  // the mixing game's result
        {"voice/painting/mix_oranjevi", false, "voice/painting/mix_oranjevi"},
        {"voice/painting/mix_zeleni", true, "voice/painting/mix_zeleni"},
        {"voice/painting/smeshivanie_info", true, "voice/painting/smeshivanie_info"},
    };
    for (const Case& c : cases) {
        // All rows share one runtime, so the switch is set anew for each, before the source is
        // created.
        ParentVoice::setOn(c.on);
        EXPECT_EQ(heard(rt, c.clip), c.want) << c.clip << (c.on ? " switch on" : " switch off");
    }
}

TEST(ParentVoice, ARecordingMadeAgainIsHeardNewAndADeletedOneIsGone) {
    test::GameRuntime rt;
    ParentVoice::setOn(true);
    ASSERT_EQ(ParentVoice::save(MyColors::Zeleni, word(0.5f), 44100), ParentVoice::Outcome::Saved);
    const SoundClip* first = ParentVoice::recording(MyColors::Zeleni);
    ASSERT_NE(first, nullptr);
    // Copied now, so that the later check can tell whether the second save changed the first clip
    // in place.
    const float firstLength = first->length;
    ASSERT_EQ(ParentVoice::save(MyColors::Zeleni, word(1.2f), 44100), ParentVoice::Outcome::Saved);
    const SoundClip* second = ParentVoice::recording(MyColors::Zeleni);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->revision, first->revision) << "the mixer must not play the old take";
    // 1.2 s less 0.5 s of tone. The silence around the tone is the same in both takes, so it
    // cancels out.
    EXPECT_NEAR(second->length - firstLength, 0.7f, 0.02f);
    EXPECT_NEAR(first->length, firstLength, 1e-6f) << "a sound still playing keeps its clip";
    // Refused takes leave the stored one alone.
    EXPECT_EQ(ParentVoice::save(MyColors::Zeleni, std::vector<float>(44100, 0.f), 44100), ParentVoice::Outcome::Empty);
    // Compares pointers: the refused save must leave the very same clip in place, not load an
    // equal one.
    EXPECT_EQ(ParentVoice::recording(MyColors::Zeleni), second);
    EXPECT_TRUE(ParentVoice::remove(MyColors::Zeleni));
    // The switch is still on, so it is the missing recording that brings the game's voice back.
    EXPECT_EQ(heard(rt, "voice/zeleni"), "voice/zeleni");
}

TEST(ParentVoice, AnUnreadableRecordingIsSetAsideAndTheGamesVoiceSpeaks) {
    test::GameRuntime rt;
    ParentVoice::setOn(true);
    const std::string name = ParentVoice::fileName(MyColors::Sini);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A valid take of 0.1 s. Without its last 100 bytes it still starts with a proper header, but
    // one that promises more samples than follow.
    const std::string good = wavBytes(Take{std::vector<float>(4410, 0.1f), 44100});
    const Case cases[] = {{"not a WAV", "garbage"}, {"cut short", good.substr(0, good.size() - 100)}, {"empty", ""}};
    for (const Case& c : cases) {
        // Written straight to the file, past ParentVoice::save, so that the bad bytes reach the
        // reader. Each round has to write it again, since the round before left no file under this
        // name.
        ASSERT_TRUE(DataFiles::write(name, c.bytes));
        EXPECT_EQ(heard(rt, "voice/sini"), "voice/sini") << c.what;
        EXPECT_FALSE(DataFiles::exists(name)) << c.what;
        EXPECT_TRUE(DataFiles::exists(name + ".bad")) << c.what << ": kept for a look";
        EXPECT_FALSE(ParentVoice::has(MyColors::Sini)) << c.what;
    }
}

}  // namespace
