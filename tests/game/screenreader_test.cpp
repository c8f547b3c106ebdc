// SPDX-License-Identifier: GPL-3.0-or-later
// Speech off: the texts the game would have said go to the screen reader instead.
#include "gamefixture.h"

#include "announcer.h"
#include "spokentexts.h"

namespace spoken = testsupport::spoken;

namespace testsupport {
namespace {

class RecordingAnnouncer : public speech::Announcer {
public:
    bool listening() const override { return screenReaderRuns; }
    void announce(const std::string& utf8Text) override { announced.push_back(utf8Text); }
    void recalling() override { ++recalls; }

    bool screenReaderRuns = true;
    Heard announced;
    int recalls = 0;
};

class SpeechOff : public ::testing::Test {
protected:
    SpeechOff()
    {
        board.onListFocus = [this] { game.ListBox2Enter(); };
        writeCandidates("dictionary");
        writeLines(wordfiles::DICTIONARY_FILE, {"tonic", "radio"});
        game.FormActivate();
        voice.heard.clear();
    }

    void submit(const std::string& word) { testsupport::submit(board, game, word); }
    void tickTo(int position) { testsupport::tickTo(board, game, position); }

    GameFolder dir;
    PlainBoard board;
    RecordingVoice voice;
    RecordingAnnouncer reader;
    speech::Speaker speaker{voice, &reader};
    game::Game game{board, speaker, [] { return 12345u; }};
};

// A word about the game goes where the player will get it, whatever the switch: to the screen
// reader while one listens, else in the game's voice; the texts recalled stay the game's own.
TEST_F(SpeechOff, NoticeReachesThePlayerEitherWay)
{
    speaker.speechon = false;
    for (const bool runs : {true, false}) {
        reader.screenReaderRuns = runs;
        voice.heard.clear();
        reader.announced.clear();
        speaker.speakNotice("Speech is off. Ctrl+S turns it on.");
        EXPECT_EQ(reader.announced, runs ? Heard{"Speech is off. Ctrl+S turns it on."} : Heard{}) << runs;
        EXPECT_EQ(voice.heard, runs ? Heard{} : Heard{"Speech is off. Ctrl+S turns it on."}) << runs;
    }
    reader.screenReaderRuns = true;
    reader.announced.clear();
    game.RepeatLast1Click();
    EXPECT_EQ(reader.announced, Heard{"D, I, C, T, I, O, N, A, R, Y"});
    // A text called back tells the screen reader's channel to forget what the typing cut off.
    EXPECT_EQ(reader.recalls, 1);
}

TEST_F(SpeechOff, EveryTextOfAGameReachesTheScreenReaderInOrder)
{
    game.ToggleSpeech1Click();
    EXPECT_EQ(voice.heard, Heard{spoken::SPEECH_OFF});
    EXPECT_EQ(reader.announced, Heard{spoken::SPEECH_OFF});
    voice.heard.clear();
    reader.announced.clear();

    submit("tonic");
    submit("ordy");
    submit("to");  // dropped without a word
    game.SpeakLetterClick(3);
    game.SpeakWord1Click();
    game.SpellWord1Click();
    tickTo(60);
    tickTo(295);
    EXPECT_EQ(reader.announced,
              (Heard{"Added: TONIC.", "Invalid: ORDY.", "C", "DICTIONARY.", "D, I, C, T, I, O, N, A, R, Y",
                     spoken::FOUR_MINUTES, spoken::THREE_MINUTES, spoken::TWO_MINUTES, spoken::ONE_MINUTE,
                     spoken::THIRTY_SECONDS, "9", "8", "7", "6", "5"}));
    reader.announced.clear();
    tickTo(300);
    EXPECT_EQ(reader.announced,
              (Heard{"4", "3", "2", "1", "0", spoken::GAME_OVER, "You found 1 valid words and 1 invalid words.",
                     "There were 2 words to find."}));
    EXPECT_EQ(voice.heard, Heard{});
}

TEST_F(SpeechOff, ReviewAnnouncesItsTextsButNotTheEntriesTheReaderReadsItself)
{
    submit("ordy");
    game.ToggleSpeech1Click();
    voice.heard.clear();
    reader.announced.clear();

    game.ReviewInvalids1Click();
    board.selected = 0;
    game.ListBox2KeyUp();
    game.AddInvalid1Click();
    EXPECT_EQ(reader.announced, (Heard{spoken::REVIEW, "Added:  ORDY"}));
    // Silencing still reaches the voice, and only the voice.
    EXPECT_EQ(voice.heard, (Heard{PURGE, PURGE}));
    EXPECT_EQ(game.lastitem, "ORDY");
}

// The screen reader speaks at its own rate: a rate key's confirmation is not handed to it.
TEST_F(SpeechOff, ARateChangeIsNotAnnounced)
{
    game.ToggleSpeech1Click();
    voice.heard.clear();
    reader.announced.clear();
    game.confirmRate(speech::RateChange::Faster);
    EXPECT_EQ(reader.announced, Heard{});
    EXPECT_EQ(voice.heard, Heard{});
}

// The Start spelling is heard with speech off, after "The word is:": through the screen reader
// that took that text, as one text of every letter, or through the game's voice, letter by letter,
// when none listens. The switch's own two texts go to the game's voice while it speaks, and to the
// screen reader whenever one listens.
TEST_F(SpeechOff, TheStartSpellingFollowsTheWordAndTheSwitchReachesBoth)
{
    game.ToggleSpeech1Click();
    game.Button1Click();
    EXPECT_EQ(reader.announced, (Heard{spoken::SPEECH_OFF, spoken::wordIs("DICTIONARY"),
                                       "DICTIONARY: is spelled:", "D, I, C, T, I, O, N, A, R, Y"}));
    EXPECT_EQ(voice.heard, (Heard{spoken::SPEECH_OFF}));

    reader.announced.clear();
    voice.heard.clear();
    reader.screenReaderRuns = false;
    game.Button1Click();
    EXPECT_EQ(voice.heard, (Heard{"D", "I", "C", "T", "I", "O", "N", "A", "R", "Y"}));
    EXPECT_EQ(reader.announced, Heard{});

    reader.screenReaderRuns = true;
    voice.heard.clear();
    game.ToggleSpeech1Click();
    EXPECT_EQ(voice.heard, Heard{spoken::SPEECH_ON});
    EXPECT_EQ(reader.announced, Heard{spoken::SPEECH_ON});
    game.Button1Click();
    EXPECT_EQ(voice.heard, (Heard{spoken::SPEECH_ON, spoken::wordIs("DICTIONARY"), "DICTIONARY: is spelled:", "D",
                                  "I", "C", "T", "I", "O", "N", "A", "R", "Y"}));
    EXPECT_EQ(reader.announced, Heard{spoken::SPEECH_ON});
}

// Orca drops an announcement while an identical one waits behind it, so a spelling sent letter by
// letter lost its doubled letters; sent whole it keeps them.
TEST_F(SpeechOff, ADoubledLetterIsKeptInTheSpelling)
{
    board.shown = "CHUMMINESS";
    game.ToggleSpeech1Click();
    reader.announced.clear();
    game.SpellWord1Click();
    EXPECT_EQ(reader.announced, Heard{"C, H, U, M, M, I, N, E, S, S"});
    EXPECT_EQ(voice.heard, Heard{spoken::SPEECH_OFF});
}

TEST_F(SpeechOff, TheTimeLeftGoesToTheScreenReader)
{
    game.ToggleSpeech1Click();
    voice.heard.clear();
    tickTo(50);
    reader.announced.clear();
    game.TimeLeft1Click();
    EXPECT_EQ(reader.announced, Heard{"4 minutes 10 seconds left"});
    tickTo(300);
    reader.announced.clear();
    game.TimeLeft1Click();
    EXPECT_EQ(reader.announced, Heard{spoken::GAME_OVER});
    EXPECT_EQ(voice.heard, Heard{});
}

TEST_F(SpeechOff, NothingIsAnnouncedWhileSpeechIsOnOrNoScreenReaderListens)
{
    submit("tonic");
    game.SpeakWord1Click();
    EXPECT_EQ(voice.heard, (Heard{"Added: TONIC.", "DICTIONARY."}));
    EXPECT_EQ(reader.announced, Heard{});

    reader.screenReaderRuns = false;
    game.ToggleSpeech1Click();
    voice.heard.clear();
    submit("radio");
    game.SpeakWord1Click();
    EXPECT_EQ(voice.heard, Heard{});
    EXPECT_EQ(reader.announced, Heard{});
}

TEST_F(SpeechOff, AnEmptyTextIsAnnouncedAsTheVoiceWouldSayIt)
{
    game.ToggleSpeech1Click();
    reader.announced.clear();
    speaker.speak("");
    speaker.speak("caf\xe9");
    EXPECT_EQ(reader.announced, (Heard{"Null", "caf\xc3\xa9"}));
}

// The valid list's entries are spoken as the arrows select them, each once, only with the game's
// voice on and no screen reader, which reads them itself.
TEST_F(SpeechOff, TheValidListSpeaksOnlyWhereNoScreenReaderReadsIt)
{
    submit("tonic");
    submit("radio");
    voice.heard.clear();
    board.selectedValidRow = 0;
    game.ListBox1KeyUp();
    EXPECT_EQ(voice.heard, Heard{});
    reader.screenReaderRuns = false;
    game.ListBox1KeyUp();
    game.ListBox1KeyUp();
    board.selectedValidRow = 1;
    game.ListBox1KeyUp();
    EXPECT_EQ(voice.heard, (Heard{PURGE, "TONIC", PURGE, "RADIO"}));
    game.ToggleSpeech1Click();
    voice.heard.clear();
    board.selectedValidRow = 0;
    game.ListBox1KeyUp();
    EXPECT_EQ(voice.heard, Heard{PURGE});
    EXPECT_EQ(reader.announced, Heard{});
}

// With speech off a text is heard again through the screen reader, whole; the voice is not touched.
TEST_F(SpeechOff, ATextMissedIsAnnouncedAgain)
{
    game.ToggleSpeech1Click();
    game.Button1Click();
    submit("tonic");
    submit("ordy");
    voice.heard.clear();
    reader.announced.clear();
    game.RepeatLast1Click();
    game.PreviousText1Click();
    game.PreviousText1Click();
    game.PreviousText1Click();
    game.NextText1Click();
    game.GameStatus1Click();
    EXPECT_EQ(reader.announced,
              (Heard{"Invalid: ORDY.", "Added: TONIC.", "D, I, C, T, I, O, N, A, R, Y",
                     "DICTIONARY: is spelled:", "D, I, C, T, I, O, N, A, R, Y",
                     "You found 1 of 2 valid words and 1 invalid words. 4 minutes 59 seconds left"}));
    EXPECT_EQ(voice.heard, Heard{});
}

// One command's texts as one announcement: each ends before the next begins, and an end of its
// own is kept.
TEST(JoinedAnnouncement, EachTextEndsBeforeTheNext)
{
    struct Case {
        std::vector<std::string> texts;
        std::string joined;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{"Added: TONIC."}, "Added: TONIC."},
        {{spoken::wordIs("DICTIONARY"), "DICTIONARY: is spelled:", "D, I, C, T, I, O, N, A, R, Y"},
         "The word is: DICTIONARY. DICTIONARY: is spelled: D, I, C, T, I, O, N, A, R, Y"},
        {{"9", "8"}, "9. 8"},
        {{spoken::ONE_MINUTE, "Invalid: ORDY."}, "One Minute Remaining. Invalid: ORDY."},
        {{"Invalid: ORDY!", "x"}, "Invalid: ORDY! x"},
        // An accented letter ends a word as any letter does (UTF-8 of Windows-1252 bytes).
        {{"A, B, \xc3\x89", "F2"}, "A, B, \xc3\x89. F2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech::joinedAnnouncement(c.texts), c.joined) << ::testing::PrintToString(c.texts);
}

}  // namespace
}  // namespace testsupport
