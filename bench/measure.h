// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC is one clock for every process on the machine, so a child's timestamp can be
// set against the moment its parent started it.
std::int64_t nowNs();

struct Stats {
    double min = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};
Stats statsOf(std::vector<double> values);

struct Run {
    std::int64_t startNs = 0;  // just before the child was spawned
    std::int64_t wallNs = 0;   // spawn to reaped
    long maxRssKb = 0;         // the child's peak resident size
    int status = 0;            // exit code, or 128 + signal
    std::string out;           // what the child wrote to stdout
};

// Runs argv (argv[0] looked up in PATH) in folder cwd, stdin and stderr on /dev/null, and waits.
Run runProcess(const std::vector<std::string>& argv, const std::string& cwd);

std::string fixed(double value, int decimals);

// The machine's limit for a look-up: open the file, read() it whole through one 64 KiB buffer,
// close it. Gives the bytes read.
std::size_t plainRead(const char* name);

}  // namespace bench
