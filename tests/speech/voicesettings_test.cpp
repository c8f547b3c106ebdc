// SPDX-License-Identifier: GPL-3.0-or-later
// The game's voice settings as the real speech-dispatcher hands them to its output module: the
// language and punctuation on every connection, and Orca's rate, pitch and volume from Orca's files.
// Runs under tests/support/speechd-session --record (see tests/speech/CMakeLists.txt).

#include <gtest/gtest.h>

#include <libspeechd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game.h"
#include "gamefolder.h"
#include "ownrate.h"
#include "playervoice.h"
#include "recordedsettings.h"
#include "speaker.h"
#include "speechdvoice.h"
#include "spokentexts.h"

namespace spoken = testsupport::spoken;

namespace {

namespace fs = std::filesystem;
using speech::Speaker;
using speech::SpeechdVoice;
using testsupport::HeardSettings;
using voiceprefs::PlayerVoice;

constexpr const char* APP = "com.brevicor.Zorvane";

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) + " is not set: run under speechd-session");
    return value;
}

void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class Recording : public ::testing::Test {
protected:
    void SetUp() override { testsupport::clearRecord(record_); }

    // The settings of every text once `count` texts are in.
    std::vector<HeardSettings> settingsOf(std::size_t count) const
    {
        testsupport::waitUntil([&] { return testsupport::recordedLines(record_).size() >= count; });
        return testsupport::recordedSettings(record_);
    }

    fs::path record_ = env("SPEECHD_RECORD_FILE");
    testsupport::GameFolder folder_;
};

// ---- the language and punctuation, whatever the player's default ----

// The language the game must reach the module with under this session's configuration, as the
// service hands it over (in lower case).
std::string expectedLanguage()
{
    const char* expected = std::getenv("ZORVANE_EXPECT_LANGUAGE");
    std::string language = expected != nullptr ? expected : "en";
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

class Language : public Recording {};

// The texts of a whole game, as the game hands them over.
const std::vector<std::string> GAME_TEXTS = {
    spoken::wordIs("DICTIONARY"),
    "DICTIONARY: is spelled:",
    "D",
    "I.",
    "Added: TONIC.",
    "Invalid: ORDY.",
    spoken::FOUR_MINUTES,
    "9",
    "0",
    spoken::GAME_OVER,
    "You found 1 valid words and 1 invalid words.",
    "There were 2 words to find.",
    "A new best: 1 word.",
    "You found 1 of 2 valid words and 1 invalid words. Best so far: 1 word.",
    "Missed words, 1",
    "Next game: No clock.",
    spoken::SPEECH_OFF,
};

TEST_F(Language, EveryGameTextGoesOutInEnglishWithNoPunctuationRead)
{
    SpeechdVoice voice;
    Speaker speaker(voice);
    for (const std::string& text : GAME_TEXTS)
        speaker.speak(text);
    const auto heard = settingsOf(GAME_TEXTS.size());
    ASSERT_EQ(heard.size(), GAME_TEXTS.size());
    for (const HeardSettings& s : heard) {
        EXPECT_EQ(s.language, expectedLanguage());
        EXPECT_EQ(s.punctuation, "none");
    }
    EXPECT_EQ(testsupport::recordedLines(record_), GAME_TEXTS);
}

// Another client's German text just before must not carry over to the game's connection.
TEST_F(Language, AnotherClientsLanguageDoesNotCarryOver)
{
    SPDConnection* other = spd_open("other", "main", nullptr, SPD_MODE_SINGLE);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(spd_set_language(other, "de"), 0);
    ASSERT_GE(spd_say(other, SPD_MESSAGE, "Guten Tag"), 0);
    ASSERT_EQ(settingsOf(1).size(), 1U);

    SpeechdVoice voice;
    Speaker speaker(voice);
    speaker.speak("Added: TONIC.");
    const auto heard = settingsOf(2);
    spd_close(other);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].language, "de");
    EXPECT_EQ(heard[1].language, expectedLanguage());
    EXPECT_EQ(heard[1].punctuation, "none");
}

