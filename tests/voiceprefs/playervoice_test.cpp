// SPDX-License-Identifier: GPL-3.0-or-later
// What Start's reading of the voice settings lets through: files never, the voice always.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "gamefolder.h"
#include "ownrate.h"
#include "playervoice.h"

namespace {

namespace fs = std::filesystem;

// A voice that keeps what it is handed and, once told to, refuses it as a dead service would.
class RefusingVoice : public speech::Voice {
public:
    void queue(const std::string&) override {}
    void purge() override {}
    void setProsody(const speech::Prosody& screenReader, std::optional<int> ownRate) override
    {
        if (refuse)
            throw speech::VoiceError("Speech Dispatcher did not take the voice settings");
        handed.push_back({screenReader, ownRate});
    }

    struct Handed {
        speech::Prosody screenReader;
        std::optional<int> ownRate;
    };
    std::vector<Handed> handed;
    bool refuse = false;
};

class Reload : public ::testing::Test {
protected:
    voiceprefs::PlayerVoice::Places places() const
    {
        return {folder_.path() / "orca", "zorvane", voiceprefs::OWN_SETTINGS_FILE};
    }

    testsupport::GameFolder folder_;
    RefusingVoice voice_;
};

// A folder where each file should be, and a file that is not Orca's JSON: no settings, no error.
TEST_F(Reload, FilesThatCannotBeReadAreNoSettings)
{
    fs::create_directories(folder_.path() / "orca" / "user-settings.conf");
    fs::create_directory(voiceprefs::OWN_SETTINGS_FILE);
    voiceprefs::PlayerVoice player(voice_, places());
    fs::remove(folder_.path() / "orca" / "user-settings.conf");
    std::ofstream(folder_.path() / "orca" / "user-settings.conf") << "{\"general\": ";
    EXPECT_NO_THROW(player.reload());
    ASSERT_EQ(voice_.handed.size(), 2U);
    for (const auto& handed : voice_.handed) {
        EXPECT_EQ(handed.screenReader, speech::Prosody{});
        EXPECT_EQ(handed.ownRate, std::nullopt);
    }
}

// The player sees the voice's own error, and the settings read stay for the next connection.
TEST_F(Reload, AVoiceThatRefusesTheSettingsIsTheErrorBox)
{
    voiceprefs::writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, 40);
    voiceprefs::PlayerVoice player(voice_, places());
    ASSERT_EQ(player.ownRate(), std::optional<int>(40));
    voiceprefs::writeOwnRate(voiceprefs::OWN_SETTINGS_FILE, -20);
    voice_.refuse = true;
    try {
        player.reload();
        ADD_FAILURE() << "the voice's error did not pass on";
    } catch (const speech::VoiceError& error) {
        EXPECT_EQ(std::string(error.what()), "Speech Dispatcher did not take the voice settings");
    }
    EXPECT_EQ(player.ownRate(), std::optional<int>(-20));
}

}  // namespace
