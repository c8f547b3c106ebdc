// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandtable.h"

#include "game.h"
#include "gamesession.h"

namespace session {

namespace {

// A command that runs one of the game's handlers.
template <void (game::Game::*handler)()>
void onGame(GameSession& session)
{
    (session.game().*handler)();
}

// Builds the table in three steps, since the order of the vector is the order of the menus: the
// first commands, one for each letter position, then the rest. An onGame entry calls the game's
// handler directly. A lambda is used where the session or the window has to take part:
// toggleSpeech and changeLength also save the setting, and startGame reloads the voice settings
// and clears the messages first. Binding those three to the game's own handlers would still work
// during play but lose these extra steps.
std::vector<Command> makeTable()
{
    using game::Game;
    // Add2 is Add: the designer names Add1 and Word1 are the menus'.
    std::vector<Command> table{
        {"Add2", "Add", Menu::Controls, {ctrl(characterKey('A'))}, onGame<&Game::Button3Click>},
        {"ToggleSpeech1",
         "Toggle Speech",
         Menu::Controls,
         {ctrl(characterKey('S'))},
         [](GameSession& s) { s.toggleSpeech(); }},
        {"ReviewInvalids1",
         "Review Invalids",
         Menu::Controls,
         {ctrl(characterKey('R'))},
         onGame<&Game::ReviewInvalids1Click>},
        {"AddInvalid1", "Add Invalid", Menu::Controls, {ctrl(characterKey('I'))}, onGame<&Game::AddInvalid1Click>},
        {"StartGame1", "Start Game", Menu::Controls, {ctrl(Key::F1)}, [](GameSession& s) { s.startGame(); }},
        {"QuitGame1",
         "Quit Game",
         Menu::Controls,
         {ctrl(characterKey('Q'))},
         [](GameSession& s) { s.window().quitGame(); }},
        {"SpellWord1", "Spell Word", Menu::Word, {ctrl(characterKey('X'))}, onGame<&Game::SpellWord1Click>},
        {"SpeakWord1", "Speak Word", Menu::Word, {ctrl(characterKey('W'))}, onGame<&Game::SpeakWord1Click>},
    };
    // Positions count from 1, as SpeakLetterClick expects, and it stays silent for one past the
    // end of the word. For n = 3 the entry is SpeakLetter31, captioned "Speak Letter 3". The
    // lambda holds n by value because it runs long after the loop variable is gone.
    for (int n = 1; n <= game::POOL_SIZE; ++n)
        // SpeakLetter11 .. SpeakLetter101
        table.push_back({"SpeakLetter" + std::to_string(n) + "1",
                         "Speak Letter " + std::to_string(n),
                         Menu::Word,
                         {{functionKey(n)}},
                         [n](GameSession& s) { s.game().SpeakLetterClick(n); }});
    // Added after the loop so that these follow the letter commands. The three rate entries differ
    // only in the PlayerVoice member they pass to changeRate, which calls it and has the game
    // speak the outcome. A command with several chords runs the same action for each of them.
    table.insert(
        table.end(),
        {
            // Plus is Shift+= on some keyboards and a key of its own on others; the number pad
            // has its own plus, minus and 0.
            {"SpeakFaster1",
             "Speak Faster",
             Menu::Controls,
             {ctrl(Key::Plus), ctrl(Key::Equal), {Key::Equal, true, true}, ctrl(Key::KeypadPlus)},
             [](GameSession& s) { s.changeRate(&voiceprefs::PlayerVoice::faster); }},
            {"SpeakSlower1",
             "Speak Slower",
             Menu::Controls,
             {ctrl(Key::Minus), ctrl(Key::KeypadMinus)},
             [](GameSession& s) { s.changeRate(&voiceprefs::PlayerVoice::slower); }},
            {"FollowScreenReader1",
             "Follow Screen Reader",
             Menu::Controls,
             {ctrl(characterKey('0')), ctrl(Key::Keypad0)},
             [](GameSession& s) { s.changeRate(&voiceprefs::PlayerVoice::followScreenReader); }},
            {"TimeLeft1", "Time Left", Menu::Controls, {ctrl(characterKey('T'))}, onGame<&Game::TimeLeft1Click>},
            {"ValidWords1",
             "Valid Words",
             Menu::Controls,
             {ctrl(characterKey('L'))},
             [](GameSession& s) { s.window().focusValidList(); }},
            {"GameStatus1",
             "Game Status",
             Menu::Controls,
             {ctrl(characterKey('G'))},
             onGame<&Game::GameStatus1Click>},
            {"RepeatLast1", "Repeat Last", Menu::Controls, {{Key::F12}}, onGame<&Game::RepeatLast1Click>},
            {"PreviousText1",
             "Previous Text",
             Menu::Controls,
             {ctrl(characterKey('P'))},
             onGame<&Game::PreviousText1Click>},
            {"NextText1", "Next Text", Menu::Controls, {ctrl(characterKey('N'))}, onGame<&Game::NextText1Click>},
            {"MissedWords1",
             "Missed Words",
             Menu::Controls,
             {ctrl(characterKey('M'))},
             onGame<&Game::MissedWords1Click>},
            {"GameLength1",
             "Game Length",
             Menu::Controls,
             {ctrl(characterKey('O'))},
             [](GameSession& s) { s.changeLength(); }},
            {"Messages1",
             "Messages",
             Menu::Controls,
             {ctrl(characterKey('H'))},
             [](GameSession& s) { s.window().focusMessages(); }},
        });
    return table;
}

}  // namespace

// The table is const and lives until the program ends, so callers may keep references to its
// commands instead of copying them.
const std::vector<Command>& commandTable()
{
    // Built on the first call and shared by later ones; the language makes this first build happen
    // once even with several threads. If makeTable throws, nothing is kept and the next call tries
    // again.
    static const std::vector<Command> table = makeTable();
    return table;
}

}  // namespace session
