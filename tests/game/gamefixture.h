#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game.h"
#include "plainboard.h"
#include "recordingvoice.h"
#include "speaker.h"
#include "wordfiles.h"

namespace gametest {

// A fresh folder that is the current directory for its lifetime, removed afterwards.
class TempDir {
public:
    TempDir() : previous_(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-game-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

inline void writeLines(const std::string& name, const std::vector<std::string>& lines)
{
    std::ofstream out(name, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

inline std::string readAll(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every drawable line holds the same word, so any draw shows it.
inline void writeCandidates(const std::string& word)
{
    writeLines(wordfiles::CANDIDATES_FILE, std::vector<std::string>(9033, word));
}

using Heard = std::vector<std::string>;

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

    TempDir dir;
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
