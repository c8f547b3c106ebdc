// SPDX-License-Identifier: GPL-3.0-or-later
#include "cuttexts.h"

#include <algorithm>

#include "announcer.h"

namespace speech {

namespace {

// speech-dispatcher's espeak-ng module: 170 words a minute at rate 0, 80 at -100, 449 at 100.
constexpr double NORMAL_WPM = 170;
constexpr double SLOWEST_WPM = 80;
constexpr double FASTEST_WPM = 449;
// Counted short, so that the estimate errs long.
constexpr double CHARACTERS_PER_WORD = 5;
// Before a text's first sound: the screen reader's turn and the synthesiser's start.
constexpr CutTexts::Time START{200};

}  // namespace

CutTexts::Time CutTexts::presentingTime(const std::string& text, int rate)
{
    // Beyond the ends of the scale the lines below would run on to speeds outside 80 to 449 words
    // a minute.
    rate = std::clamp(rate, -100, 100);
    // Two straight lines meet at rate 0: -50 gives 170 - 45 = 125 words a minute, 50 gives 170 +
    // 139.5 = 309.5.
    const double wpm = rate < 0 ? NORMAL_WPM + (NORMAL_WPM - SLOWEST_WPM) * rate / 100.0
                                : NORMAL_WPM + (FASTEST_WPM - NORMAL_WPM) * rate / 100.0;
    // Bytes are counted, so a character beyond ASCII counts more than once, which only lengthens
    // the estimate. 17 bytes at rate 0 take 1.2 seconds, 1400 ms with START.
    const double seconds = static_cast<double>(text.size()) / CHARACTERS_PER_WORD / wpm * 60.0;
    return START + Time(static_cast<Time::rep>(seconds * 1000.0 + 0.5));
}

void CutTexts::present(std::vector<std::string> texts, Time now)
{
    // A text waits for the one before it: handed over at 3000 while the last ends at 5000, it
    // begins at 5000.
    const Time begins = presented_.empty() ? now : std::max(now, presented_.back().ends);
    const Time takes = presentingTime(joinedAnnouncement(texts), rate_);
    presented_.push_back({std::move(texts), begins + takes});
}

void CutTexts::handed(const std::string& text, Time now)
{
    std::erase_if(presented_, [now](const Presented& p) { return p.ends <= now; });
    present({text}, now);
}

void CutTexts::keyPressed(Time now)
{
    // Set even when nothing is cut, so each key starts the pause afresh.
    lastKey_ = now;
    for (Presented& p : presented_) {
        if (p.ends <= now)
            continue;
        // A text already waiting keeps its earlier place and is not added twice.
        for (std::string& text : p.texts) {
            if (std::find(cut_.begin(), cut_.end(), text) == cut_.end())
                cut_.push_back(std::move(text));
        }
    }
    presented_.clear();
}

std::optional<CutTexts::Time> CutTexts::dueAt() const
{
    if (cut_.empty() || !lastKey_)
        return std::nullopt;
    return *lastKey_ + PAUSE;
}

std::optional<std::string> CutTexts::takeDue(Time now)
{
    const std::optional<Time> due = dueAt();
    if (!due || now < *due)
        return std::nullopt;
    // The list is emptied before the texts are presented again, so a later call does not return
    // them twice.
    std::vector<std::string> texts = std::move(cut_);
    cut_.clear();
    const std::string joined = joinedAnnouncement(texts);
    std::erase_if(presented_, [now](const Presented& p) { return p.ends <= now; });
    // Kept as separate texts, not as the joined one, so another key cuts them singly and
    // duplicates are still recognised.
    present(std::move(texts), now);
    return joined;
}

}  // namespace speech
