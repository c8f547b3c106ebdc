// SPDX-License-Identifier: GPL-3.0-or-later
// The library's chunked line reader against the byte-at-a-time reference, on any bytes:
// the same lines in the same order, and with a length limit exactly the lines that fit.

#include "filehandle.h"
#include "fuzzsupport.h"
#include "linereader.h"

#include <optional>
#include <string>
#include <vector>

using namespace testsupport;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    enterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const std::uint8_t layout = input.byte();
    const std::uint8_t limitByte = input.byte();  // 255: no limit
    const std::string bytes = laidOut(layout, wordfiles::LineReader::CHUNK, input.rest());
    writeFile("text.txt", bytes);

    std::vector<std::optional<std::string>> expected;
    for (const std::string& line : referenceLines(bytes)) {
        if (limitByte == 255 || line.size() <= limitByte) {
            expected.emplace_back(line);
        } else {
            expected.emplace_back(std::nullopt);
        }
    }

    std::vector<std::optional<std::string>> read;
    wordfiles::File file("text.txt", wordfiles::Access::Read);
    wordfiles::LineReader reader(file);
    while (!reader.atEnd()) {
        require(read.size() < expected.size(), "more lines than the rules give");
        if (limitByte == 255) {
            read.emplace_back(std::string(reader.readLine()));
        } else if (const auto line = reader.readLineUpTo(limitByte)) {
            read.emplace_back(std::string(*line));
        } else {
            read.emplace_back(std::nullopt);
        }
    }
    file.close();
    require(read == expected, "lines differ from the rules");
    return 0;
}
