// SPDX-License-Identifier: GPL-3.0-or-later
// The failures every system shows alike.
#include "failureops.h"
#include "otherholder.h"
#include "wordfilestest.h"

#include <filesystem>
#include <string>

namespace wordfiles {
namespace {

using namespace testsupport;
using FailureTest = WordFilesTest;

// Runs pick, look-up and append against a missing file, a folder in the file's place and a file
// held by another program. Each operation reports its failure as text, so a single comparison
// covers both code and message, and the files are then checked for side effects.
TEST_F(FailureTest, MissingFileOrFolder)
{
    for (const auto& op : operations) {
        SCOPED_TRACE(op.name);
        EXPECT_EQ(op.run(), "2 File not found");
        // A failed run must not create the file, which matters most for the append.
        EXPECT_FALSE(std::filesystem::exists(op.file));
        std::filesystem::create_directory(op.file);
        EXPECT_EQ(op.run(), "5 File access denied");
        // Look-up and append use the same file name, so a folder left here would spoil the next
        // round's missing-file check.
        std::filesystem::remove(op.file);
    }
}

// Another program holds the file: reading beside a reader is fine, everything else is the
// sharing violation, and nothing is cut or written.
TEST_F(FailureTest, LockedByAnother)
{
    writeFile(CANDIDATES_FILE, "TENLETTERS\r\n");
    const struct {
        OtherHolder::Kind held;
        const Operation& op;
        const char* result;
    } cases[] = {
        {OtherHolder::Writer, operations[0], "32 I/O error 32"},
        {OtherHolder::Writer, operations[1], "32 I/O error 32"},
        {OtherHolder::Writer, operations[2], "32 I/O error 32"},
        {OtherHolder::Reader, operations[0], "no error, drew"},
        {OtherHolder::Reader, operations[1], NO_ERROR},
        {OtherHolder::Reader, operations[2], "32 I/O error 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held == OtherHolder::Writer ? "writer" : "reader") + " holds, " + c.op.name);
        // Written afresh so that damage in one case cannot carry over into the next.
        writeFile(DICTIONARY_FILE, dictionary);
        std::string result;
        {
            // The inner scope ends the holder's life before the dictionary is read back.
            const OtherHolder other(c.op.file, c.held);
            result = c.op.run();
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(readFile(DICTIONARY_FILE), dictionary) << "cut or written despite the lock";
    }
}

}  // namespace
}  // namespace wordfiles
