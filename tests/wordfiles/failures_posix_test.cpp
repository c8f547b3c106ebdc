// SPDX-License-Identifier: GPL-3.0-or-later
// The failures only a POSIX system can make on purpose: permissions, limits, a full device.
#include "failureops.h"
#include "childprocess.h"
#include "wordfilestest.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace wordfiles {
namespace {

using namespace testsupport;
using FailureTest = WordFilesTest;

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
