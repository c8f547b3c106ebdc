// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixture of the word-file and reliability tests: each test in a game folder of its own,
// where it writes its word files.

#include <gtest/gtest.h>

#include "gamefolder.h"
#include "wordfilewriter.h"

namespace testsupport {

class WordFilesTest : public ::testing::Test {
    GameFolder dir_;
};

}  // namespace testsupport
