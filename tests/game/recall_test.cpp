// SPDX-License-Identifier: GPL-3.0-or-later
// The texts heard lately, heard again, and the game's status on demand.
#include "gamefixture.h"
#include "spokentexts.h"

#include <functional>

namespace spoken = testsupport::spoken;

namespace testsupport {
namespace {

class Recall : public GameTest {
protected:
    Recall()
    {
        writeCandidates("dictionary");
        writeLines(wordfiles::DICTIONARY_FILE, {"tonic", "radio"});
    }

    void submit(const std::string& word) { testsupport::submit(board, game, word); }
    void tickTo(int position) { testsupport::tickTo(board, game, position); }

    // What one recall key made the voice do: a purge, then the text as it was first heard.
    static Heard again(Heard said)
    {
        said.insert(said.begin(), PURGE);
        return said;
    }
};

using Press = std::function<void(game::Game&)>;
const Press previous = [](game::Game& g) { g.PreviousText1Click(); };
const Press next = [](game::Game& g) { g.NextText1Click(); };
const Press last = [](game::Game& g) { g.RepeatLast1Click(); };

struct Step {
    const char* key;
    Press press;
    Heard heard;
};

// Results typed ahead and the clock's texts are all there, each as it was said; the walk stops at
// either end, and the spelling is one step.
TEST_F(Recall, WalksBackAndForthThroughEveryTextOfTheGame)
{
    game.FormActivate();
    submit("tonic");
    submit("ordy");
    submit("radio");
    tickTo(60);
    voice.heard.clear();
    const std::vector<Step> walk{
        {"Ctrl+P", previous, {spoken::FOUR_MINUTES}},
        {"Ctrl+P", previous, {"Added: RADIO."}},
        {"Ctrl+P", previous, {"Invalid: ORDY."}},
        {"Ctrl+N", next, {"Added: RADIO."}},
        {"F12", last, {spoken::FOUR_MINUTES}},
        {"Ctrl+N", next, {spoken::FOUR_MINUTES}},
        {"Ctrl+P", previous, {"Added: RADIO."}},
        {"Ctrl+P", previous, {"Invalid: ORDY."}},
        {"Ctrl+P", previous, {"Added: TONIC."}},
        {"Ctrl+P", previous, spelled("DICTIONARY", ".")},
        {"Ctrl+P", previous, {"DICTIONARY: is spelled:"}},
        {"Ctrl+P", previous, {spoken::wordIs("DICTIONARY")}},
        {"Ctrl+P", previous, {spoken::wordIs("DICTIONARY")}},
        {"Ctrl+N", next, {"DICTIONARY: is spelled:"}},
    };
    for (std::size_t i = 0; i < walk.size(); ++i) {
        walk[i].press(game);
        EXPECT_EQ(voice.heard, again(walk[i].heard)) << "step " << i << ", " << walk[i].key;
        voice.heard.clear();
    }
}

// The messages hold every text of the game whole and in order, whether or not anything said it
// (the voice off and no screen reader: a player on braille reads them there), the word on the
// switch too; recalled texts are not added, a new game starts them afresh.
TEST_F(Recall, MessagesHoldEveryTextWholeSaidOrNot)
{
    std::vector<std::string> told;
    int cleared = 0;
    speaker.messages().watch([&told](const std::string& text) { told.push_back(text); },
                             [&cleared] { ++cleared; });
    speaker.speechon = false;
    game.FormActivate();
    submit("tonic");
    submit("ordy");
    tickTo(60);
    game.RepeatLast1Click();
    game.PreviousText1Click();
    game.ToggleSpeech1Click();
    EXPECT_EQ(voice.heard, Heard{"Speech On."});
    const std::vector<std::string> all{"The word is: DICTIONARY.",
                                       "DICTIONARY: is spelled:",
                                       "D, I, C, T, I, O, N, A, R, Y",
                                       "Added: TONIC.",
                                       "Invalid: ORDY.",
                                       "Four Minutes Remaining",
                                       "Speech On."};
    EXPECT_EQ(speaker.messages().texts(), all);
    EXPECT_EQ(told, all);
    speaker.messages().clear();
    EXPECT_TRUE(speaker.messages().texts().empty());
    EXPECT_EQ(cleared, 1);
    game.Button1Click();
    EXPECT_EQ(speaker.messages().texts().front(), "The word is: DICTIONARY.");
}

TEST_F(Recall, ANewTextStartsTheWalkAgainAndRecallsAreNotKept)
{
    game.FormActivate();
    submit("tonic");
    const std::size_t kept = speaker.history().texts().size();
    game.PreviousText1Click();
    game.PreviousText1Click();
    game.RepeatLast1Click();
    EXPECT_EQ(speaker.history().texts().size(), kept);
    submit("ordy");
    voice.heard.clear();
    game.PreviousText1Click();
    game.PreviousText1Click();
    EXPECT_EQ(voice.heard, (Heard{PURGE, "Invalid: ORDY.", PURGE, "Added: TONIC."}));
}

TEST_F(Recall, KeepsTheLastFiftyTexts)
{
    std::vector<std::string> said;
    for (int position = 1; position <= 60; ++position) {
        board.position = position;
        game.TimeLeft1Click();
        said.push_back(voice.heard.back());
    }
    voice.heard.clear();
    for (int i = 0; i < 60; ++i)
        game.PreviousText1Click();
    // The fifty newest, newest first, then the oldest of them again at each further press.
    const std::size_t oldest = said.size() - speech::History::SIZE;
    Heard expected;
    for (std::size_t i = said.size(); i-- > oldest;)
        expected.insert(expected.end(), {PURGE, said[i]});
    for (std::size_t i = 0; i < oldest; ++i)
        expected.insert(expected.end(), {PURGE, said[oldest]});
    EXPECT_EQ(voice.heard, expected);
}

TEST_F(Recall, NothingToHearBeforeTheFirstTextOrWithSpeechOffAndNoScreenReader)
{
    for (const Press& press : {previous, next, last})
        press(game);
    EXPECT_EQ(voice.heard, Heard{});
    game.SpeakWord1Click();
    game.ToggleSpeech1Click();
    voice.heard.clear();
    for (const Press& press : {previous, next, last})
        press(game);
    EXPECT_EQ(voice.heard, Heard{});
}

struct StatusCase {
    const char* name;
    friend void PrintTo(const StatusCase& row, std::ostream* out) { *out << row.name; }
    int position;
    bool running;
    const char* valid;
    const char* invalid;
    std::string heard;
};

class GameStatus : public GameTest, public ::testing::WithParamInterface<StatusCase> {};

// The summary's words and the time left's, each as the game says it elsewhere.
TEST_P(GameStatus, TellsTheCountsAndTheTimeLeft)
{
    board.position = GetParam().position;
    board.running = GetParam().running;
    board.validCount = GetParam().valid;
    board.invalidCount = GetParam().invalid;
    game.GameStatus1Click();
    EXPECT_EQ(voice.heard, Heard{GetParam().heard});
    EXPECT_EQ(speaker.history().texts().back().read, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Status, GameStatus,
    ::testing::Values(StatusCase{"Start", 1, true, "0", "0",
                                 "You found 0 valid words and 0 invalid words. 4 minutes 59 seconds left"},
                      StatusCase{"During", 50, true, "2", "1",
                                 "You found 2 valid words and 1 invalid words. 4 minutes 10 seconds left"},
                      StatusCase{"LastSecond", 299, true, "7", "3",
                                 "You found 7 valid words and 3 invalid words. 1 second left"},
                      StatusCase{"AfterTheEnd", 300, false, "13", "5",
                                 "You found 13 valid words and 5 invalid words."}),
    ByName());

TEST_F(Recall, TheStatusAfterTheEndIsTheSummaryAgain)
{
    game.FormActivate();
    submit("tonic");
    submit("ordy");
    tickTo(300);
    voice.heard.clear();
    game.GameStatus1Click();
    EXPECT_EQ(voice.heard, Heard{"You found 1 of 2 valid words and 1 invalid words."});
}

}  // namespace
}  // namespace testsupport
