// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and peak memory of the game's window against a bare Qt window, each a whole process
// under the platform the environment names (bench/run: offscreen).
//   bench_startup GAME_FOLDER BENCH_WINDOW BENCH_BARE
// GAME_FOLDER is the one bench_submit made: its words.txt gives the words a game adds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "measure.h"

namespace {

// An odd number, so the median is a time that was really measured. The warm-up round comes on top.
constexpr int RUNS = 21;
constexpr std::size_t GAME_WORDS = 40;

// Process start to the moment on the child's line (0 the first), in ms.
double toMoment(const bench::Run& run, const char* what, int line = 0)
{
    // A child that failed or printed nothing has no moment to give, so the benchmark stops here.
    if (run.status != 0 || run.out.empty()) {
        throw std::runtime_error(std::string(what) + " failed with status " + std::to_string(run.status));
    }
    std::size_t at = 0;
    for (int i = 0; i < line; ++i) {
        at = run.out.find('\n', at);
        if (at == std::string::npos) {
            throw std::runtime_error(std::string(what) + " printed too few moments");
        }
        ++at;
    }
    // stoll stops at the newline, so later lines don't matter. Both moments come from the same
    // machine-wide clock, which makes the difference valid: 5,000,000 ns later is 5 ms.
    return static_cast<double>(std::stoll(run.out.substr(at)) - run.startNs) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_startup GAME_FOLDER BENCH_WINDOW BENCH_BARE\n");
        return 2;
    }
    try {
        const std::string folder = argv[1];
        // The children run with GAME_FOLDER as their current folder, where a relative program path
        // would no longer lead to the program.
        const std::string windowProgram = std::filesystem::absolute(argv[2]).string();
        const std::string bareProgram = std::filesystem::absolute(argv[3]).string();
        std::vector<std::string> gameArgs = {windowProgram, "game"};
        std::ifstream words(folder + "/words.txt");
        // The first two entries are the program and its mode, hence the + 2: at most 42 entries,
        // 40 of them words. A missing or short words.txt just gives fewer, and the report prints
        // the real number.
        for (std::string word; gameArgs.size() < GAME_WORDS + 2 && std::getline(words, word);) {
            gameArgs.push_back(word);
        }
        std::vector<double> game, shown, bare, text;
        std::vector<double> gameRss, bareRss, textRss;
        for (int round = -1; round < RUNS; ++round) {  // round -1 warms the caches
            // All four programs run in every round, so a slow spell of the machine falls on each
            // of them and not on one side of the ratios.
            const bench::Run g = bench::runProcess({windowProgram, "start"}, folder);
            const bench::Run b = bench::runProcess({bareProgram}, folder);
            const bench::Run whole = bench::runProcess(gameArgs, folder);
            const bench::Run t = bench::runProcess({bareProgram, "text"}, folder);
            const double tMs = toMoment(t, "bench_bare text");
            const double shownMs = toMoment(g, "bench_window start");
            // Both moments come from one run: the first line is the window's activation, the
            // second the first announcement.
            const double gMs = toMoment(g, "bench_window start", 1);
            const double bMs = toMoment(b, "bench_bare");
            // The moment is not used, but the call checks that the run succeeded and printed one
            // before its memory figure is kept.
            toMoment(whole, "bench_window game");
            if (round < 0) {
                continue;
            }
            game.push_back(gMs);
            shown.push_back(shownMs);
            bare.push_back(bMs);
            // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB. The game's memory is taken
            // from the run that adds words, its times from the separate start run.
            gameRss.push_back(static_cast<double>(whole.maxRssKb) / 1024);
            bareRss.push_back(static_cast<double>(b.maxRssKb) / 1024);
            text.push_back(tMs);
            textRss.push_back(static_cast<double>(t.maxRssKb) / 1024);
        }
        const bench::Stats gs = bench::statsOf(game), bs = bench::statsOf(bare), ss = bench::statsOf(shown);
        const bench::Stats gm = bench::statsOf(gameRss), bm = bench::statsOf(bareRss);
        const bench::Stats ts = bench::statsOf(text), tm = bench::statsOf(textRss);
        std::printf("3. Start-up, process start to the first announcement handed to the voice (the game's window\n"
                    "   with a voice that notes the moment) against process start to the first activation of a\n"
                    "   bare QMainWindow; %d runs each, ms as min / median\n",
                    RUNS);
        // Ratios are taken between medians, which a single slow run hardly moves: 130 ms against
        // 100 ms gives 1.30.
        std::printf("   game %.1f / %.1f   bare Qt %.1f / %.1f   ratio of medians %.2f (target <= 1.3)\n", gs.min,
                    gs.median, bs.min, bs.median, gs.median / bs.median);
        std::printf("   the game's window to its first activation %.1f / %.1f: against bare Qt %.2f; its first\n"
                    "   announcement against bare Qt's first activation %.2f (target <= 1.05 each)\n",
                    ss.min, ss.median, ss.median / bs.median, gs.median / bs.median);
        // Part of the game's extra cost is loading fonts, which the empty window is spared; this
        // line shows the comparison with that cost on both sides.
        std::printf(
            "   for scale, the bare window with one line of text (its fonts loaded) %.1f / %.1f: game/that %.2f\n",
            ts.min, ts.median, gs.median / ts.median);
        // The program and mode entries are taken off again, leaving the number of words really
        // passed.
        std::printf(
            "4. Memory, peak resident size (ru_maxrss of the child): a game to its first announcement and\n"
            "   %zu words typed and added, against the bare window; MiB as min / median\n",
            gameArgs.size() - 2);
        std::printf("   game %.1f / %.1f   bare Qt %.1f / %.1f   ratio of medians %.2f (target <= 1.2)\n", gm.min,
                    gm.median, bm.min, bm.median, gm.median / bm.median);
        std::printf("   for scale, the bare window with one line of text %.1f / %.1f: game/that %.2f\n", tm.min,
                    tm.median, gm.median / tm.median);
    } catch (const std::exception& error) {
        // Also reached when a child prints something other than a number, since stoll throws then.
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
