#pragma once

#include "support.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace reliability {

// The process's peak resident size in KiB (VmHWM).
inline long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Sets the peak back to the present resident size.
inline bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

struct Measured {
    std::string result;
    long growthKiB;  // how far the peak resident size rose while the action ran; max when unknown
};

// Runs action (giving a short text) in a forked child, so that its peak is its own.
template <typename Action>
Measured measured(Action&& action)
{
    const std::string out = wordfiles::test::inChild([&]() -> std::string {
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

}  // namespace reliability
