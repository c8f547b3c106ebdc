// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts the player's keys cut off at the screen reader, and when they are handed over again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cuttexts.h"

namespace {

using speech::CutTexts;
using std::chrono::milliseconds;

// At rate 0 "Added: CHIN." and "Invalid: HUMS." take 1047 and 1129 ms, "9" 271 ms.
const std::string CHIN = "Added: CHIN.";
const std::string HUMS = "Invalid: HUMS.";

struct Step {
    enum Kind { Hand, Key, Take, Forget } kind;
    // Milliseconds on a made-up clock: nothing waits, so steps can sit exactly on either side of a
    // deadline.
    int at;
    std::string text;  // Hand: the text handed; Take: the text due, "" for none
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

class CutTextsTable : public testing::TestWithParam<Case> {};

TEST_P(CutTextsTable, HandsOverWhatWasCut)
{
    // A fresh object for each row, so no row inherits texts or keys from another. The rate is
    // never set here, so the times in the table rest on the rate a new object starts with.
    CutTexts cut;
    for (const Step& step : GetParam().steps) {
        const milliseconds now(step.at);
        switch (step.kind) {
        case Step::Hand:
            cut.handed(step.text, now);
            break;
        case Step::Key:
            cut.keyPressed(now);
            break;
        case Step::Forget:
            cut.forget();
            break;
        case Step::Take:
            // An empty optional becomes "", which lets one comparison check both a due text and
            // silence.
            EXPECT_EQ(cut.takeDue(now).value_or(""), step.text) << "at " << step.at << " ms";
            break;
        }
    }
}

// A cut text is due 1500 ms after the last key: a key at 400 gives nothing at 1899 and the texts
// at 1900. Texts queue: CHIN handed at 0 ends at 1047, so HUMS handed at 500 lasts until 1047 +
// 1129 = 2176, and a key at 1500 cuts HUMS alone. A text taken counts as handed over again: taken
// at 1600, CHIN ends at 2647, so a key at 2000 cuts it once more and one at 2700 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutTextsTable,
    testing::Values(
        Case{"burstOfResultsSaidOnceThePlayerStops",
             {{Step::Hand, 0, CHIN},
              {Step::Key, 100, ""},
              {Step::Hand, 300, HUMS},
              {Step::Key, 400, ""},
              {Step::Take, 1899, ""},
              {Step::Take, 1900, CHIN + " " + HUMS}}},
        Case{"textEndedBeforeTheKeyIsNotCut",
             {{Step::Hand, 0, CHIN}, {Step::Key, 1100, ""}, {Step::Take, 5000, ""}}},
        Case{"textQueuedBehindAnotherIsCutWithIt",
             {{Step::Hand, 0, CHIN}, {Step::Hand, 500, HUMS}, {Step::Key, 1500, ""}, {Step::Take, 3000, HUMS}}},
        Case{"eachKeyPutsThePauseOff",
             {{Step::Hand, 0, CHIN},
              {Step::Key, 100, ""},
              {Step::Key, 1000, ""},
              {Step::Take, 2499, ""},
              {Step::Take, 2500, CHIN}}},
        Case{"textCutAgainIsSaidAgain",
             {{Step::Hand, 0, CHIN},
              {Step::Key, 100, ""},
              {Step::Take, 1600, CHIN},
              {Step::Key, 2000, ""},
              {Step::Take, 3499, ""},
              {Step::Take, 3500, CHIN}}},
        Case{"textSaidAgainAndHeardIsDone",
             {{Step::Hand, 0, CHIN},
              {Step::Key, 100, ""},
              {Step::Take, 1600, CHIN},
              {Step::Key, 2700, ""},
              {Step::Take, 5000, ""}}},
        Case{"textHandedTwiceAndCutIsSaidOnce",
             {{Step::Hand, 0, CHIN},
              {Step::Key, 100, ""},
              {Step::Hand, 200, CHIN},
              {Step::Key, 300, ""},
              {Step::Take, 1800, CHIN}}},
        Case{"clockTextsWithoutEndsJoinedAsSentences",
             {{Step::Hand, 0, "9"}, {Step::Hand, 0, "8"}, {Step::Key, 100, ""}, {Step::Take, 1600, "9. 8"}}},
        Case{"noKeyNoRepeat", {{Step::Hand, 0, CHIN}, {Step::Take, 5000, ""}}},
        Case{"forgottenOnceThePlayerRecalls",
             {{Step::Hand, 0, CHIN},
              {Step::Key, 100, ""},
              {Step::Forget, 100, ""},
              {Step::Hand, 100, HUMS},
              {Step::Take, 5000, ""}}}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// The estimate follows the screen reader's rate, as speech-dispatcher's espeak-ng module paces it.
TEST(CutTextsRate, PresentingTimeFollowsTheRate)
{
    EXPECT_EQ(CutTexts::presentingTime(CHIN, 0), milliseconds(1047));
    EXPECT_EQ(CutTexts::presentingTime(CHIN, 100), milliseconds(521));
    EXPECT_EQ(CutTexts::presentingTime(CHIN, -100), milliseconds(2000));
    // A rate above 100 is paced like 100.
    EXPECT_EQ(CutTexts::presentingTime(CHIN, 500), CutTexts::presentingTime(CHIN, 100));
}

// A fast screen reader has said a text by the time a slow one is still saying it.
TEST(CutTextsRate, FastScreenReaderFinishesFirst)
{
    // The key at 800 ms falls between the two ends, 521 ms at rate 100 and 2000 ms at rate -100,
    // so only the slow reader is cut. The take at 2300 is exactly 800 + 1500, the first moment a
    // cut text is due.
    for (const auto& [rate, cut] : {std::pair{100, false}, std::pair{-100, true}}) {
        CutTexts texts;
        texts.setRate(rate);
        texts.handed(CHIN, milliseconds(0));
        texts.keyPressed(milliseconds(800));
        EXPECT_EQ(texts.takeDue(milliseconds(2300)).has_value(), cut) << "rate " << rate;
    }
}

}  // namespace
