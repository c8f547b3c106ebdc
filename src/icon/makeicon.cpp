// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's icon as a PNG for the icon theme: makeicon SIZE FILE
#include <QImage>
#include <QString>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "appicon.h"

int main(int argc, char* argv[])
{
    int size = 0;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE\n", argv[0]);
        return 2;
    }
    const char* end = argv[1] + std::strlen(argv[1]);
    const auto [rest, error] = std::from_chars(argv[1], end, size);
    if (error != std::errc() || rest != end || size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: the size must be a number from 16 to 1024\n", argv[0]);
        return 2;
    }
    if (!appicon::draw(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
