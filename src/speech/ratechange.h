// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace speech {

// What a rate key did to the game's voice; the game says which (game::rateText).
enum class RateChange { Faster, Slower, Fastest, Slowest, FollowingScreenReader };

}  // namespace speech
