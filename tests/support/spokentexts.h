// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's spoken texts that more than one test suite hears, written once, exactly.
#include <string>

#include "recordingvoice.h"

namespace testsupport::spoken {

// The clock's warnings, in the order they come.
inline constexpr const char* FOUR_MINUTES = "Four Minutes Remaining";
inline constexpr const char* THREE_MINUTES = "Three Minutes Remaining";
inline constexpr const char* TWO_MINUTES = "Two Minutes Remaining";
inline constexpr const char* ONE_MINUTE = "One Minute Remaining";
inline constexpr const char* THIRTY_SECONDS = "Thirty Seconds Remaining";

// Time Left at the first position, and once the game is over.
inline constexpr const char* TIME_AT_START = "4 minutes 59 seconds left";
inline constexpr const char* GAME_OVER = "The game is over.";

inline constexpr const char* SPEECH_OFF = "Speech Off.";
inline constexpr const char* SPEECH_ON = "Speech On.";

// What Review Invalids says; the status line's longer form is the review tests' own.
inline constexpr const char* REVIEW =
    "Review mode has been entered. To add a word to the dictionary, select it from the list and press "
    "Control and I.";

inline constexpr const char* FASTER = "Faster.";
inline constexpr const char* SLOWER = "Slower.";
inline constexpr const char* FOLLOWING = "Following the screen reader.";

// The first line of a new game's announcement.
inline std::string wordIs(const std::string& word)
{
    return "The word is: " + word + ".";
}

// A new game's announcement: the word, then its letters, each followed by after ("." at the
// first activation, "" at Start).
inline Heard announced(const std::string& word, const std::string& after)
{
    Heard texts{wordIs(word), word + ": is spelled:"};
    const Heard letters = spelled(word, after);
    texts.insert(texts.end(), letters.begin(), letters.end());
    return texts;
}

}  // namespace testsupport::spoken
