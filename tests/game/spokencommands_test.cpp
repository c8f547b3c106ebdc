// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "spokentexts.h"

#include <functional>

namespace spoken = testsupport::spoken;

namespace testsupport {
namespace {

// One row of the command table: the test puts shown on the board, applies command to the game and
// compares everything the voice recorded with heard. The comparison covers the whole list in
// order, so {} demands silence, while {"."} demands one utterance made of a lone full stop.
struct SpokenCommandCase {
    const char* name;
    // GoogleTest finds this friend through argument-dependent lookup and prints the row's name in
    // failure messages, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const SpokenCommandCase& row, std::ostream* out) { *out << row.name; }
    std::string shown;
    std::function<void(game::Game&)> command;
    Heard heard;
};

class SpokenCommand : public GameTest, public ::testing::WithParamInterface<SpokenCommandCase> {};

TEST_P(SpokenCommand, SpeaksFromTheShownWord)
{
    // The word must be on the board before the command runs, because the commands take their text
    // from it.
    board.shown = GetParam().shown;
    GetParam().command(game);
    EXPECT_EQ(voice.heard, GetParam().heard);
}

// n is captured by value, since the returned lambda outlives the call to letter. It counts from 1:
// with DICTIONARY, 1 gives D, 3 gives C and 10 gives Y.
const auto letter = [](int n) { return [n](game::Game& g) { g.SpeakLetterClick(n); }; };
const auto word = [](game::Game& g) { g.SpeakWord1Click(); };
const auto spell = [](game::Game& g) { g.SpellWord1Click(); };

// DICTIONARY fills all ten letter positions and CAT only three, so letter 3 of CAT is its last and
// letters 4 and 10 must stay silent. An empty word still yields "." from the speak command, which
// adds its full stop regardless, whereas spelling has no letters to go through and says nothing. A
// letter key speaks the bare letter, spelling adds a full stop to each.
INSTANTIATE_TEST_SUITE_P(Commands, SpokenCommand,
                         ::testing::Values(SpokenCommandCase{"F1", "DICTIONARY", letter(1), {"D"}},
                                           SpokenCommandCase{"F3", "DICTIONARY", letter(3), {"C"}},
                                           SpokenCommandCase{"F10", "DICTIONARY", letter(10), {"Y"}},
                                           SpokenCommandCase{"SpeakWord", "DICTIONARY", word, {"DICTIONARY."}},
                                           SpokenCommandCase{
                                               "SpellWord",
                                               "DICTIONARY",
                                               spell,
                                               {"D.", "I.", "C.", "T.", "I.", "O.", "N.", "A.", "R.", "Y."}},
                                           SpokenCommandCase{"EmptySpeakWord", "", word, {"."}},
                                           SpokenCommandCase{"EmptySpellWord", "", spell, {}},
                                           SpokenCommandCase{"EmptyLetter", "", letter(1), {}},
                                           SpokenCommandCase{"ShortLastLetter", "CAT", letter(3), {"T"}},
                                           SpokenCommandCase{"ShortPastTheEnd", "CAT", letter(4), {}},
                                           SpokenCommandCase{"ShortF10", "CAT", letter(10), {}}),
                         ByName());

struct TimeLeftCase {
    const char* name;
    friend void PrintTo(const TimeLeftCase& row, std::ostream* out) { *out << row.name; }
    // Time already used, counted up to 300: the time left is 300 - position, so 50 leaves 250
    // seconds, heard as 4 minutes 10 seconds.
    int position;
    bool running;
    std::string heard;
};

class TimeLeft : public GameTest, public ::testing::WithParamInterface<TimeLeftCase> {};

// The words the clock reads as its label, and the end of the game as the game itself says it.
TEST_P(TimeLeft, SpeaksTheClock)
{
    // The clock state is set directly, so a row can test any moment without ticking a game up to
    // it.
    board.position = GetParam().position;
    board.running = GetParam().running;
    game.TimeLeft1Click();
    EXPECT_EQ(voice.heard, Heard{GetParam().heard});
    // Asking for the time must only read the clock: neither its position nor whether it runs may
    // change.
    EXPECT_EQ(board.position, GetParam().position);
    EXPECT_EQ(board.running, GetParam().running);
}

// The rows pin the wording: a part that is zero is left out (60 leaves 240 seconds, "4 minutes
// left") and a count of one is singular (239 leaves 61 seconds). With the clock stopped, the
// position decides: 300 is the end of the game, 1 is still the full time.
INSTANTIATE_TEST_SUITE_P(Clock, TimeLeft,
                         ::testing::Values(TimeLeftCase{"Start", 1, true, spoken::TIME_AT_START},
                                           TimeLeftCase{"MinutesAndSeconds", 50, true,
                                                        "4 minutes 10 seconds left"},
                                           TimeLeftCase{"WholeMinutes", 60, true, "4 minutes left"},
                                           TimeLeftCase{"OneOfEach", 239, true, "1 minute 1 second left"},
                                           TimeLeftCase{"SecondsOnly", 270, true, "30 seconds left"},
                                           TimeLeftCase{"LastSecond", 299, true, "1 second left"},
                                           TimeLeftCase{"Over", 300, false, spoken::GAME_OVER},
                                           TimeLeftCase{"BeforeTheFirstGame", 1, false, spoken::TIME_AT_START}),
                         ByName());

// Each rate key's change in the game's words; nothing with the game's voice off.
TEST_F(GameTest, ConfirmsEachRateChange)
{
    using speech::RateChange;
    for (RateChange change : {RateChange::Faster, RateChange::Slower, RateChange::Fastest, RateChange::Slowest,
                              RateChange::FollowingScreenReader})
        game.confirmRate(change);
    // The expected texts stand in the order of the loop above, so a swapped pair of messages fails
    // as surely as a wrong one.
    EXPECT_EQ(voice.heard, (Heard{spoken::FASTER, spoken::SLOWER, "Fastest.", "Slowest.", spoken::FOLLOWING}));
    // Emptied so that the last check sees nothing but the call made with speech off.
    voice.heard.clear();
    speaker.speechon = false;
    game.confirmRate(RateChange::Faster);
    EXPECT_TRUE(voice.heard.empty());
}

TEST_F(GameTest, SpeechOffSilencesEverySpokenCommand)
{
    board.shown = "DICTIONARY";
    // The flag is set directly rather than through the toggle, whose farewell would otherwise be
    // recorded and spoil the check for silence.
    speaker.speechon = false;
    game.SpeakLetterClick(1);
    game.SpeakWord1Click();
    game.SpellWord1Click();
    game.TimeLeft1Click();
    EXPECT_TRUE(voice.heard.empty());
    // Switching back on is heard, which also shows that the silence before came from the flag and
    // not from a voice that records nothing.
    game.ToggleSpeech1Click();
    EXPECT_EQ(voice.heard, Heard{spoken::SPEECH_ON});
}

TEST_F(GameTest, ToggleSpeechTwiceIsHeardBothWays)
{
    game.ToggleSpeech1Click();
    EXPECT_FALSE(speaker.speechon);
    game.ToggleSpeech1Click();
    EXPECT_TRUE(speaker.speechon);
    // Both messages get through because each is spoken while speech is on: the farewell before the
    // flag is cleared, the greeting after it is set.
    EXPECT_EQ(voice.heard, (Heard{spoken::SPEECH_OFF, spoken::SPEECH_ON}));
}

TEST_F(GameTest, ToggleSpeechWithAFailingVoiceEndsWithSpeechOn)
{
    // With a failure text set, the recording voice raises VoiceError when asked to speak, which
    // exposes the order of speaking and switching inside the toggle.
    voice.failure = "No voice";
    EXPECT_THROW(game.ToggleSpeech1Click(), speech::VoiceError);
    EXPECT_TRUE(speaker.speechon) << "the switch stays on when the farewell fails";

    // Cleared by hand, because the failed farewell left speech on and the second half needs the
    // path that switches it on.
    speaker.speechon = false;
    EXPECT_THROW(game.ToggleSpeech1Click(), speech::VoiceError);
    EXPECT_TRUE(speaker.speechon) << "the switch is set before the greeting";
}

}  // namespace
}  // namespace testsupport
