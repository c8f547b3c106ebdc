// SPDX-License-Identifier: GPL-3.0-or-later
// One look-up as a whole process, to set against grep as a whole process:
//   bench_probe lookup WORD   isdictionaryword(WORD) on ./wordlist.txt, prints 1 or 0
//   bench_probe read          reads ./wordlist.txt whole, prints its size
//   bench_probe none          does nothing: the cost of starting this program
#include <cstdio>
#include <cstring>
#include <string>

#include "measure.h"
#include "wordfiles.h"

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "lookup") == 0) {
        std::printf("%d\n", wordfiles::isdictionaryword(argv[2]) ? 1 : 0);
    } else if (argc == 2 && std::strcmp(argv[1], "read") == 0) {
        std::printf("%zu\n", bench::plainRead(wordfiles::DICTIONARY_FILE));
    } else if (!(argc == 2 && std::strcmp(argv[1], "none") == 0)) {
        std::fprintf(stderr, "usage: bench_probe lookup WORD | read | none\n");
        return 2;
    }
    return 0;
}
