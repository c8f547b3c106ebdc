// SPDX-License-Identifier: GPL-3.0-or-later
// A word typed and added in the real window: Qt Test key events into the entry field, then
// Ctrl+A; the time from the Ctrl+A key press to the text handed to the voice.
//   bench_submit FOLDER SHIPPED_CANDIDATES SHIPPED_WORDLIST
// Makes the game folder FOLDER (used by bench_window afterwards) and plays in it.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "controls.h"
#include "gamewords.h"
#include "measure.h"
#include "timedvoice.h"
#include "wordfiles.h"
#include "zorvane.h"

namespace {

constexpr int SUBMISSIONS = 1000;

bool isScored(const std::string& text)
{
    return text.rfind("Added: ", 0) == 0 || text.rfind("Invalid: ", 0) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_submit FOLDER SHIPPED_CANDIDATES SHIPPED_WORDLIST\n");
        return 2;
    }
    try {
        const std::string folder = std::filesystem::absolute(argv[1]).string();
        const bench::GameWords game = bench::chooseGameWords(argv[2], argv[3]);
        bench::makeGameFolder(folder, game.candidate, argv[3]);
        {
            std::ofstream words(folder + "/words.txt");
            for (const std::string& word : game.words) {
                words << word << '\n';
            }
        }
        std::filesystem::current_path(folder);

        QApplication application(argc, argv);
        auto owned = std::make_unique<bench::TimedVoice>();
        bench::TimedVoice& voice = *owned;
        window::Tzorvania window(std::move(owned));
        window.show();
        if (!QTest::qWaitForWindowActive(&window) || !QTest::qWaitFor([&] { return !voice.heard.empty(); })) {
            throw std::runtime_error("the first game did not start");
        }

        std::vector<double> latencies;
        int added = 0;
        int batches = 0;
        while (static_cast<int>(latencies.size()) < SUBMISSIONS) {
            // A fresh game clears both lists, so every word is scored again.
            window.Button1->click();
            ++batches;
            for (const std::string& word : game.words) {
                if (static_cast<int>(latencies.size()) == SUBMISSIONS) {
                    break;
                }
                window.input_word->setFocus();
                QTest::keyClicks(window.input_word, QString::fromStdString(word));
                const std::size_t before = voice.heard.size();
                const std::int64_t pressed = bench::nowNs();
                QTest::keyClick(window.input_word, Qt::Key_A, Qt::ControlModifier);
                if (voice.heard.size() != before + 1 || !isScored(voice.heard.back().text)) {
                    throw std::runtime_error("no result spoken for " + word);
                }
                latencies.push_back(static_cast<double>(voice.heard.back().atNs - pressed) / 1e6);
                added += voice.heard.back().text.rfind("Added: ", 0) == 0 ? 1 : 0;
            }
        }
        // The look-up alone, in the same process, to show what the rest of the path costs.
        std::vector<double> lookups;
        for (std::size_t i = 0; i < 200; ++i) {
            const std::string& word = game.words[i % game.words.size()];
            const std::int64_t start = bench::nowNs();
            wordfiles::isdictionaryword(word);
            lookups.push_back(static_cast<double>(bench::nowNs() - start) / 1e6);
        }
        const bench::Stats s = bench::statsOf(latencies);
        const bench::Stats l = bench::statsOf(lookups);
        std::printf(
            "2. Submission in the real window (offscreen), Ctrl+A key press to the text handed to the voice\n");
        std::printf("   shown word %s, %zu formable dictionary words, %d submissions in %d games, %d added\n",
                    game.candidate.c_str(), game.words.size(), SUBMISSIONS, batches, added);
        std::printf("   median %.3f ms   p99 %.3f ms (target < 2)   min %.3f   max %.3f\n", s.median, s.p99, s.min,
                    s.max);
        std::printf(
            "   of which the look-up alone (isdictionaryword, same words, same file): median %.3f ms, p99 %.3f ms;"
            " share of the median %.0f %%\n",
            l.median, l.p99, 100.0 * l.median / s.median);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_submit: %s\n", error.what());
        return 1;
    }
    return 0;
}
