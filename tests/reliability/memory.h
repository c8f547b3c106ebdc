// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "childprocess.h"
#include "processmemory.h"

#include <limits>
#include <sstream>
#include <string>

namespace testsupport {

struct Measured {
    std::string result;
    long growthKiB;  // how far the peak resident size rose while the action ran; max when unknown
};

// Runs action (giving a short text) in a forked child, so that its peak is its own.
template <typename Action>
Measured measured(Action&& action)
{
    const std::string out = inChild([&]() -> std::string {
        if (!resetPeakResident()) {
            return "cannot reset the peak";
        }
        const long before = peakResidentKiB();
        std::string result = action();
        return std::to_string(peakResidentKiB() - before) + " " + result;
    });
    std::istringstream in(out);
    long growth = 0;
    if (!(in >> growth) || growth < 0) {
        return {out, std::numeric_limits<long>::max()};
    }
    in.get();
    Measured m{{}, growth};
    std::getline(in, m.result);
    return m;
}

}  // namespace testsupport
