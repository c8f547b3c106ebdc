// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordfiles.h"

#include "childprocess.h"
#include "failure.h"
#include "wordfilestest.h"

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace wordfiles {
namespace {

using namespace testsupport;

// The three operations, each reporting how it failed; pick also whether it drew.
struct Operation {
    const char* name;
    const char* file;
    std::function<std::string()> run;
};

const Operation operations[] = {
    {"pick", CANDIDATES_FILE,
     [] {
         std::mt19937 generator(7);
         const std::mt19937 untouched = generator;
         std::string word = "KEPT";
         std::string result = failure([&] { pickcandidate(word, generator); });
         if (generator != untouched) {
             result += ", drew";
         }
         return word == "KEPT" ? result : result + ", changed the word";
     }},
    {"look-up", DICTIONARY_FILE, [] { return failure([] { isdictionaryword("TIGER"); }); }},
    {"append", DICTIONARY_FILE,
     [] {
         bool announced = false;
         std::string result =
             failure([&] { appenddictionaryword("PEAR", [&](const std::string&) { announced = true; }); });
         return announced ? result + ", announced" : result;
     }},
};

const std::string dictionary = "TIGER\r\n\x1a";

using FailureTest = WordFilesTest;

TEST_F(FailureTest, MissingFileOrFolder)
{
    for (const auto& op : operations) {
        SCOPED_TRACE(op.name);
        EXPECT_EQ(op.run(), "2 File not found");
        EXPECT_FALSE(std::filesystem::exists(op.file));
        std::filesystem::create_directory(op.file);
        EXPECT_EQ(op.run(), "5 File access denied");
        std::filesystem::remove(op.file);
    }
}

TEST_F(FailureTest, LockedByAnother)
{
    writeFile(CANDIDATES_FILE, "TENLETTERS\r\n");
    const struct {
        const char* held;
        int lock;
        const Operation& op;
        const char* result;
    } cases[] = {
        {"writer", LOCK_EX, operations[0], "32 I/O error 32"},
        {"writer", LOCK_EX, operations[1], "32 I/O error 32"},
        {"writer", LOCK_EX, operations[2], "32 I/O error 32"},
        {"reader", LOCK_SH, operations[0], "no error, drew"},
        {"reader", LOCK_SH, operations[1], NO_ERROR},
        {"reader", LOCK_SH, operations[2], "32 I/O error 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " holds, " + c.op.name);
        writeFile(DICTIONARY_FILE, dictionary);
        // A second open file description holds its own flock, as another program would.
        const int other = ::open(c.op.file, O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, c.lock | LOCK_NB), 0);
        const std::string result = c.op.run();
        ::close(other);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(readFile(DICTIONARY_FILE), dictionary) << "cut or written despite the lock";
    }
}

TEST_F(FailureTest, PermissionDenied)
{
    writeFile(CANDIDATES_FILE, "TENLETTERS\r\n");
    writeFile(DICTIONARY_FILE, dictionary);
    ::chmod(CANDIDATES_FILE, 0);
    ::chmod(DICTIONARY_FILE, 0);
    const std::string unreadable = asUnprivileged([] {
        std::string all;
        for (const auto& op : operations) {
            all += op.run() + "; ";
        }
        return all;
    });
    if (unreadable == CANNOT_DROP_ROOT) {
        GTEST_SKIP() << "needs to run as an unprivileged user";
    }
    EXPECT_EQ(unreadable, "5 File access denied; 5 File access denied; 5 File access denied; ");

    ::chmod(DICTIONARY_FILE, 0444);
    const std::string readOnly =
        asUnprivileged([] { return std::to_string(isdictionaryword("TIGER")) + "; " + operations[2].run(); });
    EXPECT_EQ(readOnly, "1; 5 File access denied");
    EXPECT_EQ(readFile(DICTIONARY_FILE), dictionary) << "a failed opening cut the file";
}

TEST_F(FailureTest, TooManyOpenFiles)
{
    writeFile(DICTIONARY_FILE, dictionary);
    const std::string result = inChild([] {
        const int lowest = ::open("/dev/null", O_RDONLY);
        ::close(lowest);
        const rlimit limit{static_cast<rlim_t>(lowest), static_cast<rlim_t>(lowest)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        return operations[1].run();
    });
    EXPECT_EQ(result, "4 Too many open files");
}

// A write that stops partway (the file size limit lets one byte through) leaves the dictionary
// as it was and announces nothing; the error carries the system's own code.
TEST_F(FailureTest, FailedWriteLeavesTheDictionary)
{
    const std::string before = "APPLE";  // the append first writes the mending CR LF
    writeFile(DICTIONARY_FILE, before);
    const std::string result = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size() + 1, before.size() + 1};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return operations[2].run();
    });
    EXPECT_EQ(result, "27 I/O error 27");
    EXPECT_EQ(readFile(DICTIONARY_FILE), before);
}

TEST_F(FailureTest, FullDisk)
{
    std::filesystem::create_symlink("/dev/full", DICTIONARY_FILE);
    EXPECT_EQ(operations[2].run(), "112 I/O error 112");
}

}  // namespace
}  // namespace wordfiles
