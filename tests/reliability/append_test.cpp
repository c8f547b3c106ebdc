// SPDX-License-Identifier: GPL-3.0-or-later
#include "childprocess.h"
#include "failure.h"
#include "wordfilestest.h"
#include "wordfiles.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace testsupport {
namespace {

using wordfiles::DICTIONARY_FILE;
using wordfiles::IOError;

using AppendFaultTest = WordFilesTest;

// A real EFBIG at every byte of the new line: the file size limit stops the write there. The
// dictionary keeps what it had before the line (after the cut), and nothing is announced.
TEST_F(AppendFaultTest, FailedWriteAtEveryByteLosesNothing)
{
    const struct {
        const char* name;
        std::string before;
        std::string cut;    // the dictionary once opened for appending
        std::string added;  // the bytes the append writes
    } cases[] = {
        {"after a whole line", "APPLE\r\n", "APPLE\r\n", "PEAR\r\n"},
        {"after a line without end", "APPLE", "APPLE", "\r\nPEAR\r\n"},
        {"after a cut", "APPLE\r\n\x1ajunk", "APPLE\r\n", "PEAR\r\n"},
        {"into an empty file", "", "", "PEAR\r\n"},
    };
    int injected = 0;
    for (const auto& c : cases) {
        for (std::size_t allowed = 0; allowed <= c.added.size(); ++allowed) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(allowed) + " bytes allowed");
            writeFile(DICTIONARY_FILE, c.before);
            const rlim_t limit = c.cut.size() + allowed;
            const std::string result = inChild([&] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit fileSize{limit, limit};
                if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
                    return std::string("setrlimit failed");
                }
                std::string announced;
                std::string outcome = failure([&] {
                    wordfiles::appenddictionaryword("PEAR", [&](const std::string& word) { announced = word; });
                });
                return outcome + (announced.empty() ? "" : ", announced " + announced);
            });
            if (allowed < c.added.size()) {
                ++injected;
                EXPECT_EQ(result, "27 I/O error 27");
                EXPECT_EQ(readFile(DICTIONARY_FILE), c.cut);
            } else {
                EXPECT_EQ(result, "no error, announced PEAR");
                EXPECT_EQ(readFile(DICTIONARY_FILE), c.cut + c.added);
            }
        }
    }
    std::cout << "appends failed by the file size limit: " << injected << "\n";
}

constexpr int WORDS_EACH = 1000;

// The i-th word of the writer with that tag. (Appended to the tag rather than inserted before the
// number: GCC 12 at -O3 takes the insert for an overlapping copy, -Wrestrict.)
std::string taggedWord(char tag, int i)
{
    std::string word(1, tag);
    return word.append(std::to_string(i));
}

// A game process that adds its words one after another; the lock is non-blocking, so a
// conflict (code 32) is tried again here, by the test, as a player would press the key again.
pid_t startWriter(char tag, int words)
{
    const pid_t pid = ::fork();
    if (pid != 0) {
        return pid;
    }
    try {
        long conflicts = 0;
        for (int i = 0; i < words; ++i) {
            const std::string word = taggedWord(tag, i);
            for (;;) {
                try {
                    wordfiles::appenddictionaryword(word, [](const std::string&) {});
                    break;
                } catch (const IOError& error) {
                    if (error.code() != 32) {
                        ::_exit(2);
                    }
                    ++conflicts;
                }
            }
        }
        writeFile(std::string("conflicts-") + tag, std::to_string(conflicts));
    } catch (...) {
        ::_exit(3);
    }
    ::_exit(0);
}

// Looks words up all the while, holding the shared lock that also turns a writer away.
pid_t startReader(int lookUps)
{
    const pid_t pid = ::fork();
    if (pid != 0) {
        return pid;
    }
    try {
        for (int i = 0; i < lookUps; ++i) {
            try {
                wordfiles::isdictionaryword("A0");
            } catch (const IOError& error) {
                if (error.code() != 32) {
                    ::_exit(2);
                }
            }
        }
    } catch (...) {
        ::_exit(3);
    }
    ::_exit(0);
}

int exitCode(pid_t pid)
{
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::vector<std::string> splitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
        lines.push_back(text.substr(from, at - from));
    }
    if (from != text.size()) {
        lines.push_back("unended: " + text.substr(from));
    }
    return lines;
}

TEST_F(AppendFaultTest, TwoGamesAppendingAtOnce)
{
    writeFile(DICTIONARY_FILE, "");
    const pid_t a = startWriter('A', WORDS_EACH);
    const pid_t b = startWriter('B', WORDS_EACH);
    const pid_t reader = startReader(2000);
    EXPECT_EQ(exitCode(a), 0);
    EXPECT_EQ(exitCode(b), 0);
    EXPECT_EQ(exitCode(reader), 0);

    // Each game's words in its own order, whole, and nothing else.
    std::vector<std::string> fromA;
    std::vector<std::string> fromB;
    std::vector<std::string> strays;
    for (const std::string& line : splitCrLf(readFile(DICTIONARY_FILE))) {
        const char tag = line.empty() ? '\0' : line[0];
        (tag == 'A' ? fromA : tag == 'B' ? fromB : strays).push_back(line);
    }
    std::vector<std::string> expectedA;
    std::vector<std::string> expectedB;
    for (int i = 0; i < WORDS_EACH; ++i) {
        expectedA.push_back(taggedWord('A', i));
        expectedB.push_back(taggedWord('B', i));
    }
    EXPECT_EQ(fromA, expectedA);
    EXPECT_EQ(fromB, expectedB);
    EXPECT_TRUE(strays.empty()) << strays.size() << " joined or broken lines, first: " << strays.front();
    std::cout << "words appended by two processes: " << fromA.size() + fromB.size()
              << ", tried again after a lock conflict: " << readFile("conflicts-A") << " + "
              << readFile("conflicts-B") << "\n";
}

}  // namespace
}  // namespace testsupport
