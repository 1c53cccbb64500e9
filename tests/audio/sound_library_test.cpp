/*
 * Checks SoundLibrary from JSON definitions to finished clips. Loading returns a list of fault
 * messages and keeps the entries that are sound, and a built-in menu tune is present whatever was
 * loaded. Looking up a name gives either a Sound, which knows its length before it has samples, or
 * the clip, which makes the samples on first use and shares them afterwards. Further tests cover
 * the background worker that makes everything ahead of time, and the exact wording of the
 * messages.
 */
#include "engine/audio/sound_library.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/audio/menu_tune.h"
#include "engine/core/log.h"

namespace kh {
namespace {

// The sounds the levels and menus ask for by name.
const char* const kGameSounds[] = {"click", "pop", "whoosh", "thud", "creak", "chime", "buzz", "splash",
                                   "gunshot", "explosion", "bell", "knock", "glass", "fire", "water",
                                   "engine", "beep", "step", "moo", "meow", "bark", "chirp", "hiss",
                                   "roar", "quack", "oink", "cluck", "neigh", "buzz_bee"};

// Sends log output to a Log owned by the fixture, so that tests can count and compare its lines.
// TearDown clears the global pointer before the member is destroyed.
class SoundLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setCurrentLog(&log_);
    }
    void TearDown() override { setCurrentLog(nullptr); }
    Log log_;
};

TEST_F(SoundLibraryTest, GameFileDefinesEverySoundAtOneLoudness) {
    SoundLibrary library;
    const auto errors = library.loadFile(SoundLibrary::defaultFile());
    // The message is evaluated only when the expectation fails, that is when there is at least one
    // error, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Both start beyond any real level, so the first sound measured sets the two of them.
    double quietest = 1e9, loudest = -1e9;
    for (const char* name : kGameSounds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(library.has(name));
        const auto clip = library.clip(name);
        ASSERT_TRUE(clip);
        ASSERT_FALSE(clip->samples.empty());
        EXPECT_LE(clip->seconds(), 3.0);
        EXPECT_LE(peakLevel(*clip), kPeakLimit);
        // Silent at both ends: no click when it starts or stops.
        EXPECT_LT(std::fabs(clip->samples.front()), 0.01f);
        EXPECT_LT(std::fabs(clip->samples.back()), 0.01f);
        for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v));
        // Loudness measured over 100 ms windows (not the synthesizer's own 50 ms measure).
        double best = 0, sum = 0;
        // 4410 samples are 100 ms at 44100 Hz. A shorter clip is measured over its whole length,
        // and the check for emptiness above keeps the window from being zero.
        const size_t window = std::min<size_t>(clip->samples.size(), 4410);
        for (size_t i = 0; i < clip->samples.size(); ++i) {
            // A running sum of squares: the new sample enters and the one that left the window is
            // taken out, so each step costs the same whatever the window's size. The partial sums
            // at the start cannot win wrongly, as squares only add.
            sum += clip->samples[i] * clip->samples[i];
            if (i >= window) sum -= clip->samples[i - window] * clip->samples[i - window];
            best = std::max(best, sum);
        }
        // Root mean square in decibels relative to full scale: 1.0 gives 0 dB and 0.1 gives -20
        // dB.
        const double db = 20 * std::log10(std::sqrt(best / static_cast<double>(window)));
        // One decibel either way allows a ratio to the target from about 0.89 to 1.12.
        EXPECT_NEAR(20 * std::log10(shortTermRms(*clip) / kEffectRms), 0.0, 1.0);
        quietest = std::min(quietest, db);
        loudest = std::max(loudest, db);
    }
    // The bound is wider than the one above because the longer window reads short sounds lower:
    // one that is loud for only 50 of the 100 ms comes out about 3 dB down.
    EXPECT_LT(loudest - quietest, 4.0) << "loudness from " << quietest << " to " << loudest << " dBFS";
    EXPECT_TRUE(log_.history().empty());
}

TEST_F(SoundLibraryTest, ClipsAreMadeOnceAndShared) {
    SoundLibrary library;
    library.loadText(R"({"sounds": {"beep": {"frequency": 1000, "duration": 0.1}}})", "test.json");
    const auto first = library.clip("beep");
    ASSERT_TRUE(first);
    // Comparing shared pointers compares addresses, so this asks for the same clip object and not
    // just equal samples.
    EXPECT_EQ(library.clip("beep"), first);
    // The tune is listed although the text does not define it. It has no parameters to hand out,
    // hence the null below.
    EXPECT_EQ(library.names(), (std::vector<std::string>{"beep", "menu_tune"}));
    const auto tune = library.clip("menu_tune");
    ASSERT_TRUE(tune);
    EXPECT_GE(tune->seconds(), 8.0);
    EXPECT_EQ(library.params("menu_tune"), nullptr);
    ASSERT_NE(library.params("beep"), nullptr);
    EXPECT_EQ(library.params("beep")->frequency, 1000);
}

