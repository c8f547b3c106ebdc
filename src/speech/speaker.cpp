// SPDX-License-Identifier: GPL-3.0-or-later
#include "speaker.h"

#include "wintext.h"

namespace speech {

namespace {
// Routes each text to the game's voice, the screen reader or neither, by the speech switch and
// whether a reader listens. Most texts pass through say, which picks one channel and then records
// the text in the history that recall walks. The messages are kept separately and also take texts
// that nothing says. Texts stay in Windows-1252 until announce or queueDirect converts them to
// UTF-8.
const std::string NULL_TEXT = "Null";
}  // namespace

bool Speaker::toScreenReader() const
{
    return !speechon && screenReaderRuns();
}

void Speaker::speak(const std::string& text, WhenOff whenOff)
{
    const std::string& said = text.empty() ? NULL_TEXT : text;
    // Added before the switch is looked at, so a dropped text is still listed.
    messages_.add(said);
    if (speechon || (whenOff == WhenOff::ScreenReader && toScreenReader()))
        say({{said}, said}, false);
}

void Speaker::speakAlways(const std::string& text)
{
    messages_.add(text);
    say({{text}, text}, true);
}

void Speaker::spell(const std::string& word, const std::string& after, Spelling how)
{
    if (word.empty())
        return;
    Said said;
    for (const char c : word) {
        // "cat" with "." after it is voiced as "c.", "a.", "t." but read as "c, a, t".
        said.voiced.push_back(std::string(1, c) + after);
        if (!said.read.empty())
            said.read += ", ";
        said.read += c;
    }
    messages_.add(said.read);
    if (how == Spelling::Always || speechon || toScreenReader())
        say(said, how == Spelling::Always);
}

void Speaker::speakSwitch(const std::string& text)
{
    if (speechon)
        queueDirect(text);
    // Not an alternative to the voice: with speech on and a reader listening, both get the text.
    if (screenReaderRuns())
        announce(text);
    history_.add({{text}, text});
    messages_.add(text);
}

// Queued or announced before it is kept, so that a text the voice refused is not heard again.
void Speaker::say(const Said& said, bool always)
{
    // Comes first, so an always-heard text still goes to a listening reader while speech is off.
    if (toScreenReader()) {
        announce(said.read);
    } else if (speechon || always) {
        for (const std::string& part : said.voiced)
            queueDirect(part);
    }
    history_.add(said);
}

void Speaker::speakNotice(const std::string& text)
{
    if (screenReaderRuns())
        announce(text);
    else
        queueDirect(text);
    messages_.add(text);
}

void Speaker::recall(Recall which)
{
    // Returns before stepping, so the place in the history does not move when nothing would be
    // heard.
    if (!speechon && !toScreenReader())
        return;
    const Said* said = history_.step(which);
    if (said == nullptr)
        return;
    if (toScreenReader()) {
        screenReader_->recalling();
        announce(said->read);
        return;
    }
    quietnow();
    for (const std::string& part : said->voiced)
        queueDirect(part);
}

void Speaker::quietnow() noexcept
{
    try {
        voice_.purge();
    } catch (...) {
        // Silencing is best effort: a voice that cannot be reached is silent already.
    }
}

void Speaker::announce(const std::string& text)
{
    // The pointer may be null; callers must first have found a reader listening through
    // screenReaderRuns or toScreenReader.
    screenReader_->announce(wintext::toUtf8(text));
}

void Speaker::queueDirect(const std::string& text)
{
    voice_.queue(wintext::toUtf8(text));
}

}  // namespace speech
