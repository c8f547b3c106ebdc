// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <string>

// The process's own memory figures from /proc/self.
namespace testsupport {

// A "Vm...:" field of /proc/self/status in KiB, or -1 when it is not there.
inline long statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    const std::string key = field + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

inline long residentKiB()
{
    return statusKiB("VmRSS");
}
inline long peakResidentKiB()
{
    return statusKiB("VmHWM");
}

// Sets the peak back to the present resident size.
inline bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

}  // namespace testsupport
