// SPDX-License-Identifier: GPL-3.0-or-later
#include "playervoice.h"

#include <algorithm>

#include "orcavoice.h"
#include "ownrate.h"

namespace voiceprefs {

namespace {

// Combines the screen reader's voice settings with the player's own rate and hands both to the
// voice. The two are held apart, so dropping the own rate brings back the screen reader's without
// reading its files again. Each rate key ends in keep, which updates the member, the voice and the
// file.
constexpr int SLOWEST = -100;
constexpr int FASTEST = 100;

}  // namespace

PlayerVoice::PlayerVoice(speech::Voice& voice, Places places) : voice_(voice), places_(std::move(places))
{
    reload();
}

void PlayerVoice::reload()
{
    // Neither reader raises for a file: what it cannot read or make sense of is no setting.
    screenReader_ = readOrcaVoice(places_.orcaFolder, places_.appName);
    ownRate_ = readOwnRate(places_.ownFile);
    voice_.setProsody(screenReader_, ownRate_);
}

speech::RateChange PlayerVoice::faster()
{
    return step(STEP);
}

speech::RateChange PlayerVoice::slower()
{
    return step(-STEP);
}

speech::RateChange PlayerVoice::followScreenReader()
{
    keep(std::nullopt);
    return speech::RateChange::FollowingScreenReader;
}

speech::RateChange PlayerVoice::step(int by)
{
    // With no own rate the step starts from the rate the voice reports, or from 0 if it reports
    // none.
    const int from = ownRate_ ? *ownRate_ : voice_.rate().value_or(0);
    const int to = std::clamp(from + by, SLOWEST, FASTEST);
    keep(to);
    using speech::RateChange;
    // Tested on the clamped rate: 95 and a step of 10 give 100, reported as Fastest.
    if (to == FASTEST)
        return RateChange::Fastest;
    if (to == SLOWEST)
        return RateChange::Slowest;
    return by > 0 ? RateChange::Faster : RateChange::Slower;
}

void PlayerVoice::keep(std::optional<int> rate)
{
    ownRate_ = rate;
    voice_.setProsody(screenReader_, ownRate_);
    // Written last, so the new rate is already in use if the file cannot be saved.
    writeOwnRate(places_.ownFile, ownRate_);
}

}  // namespace voiceprefs
