// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own settings file, on real files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "failure.h"
#include "gamefolder.h"
#include "ownrate.h"

namespace {

using voiceprefs::readOwnRate;
using voiceprefs::readOwnSpeech;
using voiceprefs::writeOwnRate;
using voiceprefs::writeOwnSpeech;

// One content of the settings file and what both readers must make of it. An empty rate means no
// usable rate was found. As speechOn starts as true, a case about the rate alone also checks that
// speech stays on without a speech line.
struct FileCase {
    const char* name;
    const char* content;
    std::optional<int> rate;
    bool speechOn = true;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside FileCase; a failing
// case is then shown by its name.
void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnRateFile : public ::testing::TestWithParam<FileCase> {
protected:
    testsupport::GameFolder folder_;
};

TEST_P(OwnRateFile, Reads)
{
    // Binary mode keeps "\r\n" and "\n" as the case gives them. The unnamed stream closes at the
    // end of this statement, so the bytes are in the file before the readers open it.
    std::ofstream(voiceprefs::OWN_SETTINGS_FILE, std::ios::binary) << GetParam().content;
    EXPECT_EQ(readOwnRate(voiceprefs::OWN_SETTINGS_FILE), GetParam().rate) << GetParam().content;
    EXPECT_EQ(readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE), GetParam().speechOn) << GetParam().content;
}

// Both ends of the range count: 100 and -100 are read, while 101 and -101 give no rate instead of
// the nearest end. A line over the length limit stops the reading, so a rate or a "speech=off"
// after it is not found; the two comment lines before "rate=7" lie on either side of that limit.
// Speech goes off for lower-case "off" and stays on for "OFF". The names become part of the test
// names, so they must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Contents, OwnRateFile,
    ::testing::Values(
        FileCase{"Plain", "rate=30\n", 30}, FileCase{"SlowestWithoutLineEnd", "rate=-100", -100},
        FileCase{"FastestWithCrLf", "rate=100\r\n", 100}, FileCase{"AfterAnotherLine", "# mine\nrate=-5\n", -5},
        FileCase{"TooFast", "rate=101\n", std::nullopt}, FileCase{"TooSlow", "rate=-101\n", std::nullopt},
        FileCase{"NoValue", "rate=\n", std::nullopt}, FileCase{"TrailingText", "rate=3x\n", std::nullopt},
        FileCase{"LeadingBlank", "rate= 3\n", std::nullopt}, FileCase{"Empty", "", std::nullopt},
        FileCase{"OtherKey", "speed=30\n", std::nullopt},
        FileCase{"LongestLineBefore", "# --------------------------------------------------------------\nrate=7\n",
                 7},
        FileCase{"LongerLineBefore", "# ---------------------------------------------------------------\nrate=7\n",
                 std::nullopt},
        FileCase{"LongLineWithNoEnd",
                 "rate=7 ---------------------------------------------------------------------", std::nullopt},
        FileCase{"Overflow", "rate=99999999999999999999\n", std::nullopt},
        FileCase{"SpeechOff", "speech=off\n", std::nullopt, false},
        FileCase{"SpeechOffAndRate", "rate=-20\r\nspeech=off\r\n", -20, false},
        FileCase{"SpeechOffWithoutLineEnd", "rate=5\nspeech=off", 5, false},
        FileCase{"SpeechOn", "speech=on\n", std::nullopt, true},
        FileCase{"SpeechOffInCapitals", "speech=OFF\n", std::nullopt, true},
        FileCase{"SpeechOffAfterALongLine",
                 "# ---------------------------------------------------------------\nspeech=off\n", std::nullopt,
                 true}),
    [](const ::testing::TestParamInfo<FileCase>& param) { return std::string(param.param.name); });

TEST(OwnRate, WrittenReadBackAndForgotten)
{
    testsupport::GameFolder folder;
    // No file is no rate, not an error.
    EXPECT_EQ(readOwnRate(voiceprefs::OWN_SETTINGS_FILE), std::nullopt);
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, -40);
    EXPECT_EQ(readOwnRate(voiceprefs::OWN_SETTINGS_FILE), -40);
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, 70);
    EXPECT_EQ(readOwnRate(voiceprefs::OWN_SETTINGS_FILE), 70);
    // With no rate and no speech switch to keep, the file itself goes.
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(voiceprefs::OWN_SETTINGS_FILE));
    // Forgetting a rate when there is no file must pass quietly.
    EXPECT_NO_THROW(writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, std::nullopt));
}

// The rate and the speech switch share the file: writing one keeps the other, and the file goes
// when neither is left.
TEST(OwnSettings, TheRateAndTheSpeechSwitchKeepEachOther)
{
    testsupport::GameFolder folder;
    EXPECT_TRUE(readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE));
    writeOwnSpeech(voiceprefs::OWN_SETTINGS_FILE, false);
    // The rate is written second, so it has to carry over the "off" already in the file.
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, 30);
    EXPECT_FALSE(readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE));
    EXPECT_EQ(readOwnRate(voiceprefs::OWN_SETTINGS_FILE), 30);
    // The rate goes but the file must stay, as speech is still off.
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, std::nullopt);
    EXPECT_FALSE(readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE));
    // A rate is put back first, so that switching speech on has something to keep.
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, -10);
    writeOwnSpeech(voiceprefs::OWN_SETTINGS_FILE, true);
    EXPECT_TRUE(readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE));
    EXPECT_EQ(readOwnRate(voiceprefs::OWN_SETTINGS_FILE), -10);
    // Speech that is on does not hold the file, so removing the last rate removes it.
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(voiceprefs::OWN_SETTINGS_FILE));
}

// A file that cannot be written is the player's error box; the old file stays whole.
TEST(OwnRate, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    testsupport::GameFolder folder;
    writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, 20);
    // A folder under the settings file's name with ".new" added blocks the write there, before the
    // old file is touched.
    std::filesystem::create_directory(std::string(voiceprefs::OWN_SETTINGS_FILE) + ".new");
    EXPECT_EQ(testsupport::failure<std::runtime_error>([] { writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, 30); }),
              "Cannot save the game's voice settings zorvane-voice.conf");
    EXPECT_EQ(readOwnRate(voiceprefs::OWN_SETTINGS_FILE), 20);
}

}  // namespace