// A reopened connection is set up as the first one was.
TEST_F(Language, AReconnectIsEnglishAgain)
{
    SpeechdVoice voice;
    Speaker speaker(voice);
    speaker.speak("first");
    ASSERT_EQ(settingsOf(1).size(), 1U);
    const std::string ctl = env("SPEECHD_CTL");
    ASSERT_EQ(std::system((ctl + " stop").c_str()), 0);
    ASSERT_EQ(std::system((ctl + " start").c_str()), 0);
    speaker.speak("second");
    const auto heard = settingsOf(2);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[1].language, expectedLanguage());
    EXPECT_EQ(heard[1].punctuation, "none");
}

// ---- Orca's voice, from Orca's settings files ----

struct OrcaCase {
    const char* name;
    const char* userSettings;  // user-settings.conf, or null for none
    const char* appSettings;   // app-settings/<the game>.conf, or null for none
    int rate, pitch, volume;   // what the game's texts go out with
};

// What Orca 43 and 48 write, cut to what matters here.
const OrcaCase ORCA_CASES[] = {
    {"Rate85", R"({"general": {"voices": {"default": {"rate": 85, "average-pitch": 5.0, "gain": 10.0}}},
                   "profiles": {"default": {"profile": ["Default", "default"]}}})",
     nullptr, 72, 10, 100},
    // Orca's defaults as its preferences dialog saves them; Orca's own connection gets the same.
    {"Defaults", R"({"general": {"voices": {"default": {"rate": 50, "average-pitch": 5.0, "gain": 10.0,
                   "established": true}}}, "profiles": {"default": {"profile": ["Default", "default"]}}})",
     nullptr, 2, 10, 100},
    // A settings file with no voice: Orca speaks with its built-in one.
    {"NoVoiceSet", R"({"general": {}, "profiles": {"default": {}}})", nullptr, 2, 10, 100},
    {"PitchAndVolume", R"({"general": {"voices": {"default": {"rate": 50, "average-pitch": 7.5, "gain": 6}}}})",
     nullptr, 2, 60, 55},
    {"Absent", nullptr, nullptr, 0, 0, 100},
    {"MalformedJson", R"({"general": {"voices": {"default": {"rate": 85,)", nullptr, 0, 0, 100},
    {"NotAnObject", R"([85])", nullptr, 0, 0, 100},
    {"OutOfRange", R"({"general": {"voices": {"default": {"rate": 150, "average-pitch": -1, "gain": 11}}}})",
     nullptr, 0, 0, 100},
    {"NotNumbers", R"({"general": {"voices": {"default": {"rate": "fast", "average-pitch": [5], "gain": true}}}})",
     nullptr, 0, 0, 100},
    // Orca starts in the profile the general settings name; its voices replace the general ones.
    {"StartingProfile", R"({"general": {"startingProfile": ["Fast", "fast"],
                              "voices": {"default": {"rate": 30}}},
                            "profiles": {"default": {"voices": {"default": {"rate": 40}}},
                                         "fast": {"profile": ["Fast", "fast"],
                                                  "voices": {"default": {"rate": 99, "gain": 8}}}}})",
     nullptr, 100, 10, 85},
    // The player's settings for the game (Orca+Ctrl+Space), in the profile Orca starts in.
    {"ForTheGame", R"({"general": {"voices": {"default": {"rate": 85}}}})",
     R"({"profiles": {"default": {"general": {"voices": {"default": {"rate": 20, "average-pitch": 3}}}}}})", -58,
     -30, 100},
    {"ForTheGameInAnotherProfile", R"({"general": {"voices": {"default": {"rate": 85}}}})",
     R"({"profiles": {"fast": {"general": {"voices": {"default": {"rate": 20}}}}}})", 72, 10, 100},
    {"ForTheGameMalformed", R"({"general": {"voices": {"default": {"rate": 85}}}})", R"({"profiles": )", 72, 10,
     100},
};

