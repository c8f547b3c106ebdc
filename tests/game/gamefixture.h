#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "gamefolder.h"
#include "plainboard.h"
#include "recordingvoice.h"
#include "speaker.h"
#include "wordfilewriter.h"
#include "wordfiles.h"

namespace gametest {

using testsupport::readFile;
using testsupport::writeCandidates;
using testsupport::writeLines;

using testsupport::Heard;
using testsupport::spelled;

// Names parameterised cases after their table row.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};
inline const std::string PURGE = testsupport::RecordingVoice::PURGE;

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        board.onListFocus = [this] { game.ListBox2Enter(); };
    }

    testsupport::GameFolder dir;
    testsupport::PlainBoard board;
    testsupport::RecordingVoice voice;
    speech::Speaker speaker{voice};
    int seeds = 0;
    game::Game game{board, speaker, [this] {
                        ++seeds;
                        return 12345u;
                    }};
};

}  // namespace gametest
