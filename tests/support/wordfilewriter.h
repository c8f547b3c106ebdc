#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "wordbytes.h"
#include "wordfiles.h"

// Word files as the tests write and read them, in the current folder unless a path says otherwise.
namespace testsupport {

inline void writeFile(const std::string& name, std::string_view bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + name);
}

inline std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each line followed by CR LF, as the game writes them.
inline std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        (bytes += line) += wordfiles::LINE_END;
    return bytes;
}

inline void writeLines(const std::string& name, const std::vector<std::string>& lines)
{
    writeFile(name, crlfLines(lines));
}

// A candidate file with exactly the lines a game draws from, line i being lineAt(i).
inline std::string candidateLines(const std::function<std::string(int)>& lineAt)
{
    std::string bytes;
    for (int i = 0; i < wordfiles::CANDIDATE_LINES; ++i)
        (bytes += lineAt(i)) += wordfiles::LINE_END;
    return bytes;
}

// Every drawable line holds the same word, so every game shows it.
inline void writeCandidates(const std::string& word, const std::string& name = wordfiles::CANDIDATES_FILE)
{
    writeFile(name, candidateLines([&word](int) { return word; }));
}

// Both word files: the candidates all showing shownWord, the dictionary as given.
inline void writeWordFiles(const std::string& shownWord, std::string_view dictionary)
{
    writeCandidates(shownWord);
    writeFile(wordfiles::DICTIONARY_FILE, dictionary);
}

}  // namespace testsupport
