// SPDX-License-Identifier: GPL-3.0-or-later
// Look-up of an absent word against grep and against a plain read of the same file; then the
// words a shown word's letters make, worked out once at each start, beside the look-up.
//   bench_lookup WORKDIR SHIPPED_WORDLIST PROBE
// Writes its word files under WORKDIR (the caller removes it), then prints the figures.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "measure.h"
#include "wordfiles.h"

namespace fs = std::filesystem;

namespace {

// Upper case, as the entry field gives it; no line of any file below equals it.
const std::string ABSENT = "ZORVANEX";

// One prepared word file. The look-ups are given no path, so the folder is made the current one
// before they run. megabytes counts millions of bytes, and runs leaves out the warm-up round.
struct Dictionary {
    std::string label;
    fs::path folder;
    double megabytes = 0;
    int runs = 0;
};

// Writes the given number of lines, each made by the callback and ended with CR LF, through a
// block in memory, so that millions of short lines don't each cost a stream write.
void writeLines(const fs::path& file, long lines, const std::function<std::string(std::mt19937&)>& line)
{
    std::ofstream out(file, std::ios::binary);
    // A fixed seed gives the same words on every run with the same standard library, so figures
    // from two runs can be compared.
    std::mt19937 generator(20261215);
    std::string block;
    for (long i = 0; i < lines; ++i) {
        block += line(generator);
        block += "\r\n";
        // The block goes out once it passes 1 MiB; what is left after the last line is written
        // below the loop.
        if (block.size() > (1u << 20)) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    // A failed write leaves the stream in its failed state, so this one test covers the earlier
    // blocks as well.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Lower-case words of 3 to 14 letters, about 10.5 bytes a line with CR LF.
std::string randomWord(std::mt19937& generator)
{
    // The mean length is (3 + 14) / 2 = 8.5 letters, and CR LF adds 2 bytes.
    std::uniform_int_distribution<int> length(3, 14);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string word(static_cast<std::size_t>(length(generator)), 'a');
    for (char& c : word) {
        c = static_cast<char>(letter(generator));
    }
    // Chance could produce the absent word itself, and measure would then throw. The replacement
    // has the same eight letters but for the last, so the line length stays as drawn.
    return word == "zorvanex" ? std::string("zorvanez") : word;
}

// Makes the folder work/label, lets the callback write the dictionary file in it, and takes the
// size only afterwards, since the rates are worked out from the bytes really on disk.
Dictionary prepare(const fs::path& work, const std::string& label, int runs,
                   const std::function<void(const fs::path&)>& make)
{
    Dictionary dictionary{label, work / label, 0, runs};
    fs::create_directories(dictionary.folder);
    const fs::path file = dictionary.folder / wordfiles::DICTIONARY_FILE;
    make(file);
    dictionary.megabytes = static_cast<double>(fs::file_size(file)) / 1e6;
    return dictionary;
}

// Times in ms for one dictionary. lookup and read are taken inside this process, the other four
// are whole child processes; each Start figure is the same program with nothing to search.
struct Figures {
    bench::Stats lookup, read, grep, grepStart, probe, probeStart;
};

std::vector<std::string> grepArgs(const std::string& file)
{
    // Whole lines (-x), a fixed string (-F) and no regard to case (-i) make grep answer the
    // look-up's question; -c keeps its output to a single number.
    return {"grep", "-c", "-x", "-F", "-i", ABSENT, file};
}

// Every kind of run in turn, round after round, so that drift of the shared machine hits all alike.
Figures measure(const Dictionary& dictionary, const std::string& probe)
{
    // The folder is put back before returning because WORKDIR may be a relative path: the next
    // dictionary's folder is then resolved from the starting point again.
    const fs::path before = fs::current_path();
    fs::current_path(dictionary.folder);
    std::vector<double> lookup, read, grep, grepStart, probe_, probeStart;
    // An unexpected exit status ends the whole benchmark, so a child that failed early can't pass
    // for a fast one.
    const auto check = [](const bench::Run& run, int wanted, const char* what) {
        if (run.status != wanted) {
            throw std::runtime_error(std::string(what) + " exited with " + std::to_string(run.status));
        }
    };
    for (int round = -1; round < dictionary.runs; ++round) {  // round -1 warms the cache
        std::int64_t start = bench::nowNs();
        // The answer is checked within the timed stretch; a wrong one stops the run instead of
        // giving a figure.
        if (wordfiles::isdictionaryword(ABSENT)) {
            throw std::runtime_error("the absent word was found in " + dictionary.label);
        }
        const double lookupNs = static_cast<double>(bench::nowNs() - start);
        start = bench::nowNs();
        bench::plainRead(wordfiles::DICTIONARY_FILE);
        const double readNs = static_cast<double>(bench::nowNs() - start);
        const bench::Run g = bench::runProcess(grepArgs(wordfiles::DICTIONARY_FILE), ".");
        check(g, 1, "grep");  // 1: no line selected
        // An empty input leaves just grep's start and exit, which main later takes off the full
        // grep time. Its status is not checked.
        const bench::Run gs = bench::runProcess(grepArgs("/dev/null"), ".");
        // The child inherits the dictionary's folder as ".", where bench_probe looks for its word
        // list. The probe path itself was made absolute in main, so it still resolves from here.
        const bench::Run p = bench::runProcess({probe, "lookup", ABSENT}, ".");
        check(p, 0, "bench_probe");
        if (p.out != "0\n") {
            throw std::runtime_error("bench_probe found the absent word");
        }
        const bench::Run ps = bench::runProcess({probe, "none"}, ".");
        // The warm-up round goes through all the checks above and only its times are dropped: with
        // 7 runs the loop goes round 8 times and keeps 7.
        if (round < 0) {
            continue;
        }
        lookup.push_back(lookupNs / 1e6);
        read.push_back(readNs / 1e6);
        grep.push_back(static_cast<double>(g.wallNs) / 1e6);
        grepStart.push_back(static_cast<double>(gs.wallNs) / 1e6);
        probe_.push_back(static_cast<double>(p.wallNs) / 1e6);
        probeStart.push_back(static_cast<double>(ps.wallNs) / 1e6);
    }
    fs::current_path(before);
    return {bench::statsOf(lookup),    bench::statsOf(read),   bench::statsOf(grep),
            bench::statsOf(grepStart), bench::statsOf(probe_), bench::statsOf(probeStart)};
}

// In-process time of one look-up whose word is on every line, against one whose word is on none.
double lookupMs(const Dictionary& dictionary, const std::string& word, bool expected)
{
    const fs::path before = fs::current_path();
    fs::current_path(dictionary.folder);
    std::vector<double> times;
    for (int round = -1; round < dictionary.runs; ++round) {
        const std::int64_t start = bench::nowNs();
        // The caller states the answer it expects, so a time is kept only for a look-up that gave
        // the right one.
        if (wordfiles::isdictionaryword(word) != expected) {
            throw std::runtime_error("unexpected look-up result in " + dictionary.label);
        }
        if (round >= 0) {
            times.push_back(static_cast<double>(bench::nowNs() - start) / 1e6);
        }
    }
    fs::current_path(before);
    // The median alone is returned, because main only sets one file's time against the other's.
    return bench::statsOf(times).median;
}

// The first lines of the candidate file, the words games show.
std::vector<std::string> shownWords(const fs::path& candidates, std::size_t count)
{
    std::ifstream in(candidates, std::ios::binary);
    std::vector<std::string> words;
    // The count is tested before the read, so no line is taken beyond the last one wanted. A
    // shorter file gives fewer words, and a blank line counts as an empty word.
    for (std::string line; words.size() < count && std::getline(in, line);) {
        // Takes off the CR of a CR LF ending, which getline leaves in place; it would otherwise
        // become part of the word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only a to z change, whatever the locale: 'b' is 98 - 97 + 65 = 66, 'B'. Other bytes stay
        // as they are.
        for (char& c : line)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        words.push_back(line);
    }
    // Without a word madeFrom would have no samples, and its fewest would stay at the starting
    // value.
    if (words.empty())
        throw std::runtime_error("no candidate words in " + candidates.string());
    return words;
}

// The times of all shown words and rounds pooled into one set, with the smallest and largest
// number of words that a single shown word gave.
struct Made {
    bench::Stats time;
    std::size_t fewest = 0, most = 0;
};

// wordsMadeFrom for each shown word in turn, runs times over.
Made madeFrom(const Dictionary& dictionary, const std::vector<std::string>& shown)
{
    const fs::path before = fs::current_path();
    fs::current_path(dictionary.folder);
    std::vector<double> times;
    // fewest starts at the largest value there is and most at zero, so the first counted result
    // replaces both through min and max.
    Made made{{}, SIZE_MAX, 0};
    for (int round = -1; round < dictionary.runs; ++round) {
        for (const std::string& word : shown) {
            const std::int64_t start = bench::nowNs();
            const std::size_t count = wordfiles::wordsMadeFrom(word).size();
            const double took = static_cast<double>(bench::nowNs() - start) / 1e6;
            if (round < 0)
                continue;
            // One sample for each word in each round: 20 shown words and 41 runs give 820 times,
            // enough for the p99 to mean something.
            times.push_back(took);
            made.fewest = std::min(made.fewest, count);
            made.most = std::max(made.most, count);
        }
    }
    fs::current_path(before);
    made.time = bench::statsOf(times);
    return made;
}

// Minimum and median as the tables show them, such as "1.20 / 1.35".
std::string ms(const bench::Stats& s)
{
    return bench::fixed(s.min, 2) + " / " + bench::fixed(s.median, 2);
}

// Megabytes per second, rounded to a whole number: 20 MB in 10 ms is 20 / 0.01 = 2000.
std::string rate(double megabytes, double milliseconds)
{
    return bench::fixed(megabytes / (milliseconds / 1e3), 0);
}

}  // namespace

// Prepares all files first, then measures and prints section by section. It ends with 2 for wrong
// arguments, 1 for an error and 0 otherwise.
int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_lookup WORKDIR SHIPPED_WORDLIST PROBE\n");
        return 2;
    }
    try {
        const fs::path work = argv[1];
        // The shipped list and the probe are made absolute while the starting folder is still
        // current, since the measuring functions change it.
        const fs::path shipped = fs::absolute(argv[2]);
        const std::string probe = fs::absolute(argv[3]).string();

        // The order matters: figures is filled in step with it, and the code below picks the 2M
        // and 10M files by index 1 and 2.
        std::vector<Dictionary> sizes;
        // copy_file without options throws if the target exists, so WORKDIR must not hold a
        // dictionary from an earlier run.
        sizes.push_back(prepare(work, "shipped", 41, [&](const fs::path& f) { fs::copy_file(shipped, f); }));
        sizes.push_back(
            prepare(work, "2M-lines", 15, [](const fs::path& f) { writeLines(f, 2'000'000, randomWord); }));
        // Five times the lines of the previous file, so fewer runs keep the total time down.
        sizes.push_back(
            prepare(work, "10M-lines", 7, [](const fs::path& f) { writeLines(f, 10'000'000, randomWord); }));
        // Same size and line lengths: every line the word, or every line one letter off it, so
        // that both pass the first and last letter filter.
        const Dictionary everyLine = prepare(work, "all-match", 15, [](const fs::path& f) {
            writeLines(f, 2'000'000, [](std::mt19937&) { return std::string("zorvanex"); });
        });
        // Eight letters and CR LF make 10 bytes a line, so this file and the one before are both
        // 20 MB and differ in the matches alone.
        const Dictionary noLine = prepare(work, "none-match", 15, [](const fs::path& f) {
            writeLines(f, 2'000'000, [](std::mt19937&) { return std::string("zorvbnex"); });
        });

        std::printf("1. Look-up of the absent word %s, warm page cache; times in ms as min / median\n",
                    ABSENT.c_str());
        std::printf("   In process: isdictionaryword against a plain read (read() into 64 KiB, the limit).\n");
        std::printf("   %-10s %8s  %-15s %7s  %-15s %7s  %s\n", "file", "MB", "isdictionaryword", "MB/s",
                    "plain read", "MB/s", "look-up/read (target <= 1.5)");
        std::vector<Figures> figures;
        for (const Dictionary& d : sizes) {
            figures.push_back(measure(d, probe));
            // The reference holds only until the next push_back, which may move the elements; it
            // is not used beyond this pass.
            const Figures& f = figures.back();
            std::printf("   %-10s %8.2f  %-16s %7s  %-15s %7s  %s\n", d.label.c_str(), d.megabytes,
                        ms(f.lookup).c_str(), rate(d.megabytes, f.lookup.median).c_str(), ms(f.read).c_str(),
                        rate(d.megabytes, f.read.median).c_str(),
                        bench::fixed(f.lookup.median / f.read.median, 2).c_str());
        }
        std::printf("   Whole processes, like with like: bench_probe (one isdictionaryword) against\n"
                    "   grep -c -x -F -i %s wordlist.txt (LANG=%s); 'start' is the same program on nothing.\n",
                    ABSENT.c_str(), std::getenv("LANG") ? std::getenv("LANG") : "unset");
        std::printf("   %-10s %-15s %-15s %-15s %-15s %s\n", "file", "probe", "probe start", "grep", "grep start",
                    "grep/probe (target >= 1)");
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Figures& f = figures[i];
            std::printf("   %-10s %-15s %-15s %-15s %-15s %s\n", sizes[i].label.c_str(), ms(f.probe).c_str(),
                        ms(f.probeStart).c_str(), ms(f.grep).c_str(), ms(f.grepStart).c_str(),
                        bench::fixed(f.grep.median / f.probe.median, 2).c_str());
        }
        std::printf("   Less process start (median - median start): look-up in process against grep's work\n");
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Figures& f = figures[i];
            // Taking off the start leaves the searching itself: 12 ms whole and 2 ms to start give
            // 10 ms, fit to set against a look-up that starts no process.
            const double grepWork = f.grep.median - f.grepStart.median;
            std::printf("   %-10s isdictionaryword %8.2f ms %7s MB/s   grep %8.2f ms %7s MB/s   grep/look-up %s\n",
                        sizes[i].label.c_str(), f.lookup.median, rate(sizes[i].megabytes, f.lookup.median).c_str(),
                        grepWork, rate(sizes[i].megabytes, grepWork).c_str(),
                        bench::fixed(grepWork / f.lookup.median, 2).c_str());
        }
        // If the time grows in proportion to the file, the two ms-per-MB figures come out about
        // equal.
        const double perMb2 = figures[1].lookup.median / sizes[1].megabytes;
        const double perMb10 = figures[2].lookup.median / sizes[2].megabytes;
        std::printf("   Growth with size: 10M/2M time %.2f for size %.2f (ms per MB %.3f and %.3f)\n",
                    figures[2].lookup.median / figures[1].lookup.median, sizes[2].megabytes / sizes[1].megabytes,
                    perMb2, perMb10);
        // ABSENT is absent only from the sized files. Here each line is the same word in lower
        // case, and the look-up has to find it regardless of case or lookupMs throws.
        const double all = lookupMs(everyLine, ABSENT, true);
        const double none = lookupMs(noLine, ABSENT, false);
        std::printf(
            "   Growth with matches: %.2f MB with %s on every line %.2f ms, with every line one letter off it\n"
            "   (ZORVBNEX, no match) %.2f ms: ratio %.2f\n",
            everyLine.megabytes, ABSENT.c_str(), all, none, all / none);

        // The candidate file is expected in the same folder as the shipped word list; at most its
        // first 20 lines are used.
        const std::vector<std::string> shown = shownWords(shipped.parent_path() / wordfiles::CANDIDATES_FILE, 20);
        std::printf(
            "\n2. The words a shown word's letters make (wordsMadeFrom), worked out once at each start after\n"
            "   the word is queued on the voice; %zu shown words from the candidate file, warm page cache;\n"
            "   times in ms as min / median / p99, beside the look-up of one word in the same file\n",
            shown.size());
        std::printf("   %-10s %-24s %-8s %-16s %s\n", "file", "wordsMadeFrom", "words", "isdictionaryword",
                    "made/look-up");
        // Just the shipped and 2M files are run here. The same index picks the plain look-up time
        // from figures, so both vectors must keep their order.
        for (std::size_t i = 0; i < 2; ++i) {
            const Made made = madeFrom(sizes[i], shown);
            std::printf("   %-10s %-24s %zu-%-6zu %-16s %s\n", sizes[i].label.c_str(),
                        (ms(made.time) + " / " + bench::fixed(made.time.p99, 2)).c_str(), made.fewest, made.most,
                        bench::fixed(figures[i].lookup.median, 2).c_str(),
                        bench::fixed(made.time.median / figures[i].lookup.median, 2).c_str());
        }
    } catch (const std::exception& error) {
        // Sections printed before the failure stay on stdout; the reason goes to stderr.
        std::fprintf(stderr, "bench_lookup: %s\n", error.what());
        return 1;
    }
    return 0;
}
