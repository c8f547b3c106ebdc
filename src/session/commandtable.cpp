// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandtable.h"

#include "game.h"

namespace session {

namespace {

std::vector<Command> makeTable()
{
    // Add2 is Add: the designer names Add1 and Word1 are the menus'.
    std::vector<Command> table{
        {"Add2", "Add", Menu::Controls, Action::Add},
        {"ToggleSpeech1", "Toggle Speech", Menu::Controls, Action::ToggleSpeech},
        {"ReviewInvalids1", "Review Invalids", Menu::Controls, Action::ReviewInvalids},
        {"AddInvalid1", "Add Invalid", Menu::Controls, Action::AddInvalid},
        {"StartGame1", "Start Game", Menu::Controls, Action::StartGame},
        {"QuitGame1", "Quit Game", Menu::Controls, Action::QuitGame},
        {"SpellWord1", "Spell Word", Menu::Word, Action::SpellWord},
        {"SpeakWord1", "Speak Word", Menu::Word, Action::SpeakWord},
    };
    for (int n = 1; n <= game::POOL_SIZE; ++n)
        // SpeakLetter11 .. SpeakLetter101
        table.push_back({"SpeakLetter" + std::to_string(n) + "1", "Speak Letter " + std::to_string(n), Menu::Word,
                         Action::SpeakLetter, n});
    table.insert(table.end(),
                 {
                     {"SpeakFaster1", "Speak Faster", Menu::Controls, Action::SpeakFaster},
                     {"SpeakSlower1", "Speak Slower", Menu::Controls, Action::SpeakSlower},
                     {"FollowScreenReader1", "Follow Screen Reader", Menu::Controls, Action::FollowScreenReader},
                     {"TimeLeft1", "Time Left", Menu::Controls, Action::TimeLeft},
                     {"ValidWords1", "Valid Words", Menu::Controls, Action::ValidWords},
                     {"GameStatus1", "Game Status", Menu::Controls, Action::GameStatus},
                     {"RepeatLast1", "Repeat Last", Menu::Controls, Action::RepeatLast},
                     {"PreviousText1", "Previous Text", Menu::Controls, Action::PreviousText},
                     {"NextText1", "Next Text", Menu::Controls, Action::NextText},
                     {"MissedWords1", "Missed Words", Menu::Controls, Action::MissedWords},
                     {"GameLength1", "Game Length", Menu::Controls, Action::GameLength},
                 });
    return table;
}

}  // namespace

const std::vector<Command>& commandTable()
{
    static const std::vector<Command> table = makeTable();
    return table;
}

}  // namespace session