class OrcaVoice : public Recording, public ::testing::WithParamInterface<OrcaCase> {
protected:
    PlayerVoice::Places places() const
    {
        return {folder_.path() / "orca", APP, folder_.path() / voiceprefs::OWN_SETTINGS_FILE};
    }
    void writeOrca(const char* user, const char* app) const
    {
        if (user != nullptr)
            write(folder_.path() / "orca" / "user-settings.conf", user);
        if (app != nullptr)
            write(folder_.path() / "orca" / "app-settings" / (std::string(APP) + ".conf"), app);
    }
};

TEST_P(OrcaVoice, TheGamesTextsGoOutWithOrcasVoice)
{
    const OrcaCase& c = GetParam();
    writeOrca(c.userSettings, c.appSettings);
    SpeechdVoice voice;
    PlayerVoice player(voice, places());
    Speaker speaker(voice);
    speaker.speak("Added: TONIC.");
    const auto heard = settingsOf(1);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0], (HeardSettings{expectedLanguage(), "none", c.rate, c.pitch, c.volume}));
}

INSTANTIATE_TEST_SUITE_P(Files, OrcaVoice, ::testing::ValuesIn(ORCA_CASES),
                         [](const ::testing::TestParamInfo<OrcaCase>& param) { return param.param.name; });

// A change in Orca's settings is heard from the next reload (each Start Game) on, on the same
// connection.
TEST_F(OrcaVoice, ReadAgainAtEachReload)
{
    writeOrca(R"({"general": {"voices": {"default": {"rate": 85}}}})", nullptr);
    SpeechdVoice voice;
    PlayerVoice player(voice, places());
    Speaker speaker(voice);
    speaker.speak("one");
    ASSERT_EQ(settingsOf(1).size(), 1U);
    writeOrca(R"({"general": {"voices": {"default": {"rate": 25, "gain": 4}}}})", nullptr);
    speaker.speak("two");
    player.reload();
    speaker.speak("three");
    fs::remove(folder_.path() / "orca" / "user-settings.conf");
    player.reload();
    speaker.speak("four");
    const auto heard = settingsOf(4);
    ASSERT_EQ(heard.size(), 4U);
    EXPECT_EQ(heard[0].rate, 72);
    EXPECT_EQ(heard[1].rate, 72) << "read again before the reload";
    EXPECT_EQ(heard[2].rate, -48);
    EXPECT_EQ(heard[2].volume, 25);
    EXPECT_EQ(heard[3], (HeardSettings{expectedLanguage(), "none", 0, 0, 100}));
}

// The rate keys' value wins over Orca's rate; pitch and volume still follow Orca.
TEST_F(OrcaVoice, TheGamesOwnRateWinsOverOrcas)
{
    writeOrca(R"({"general": {"voices": {"default": {"rate": 85, "gain": 4}}}})", nullptr);
    SpeechdVoice voice;
    PlayerVoice player(voice, places());
    Speaker speaker(voice);
    speaker.speak(game::rateText(player.slower()));
    speaker.speak(game::rateText(player.followScreenReader()));
    const auto heard = settingsOf(2);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0], (HeardSettings{expectedLanguage(), "none", 62, 10, 25}));
    EXPECT_EQ(heard[1], (HeardSettings{expectedLanguage(), "none", 72, 10, 25}));
    EXPECT_EQ(testsupport::recordedLines(record_), (std::vector<std::string>{spoken::SLOWER, spoken::FOLLOWING}));
}

// ---- a section for the game in speech-dispatcher (the session's --game-rate 40) ----

// The player's own settings for the game in the service win over Orca's; the rate keys over both.
TEST_F(OrcaVoice, AClientSectionForTheGameWinsOverOrca)
{
    writeOrca(R"({"general": {"voices": {"default": {"rate": 85, "gain": 4}}}})", nullptr);
    SpeechdVoice voice;
    PlayerVoice player(voice, places());
    Speaker speaker(voice);
    speaker.speak("Added: TONIC.");
    speaker.speak(game::rateText(player.faster()));
    const auto heard = settingsOf(2);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0], (HeardSettings{expectedLanguage(), "none", 40, 0, 100}));
    EXPECT_EQ(heard[1], (HeardSettings{expectedLanguage(), "none", 50, 0, 100}));
}

}  // namespace
