// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The word-file operations as the failure tests run them, each reporting how it failed.

#include "failure.h"
#include "wordfiles.h"

#include <functional>
#include <random>
#include <string>

namespace wordfiles {

// The three operations, each reporting how it failed; pick also whether it drew.
struct Operation {
    const char* name;
    const char* file;
    std::function<std::string()> run;
};

inline const Operation operations[] = {
    {"pick", CANDIDATES_FILE,
     [] {
         std::mt19937 generator(7);
         const std::mt19937 untouched = generator;
         std::string word = "KEPT";
         std::string result = testsupport::failure([&] { pickcandidate(word, generator); });
         if (generator != untouched) {
             result += ", drew";
         }
         return word == "KEPT" ? result : result + ", changed the word";
     }},
    {"look-up", DICTIONARY_FILE, [] { return testsupport::failure([] { isdictionaryword("TIGER"); }); }},
    {"append", DICTIONARY_FILE,
     [] {
         bool announced = false;
         std::string result = testsupport::failure(
             [&] { appenddictionaryword("PEAR", [&](const std::string&) { announced = true; }); });
         return announced ? result + ", announced" : result;
     }},
};

inline const std::string dictionary = "TIGER\r\n\x1a";

}  // namespace wordfiles
