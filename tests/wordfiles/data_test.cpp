#include "linereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wordfiles {
namespace {

std::vector<std::string> shippedLines(const std::string& name)
{
    const std::string path = std::string(ZORVANE_DATA_DIR) + "/" + name;
    File file(path.c_str(), Access::Read);
    LineReader reader(file);
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
        lines.emplace_back(reader.readLine());
    }
    file.close();
    return lines;
}

std::string shippedBytes(const std::string& name)
{
    std::ifstream in(std::string(ZORVANE_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Data, ShippedWordFiles)
{
    const auto words = shippedLines("wordlist.txt");
    const auto candidates = shippedLines("candidates.txt");
    ASSERT_EQ(candidates.size(), 9033u);
    EXPECT_GT(words.size(), 50000u);
    EXPECT_TRUE(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end())
        << "the dictionary is not sorted and unique";
    for (const auto* list : {&words, &candidates}) {
        for (const auto& word : *list) {
            ASSERT_TRUE(!word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
                return c >= 'a' && c <= 'z';
            })) << word;
        }
    }
    for (const auto& word : candidates) {
        ASSERT_EQ(word.size(), 10u) << word;
        ASSERT_TRUE(std::binary_search(words.begin(), words.end(), word)) << word;
    }
    // Every line, the last included, ends in CR LF: nothing else can hide in the files.
    for (const char* name : {"wordlist.txt", "candidates.txt"}) {
        const std::string bytes = shippedBytes(name);
        const auto lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        EXPECT_EQ(lineEnds, static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')));
        EXPECT_EQ(lineEnds, name == std::string("wordlist.txt") ? words.size() : candidates.size());
        EXPECT_TRUE(bytes.ends_with("\r\n"));
    }
}

}  // namespace
}  // namespace wordfiles
