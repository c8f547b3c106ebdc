// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failure.h"
#include "game.h"
#include "gamefolder.h"
#include "plainboard.h"
#include "recordingvoice.h"
#include "speaker.h"
#include "wordfilewriter.h"
#include "wordfiles.h"

namespace testsupport {

// Names parameterised cases after their table row.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

// A word typed and added, as Ctrl+A does.
inline void submit(PlainBoard& board, game::Game& game, const std::string& word)
{
    board.setTypedWord(word);
    game.Button3Click();
}

// The clock ticked on to position.
inline void tickTo(PlainBoard& board, game::Game& game, int position)
{
    while (board.position < position)
        game.Timer1Timer();
}

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        board.onListFocus = [this] { game.ListBox2Enter(); };
    }

    GameFolder dir;
    PlainBoard board;
    RecordingVoice voice;
    speech::Speaker speaker{voice};
    int seeds = 0;
    game::Game game{board, speaker, [this] {
                        ++seeds;
                        return 12345u;
                    }};
};

}  // namespace testsupport