// A sound's length is known before its samples exist, and it is the length they come out at.
TEST_F(SoundLibraryTest, SoundsKnowTheirLengthBeforeTheSamplesAreMade) {
    SoundLibrary library;
    library.loadFile(SoundLibrary::defaultFile());
    for (const std::string& name : library.names()) {
        SCOPED_TRACE(name);
        const auto sound = library.sound(name);
        ASSERT_TRUE(sound);
        // The handle is taken before the clip is asked for, and made() then turns true on this
        // same handle: the library and its callers share one Sound.
        EXPECT_FALSE(sound->made());
        EXPECT_GT(sound->frames(), 0u);
        const auto clip = library.clip(name);
        EXPECT_TRUE(sound->made());
        EXPECT_EQ(clip, sound->clip());
        EXPECT_EQ(clip->samples.size(), sound->frames());
        EXPECT_EQ(clip->sampleRate, sound->sampleRate());
    }
    EXPECT_EQ(library.sound("menu_tune")->frames(), menuTune().samples.size());
}

// The window's start-up: the tune is held back until it is made (sources start it when ready),
// effects never are (a click right away is heard at once); in the end every sound is made.
TEST_F(SoundLibraryTest, PreparingEverythingHoldsBackOnlyTheTune) {
    SoundLibrary library;
    library.loadFile(SoundLibrary::defaultFile());
    library.prepareAllInBackground();
    for (const char* name : kGameSounds) {
        EXPECT_FALSE(library.preparing(name)) << name;
        EXPECT_TRUE(library.sound(name)) << name;
    }
    // The worker may still be busy here, yet asking for an effect must give its clip without
    // waiting for the whole set.
    EXPECT_TRUE(library.clip("click"));
    // The bound of 30000 sleeps of at least 1 ms only stops a hang; a normal run leaves as soon as
    // the tune is ready.
    for (int waited = 0; waited < 30000 && library.preparing(SoundLibrary::kMenuTune); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto tune = library.sound(SoundLibrary::kMenuTune);
    ASSERT_TRUE(tune);
    EXPECT_TRUE(tune->made());
    // Asks made() and not clip(), because clip() would make the samples itself and so hide a
    // worker that did nothing.
    auto allMade = [&] {
        for (const auto& name : library.names())
            if (!library.sound(name)->made()) return false;
        return true;
    };
    for (int waited = 0; waited < 30000 && !allMade(); ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(allMade());
    // A library that goes while its worker is busy stops it after the sound at hand.
    SoundLibrary leaving;
    leaving.loadFile(SoundLibrary::defaultFile());
    leaving.prepareAllInBackground();
}

TEST_F(SoundLibraryTest, UnknownNameGivesNullAndOneLogLine) {
    SoundLibrary library;
    EXPECT_FALSE(library.has("trumpet"));
    EXPECT_EQ(library.clip("trumpet"), nullptr);
    EXPECT_EQ(library.sound("trumpet"), nullptr);
    // Three lookups of the same missing name leave a single line, so a sound asked for again and
    // again does not flood the log.
    ASSERT_EQ(log_.history().size(), 1u);
    EXPECT_EQ(log_.history()[0], "SoundLibrary: unknown sound \"trumpet\"");
}

TEST_F(SoundLibraryTest, FaultsNameFileSoundAndKeyAndSpareTheRest) {
    struct Case {
        const char* definition;  // the body of the sound "bad"
        const char* message;     // expected after 'defs.json: sound "bad"'
    };
    // Wrong types are refused and not converted: true is no number and 2.5 is not rounded. In the
    // case with a gap each value is allowed by itself, but three plays of 5 s and two gaps of 1 s
    // make 17 s, over the limit for the whole sound.
    const Case cases[] = {
        {R"({"pitch": 3})", R"(, key "pitch": unknown key)"},
        {R"({"frequency": "high"})", R"(, key "frequency": expected a number from 20 to 20000, got "high")"},
        {R"({"frequency": 5})", R"(, key "frequency": expected a number from 20 to 20000, got 5)"},
        {R"({"noise": true})", R"(, key "noise": expected a number from 0 to 1, got true)"},
        {R"({"lowpass": 1.5})", R"(, key "lowpass": expected a number from 0 to 1, got 1.5)"},
        {R"({"wave": "sawtooth"})", R"(, key "wave": expected one of "sine", "square", "triangle", "saw", "noise", got "sawtooth")"},
        {R"({"repeat": 2.5})", R"(, key "repeat": expected a whole number from 1 to 8, got 2.5)"},
        {R"({"repeat": 0})", R"(, key "repeat": expected a whole number from 1 to 8, got 0)"},
        {R"({"seed": -1})", R"(, key "seed": expected a whole number from 0 to 4294967295, got -1)"},
        {R"({"overtones": [2, "x"]})", R"(, key "overtones": expected a list of up to 8 frequency ratios from 0.25 to 16, got "x")"},
        {R"({"overtones": 2})", R"(, key "overtones": expected a list of up to 8 frequency ratios from 0.25 to 16, got 2)"},
        {R"({"duration": 5, "repeat": 3, "gap": 1})", R"(, key "repeat": repeats and gaps last 17 s, more than 10 s)"},
        {R"([1, 2])", R"(: expected an object of parameters, got [1,2])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        SoundLibrary library;
        // The case becomes the entry "bad" beside a valid "good"; the two closing braces end the
        // list of sounds and the file's object.
        const std::string text = std::string(R"({"sounds": {"good": {"frequency": 300}, "bad": )") + c.definition + "}}";
        const auto errors = library.loadText(text, "defs.json");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("defs.json: sound \"bad\"") + c.message);
        EXPECT_EQ(library.errors(), errors);
        EXPECT_FALSE(library.has("bad"));
        EXPECT_TRUE(library.has("good"));
        EXPECT_TRUE(log_.contains(errors[0]));
    }
}

TEST_F(SoundLibraryTest, EveryFaultOfAnEntryIsReported) {
    SoundLibrary library;
    const auto errors = library.loadText(R"({"sounds": {"x": {"volume": 2, "tone": 1}}, "extra": 1})", "f.json");
    // The order is part of the check: the file's own fault comes first, then the entry's keys with
    // "tone" before "volume", although the text has them the other way round.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "f.json: unknown key \"extra\" (expected \"sounds\")");
    EXPECT_EQ(errors[1], "f.json: sound \"x\", key \"tone\": unknown key");
    EXPECT_EQ(errors[2], "f.json: sound \"x\", key \"volume\": expected a number from 0 to 1, got 2");
}

TEST_F(SoundLibraryTest, FileLevelFaults) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Columns count from 1. The second "a" opens at column 22, and the text that breaks off has 11
    // characters, so its error is at column 12, just past the end.
    const Case cases[] = {
        {R"({"sounds": {"a": {}, "a": {}}})", "f.json: line 1, column 22: duplicate key \"a\""},
        {R"({"sounds": )", "f.json: line 1, column 12: syntax error"},
        {R"([])", "f.json: expected an object with the key \"sounds\""},
        {R"({"sounds": []})", "f.json: \"sounds\" must be an object of sound definitions"},
        {R"({"sounds": {"Big Bang": {}}})", "f.json: sound \"Big Bang\": names are 1 to 64 of a-z, 0-9 and _"},
        {R"({"sounds": {"menu_tune": {}}})", "f.json: sound \"menu_tune\": this name is kept for the menu music"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SoundLibrary library;
        const auto errors = library.loadText(c.text, "f.json");
        ASSERT_FALSE(errors.empty());
        // Only the start is compared, which leaves room for further detail after the expected
        // words.
        EXPECT_EQ(errors[0].substr(0, std::string(c.message).size()), c.message) << errors[0];
        EXPECT_TRUE(library.has("menu_tune"));
    }
}

TEST_F(SoundLibraryTest, MissingFileIsAFaultAndValidateKeepsNothing) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("kh_sounds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto missing = dir / "none.json";
    const auto errors = SoundLibrary::validateFile(missing);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(missing.string() + ": cannot be read", 0), 0u) << errors[0];

    const auto broken = dir / "broken.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is validated.
    std::ofstream(broken) << R"({"sounds": {"a": {"wave": 3}}})";
    const auto faults = SoundLibrary::validateFile(broken);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind(broken.string() + ": sound \"a\", key \"wave\"", 0), 0u) << faults[0];
    EXPECT_TRUE(log_.history().empty());  // validating writes nothing to the log
    EXPECT_TRUE(SoundLibrary::validateFile(SoundLibrary::defaultFile()).empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kh
