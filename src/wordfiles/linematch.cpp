// SPDX-License-Identifier: GPL-3.0-or-later
#include "linematch.h"

#include "wordbytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace wordfiles {

namespace {

// Bytes kept from the previous chunk: a line start test looks back the word and two bytes.
constexpr std::size_t CARRY = LineMatcher::LONGEST_WORD + 2;
// Vector loads may run this far past the data; what they see there is masked off.
constexpr std::size_t PADDING = 128;

unsigned char upperCasedByte(unsigned char c)
{
    return static_cast<unsigned char>(upperCased(static_cast<char>(c)));
}

// The word's byte at one position as a filter: a line byte b may equal it upper-cased only if
// (b | mask) == target. Letters match both cases; every other byte matches only itself.
struct Probe {
    unsigned char mask;
    unsigned char target;
};

Probe probeFor(unsigned char w)
{
    if (w >= 'A' && w <= 'Z') {
        return {0x20, static_cast<unsigned char>(w | 0x20)};
    }
    return {0, w};
}

struct Search {
    const unsigned char* word;
    std::size_t length;
    Probe first;
    Probe last;
    const unsigned char* textStart;  // while the look-back still holds it, else null
    // The probes of the whole word for one vector compare; past its end they pass any byte.
    std::array<unsigned char, 32> masks;
    std::array<unsigned char, 32> targets;
};

Search searchFor(const std::string& word, const unsigned char* textStart)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
    Search search{bytes, word.size(), probeFor(bytes[0]), probeFor(bytes[word.size() - 1]), textStart, {}, {}};
    search.masks.fill(0xff);
    search.targets.fill(0xff);
    for (std::size_t i = 0; i < word.size() && i < search.masks.size(); ++i) {
        search.masks[i] = probeFor(bytes[i]).mask;
        search.targets[i] = probeFor(bytes[i]).target;
    }
    return search;
}

bool startsLine(const unsigned char* start, const Search& search)
{
    return start == search.textStart || start[-1] == CR || (start[-1] == LF && start[-2] == CR);
}

// A CR at end may close a line that holds the word: check the bytes and that the line starts
// where the word does (at the text's start, after a CR, or after the LF of a CR LF).
bool lineEndsWithWordAt(const unsigned char* end, const Search& search)
{
    const unsigned char* start = end - search.length;
    for (std::size_t i = 0; i < search.length; ++i) {
        if (upperCasedByte(start[i]) != search.word[i]) {
            return false;
        }
    }
    return startsLine(start, search);
}

// A scanner tests every position of [from, from + count) as a line's CR; from has CARRY readable
// bytes before it and PADDING after the count. It also tells whether a byte 26 lies in the range,
// so that a chunk needs no pass of its own to look for one.
struct Scan {
    bool found = false;
    bool endOfText = false;
};
using Scanner = Scan (*)(const unsigned char* from, std::size_t count, const Search& search);

Scan scanPlain(const unsigned char* from, std::size_t count, const Search& search)
{
    bool found = false;
    bool endOfText = false;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* end = from + i;
        if (*end == CR && lineEndsWithWordAt(end, search)) {
            found = true;
        }
        endOfText = endOfText || *end == END_OF_TEXT;
    }
    return {found, endOfText};
}

#if defined(__x86_64__)

// The probes are exact for a word without a..z: (b | mask) == target holds just when b
// upper-cased equals the word's byte, so one vector compare checks a whole word of up to 32 bytes.
// A dictionary full of the word then costs about what one without it costs.
template <typename Bits, typename WordAt>
bool checkCandidates(Bits bits, const unsigned char* at, std::size_t left, const Search& search, WordAt wordAt)
{
    bool found = false;
    while (bits != 0) {
        const auto i = static_cast<std::size_t>(__builtin_ctzll(static_cast<unsigned long long>(bits)));
        bits &= bits - 1;
        const unsigned char* start = at + i - search.length;
        if (i < left && wordAt(start) && startsLine(start, search)) {
            found = true;
        }
    }
    return found;
}

// Vectors by reference: passed by value they would need AVX in the caller's ABI, which a lambda
// inside an AVX2 function does not have under clang.
__attribute__((target("avx2"))) bool wordAtAvx2(const unsigned char* start, const __m256i& masks,
                                                const __m256i& targets)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(start));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_or_si256(bytes, masks), targets)) == -1;
}

bool wordAtSse2(const unsigned char* start, __m128i masks, __m128i targets)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, masks), targets)) == 0xffff;
}

struct Avx2Probes {
    __m256i cr, stop, firstMask, firstTarget, lastMask, lastTarget;
};

// The candidate CRs among 32 positions, and the byte 26s among them folded into stops.
__attribute__((target("avx2"))) inline unsigned candidatesAvx2(const unsigned char* at, std::size_t length,
                                                               const Avx2Probes& p, __m256i& stops)
{
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    stops = _mm256_or_si256(stops, _mm256_cmpeq_epi8(block, p.stop));
    const __m256i ends = _mm256_cmpeq_epi8(block, p.cr);
    const __m256i lasts = _mm256_cmpeq_epi8(
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at - 1)), p.lastMask), p.lastTarget);
    const __m256i firsts = _mm256_cmpeq_epi8(
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at - length)), p.firstMask),
        p.firstTarget);
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(ends, _mm256_and_si256(lasts, firsts))));
}

__attribute__((target("avx2"))) Scan scanAvx2(const unsigned char* from, std::size_t count, const Search& search)
{
    const auto splat = [](unsigned char c) { return static_cast<char>(c); };
    const Avx2Probes probes{_mm256_set1_epi8(splat(CR)),
                            _mm256_set1_epi8(splat(END_OF_TEXT)),
                            _mm256_set1_epi8(splat(search.first.mask)),
                            _mm256_set1_epi8(splat(search.first.target)),
                            _mm256_set1_epi8(splat(search.last.mask)),
                            _mm256_set1_epi8(splat(search.last.target))};
    const __m256i masks = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(search.masks.data()));
    const __m256i targets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(search.targets.data()));
    const bool wide = search.length <= 32;
    const auto wordAt = [&](const unsigned char* start) {
        return wide ? wordAtAvx2(start, masks, targets) : lineEndsWithWordAt(start + search.length, search);
    };
    __m256i stops = _mm256_setzero_si256();
    bool found = false;
    // 64 positions a round: one test and one branch for both halves.
    for (std::size_t i = 0; i < count; i += 64) {
        const unsigned char* at = from + i;
        const std::uint64_t low = candidatesAvx2(at, search.length, probes, stops);
        const std::uint64_t high = candidatesAvx2(at + 32, search.length, probes, stops);
        const std::uint64_t bits = low | high << 32;
        if (bits != 0 && checkCandidates(bits, at, count - i, search, wordAt)) {
            found = true;
        }
    }
    return {found, _mm256_testz_si256(stops, stops) == 0};
}

Scan scanSse2(const unsigned char* from, std::size_t count, const Search& search)
{
    const __m128i cr = _mm_set1_epi8(static_cast<char>(CR));
    const __m128i firstMask = _mm_set1_epi8(static_cast<char>(search.first.mask));
    const __m128i firstTarget = _mm_set1_epi8(static_cast<char>(search.first.target));
    const __m128i lastMask = _mm_set1_epi8(static_cast<char>(search.last.mask));
    const __m128i lastTarget = _mm_set1_epi8(static_cast<char>(search.last.target));
    const auto load = [](const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const __m128i masks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(search.masks.data()));
    const __m128i targets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(search.targets.data()));
    const bool wide = search.length <= 16;
    const auto wordAt = [&](const unsigned char* start) {
        return wide ? wordAtSse2(start, masks, targets) : lineEndsWithWordAt(start + search.length, search);
    };
    const __m128i stop = _mm_set1_epi8(static_cast<char>(END_OF_TEXT));
    __m128i stops = _mm_setzero_si128();
    bool found = false;
    for (std::size_t i = 0; i < count; i += 16) {
        const unsigned char* at = from + i;
        const __m128i block = load(at);
        stops = _mm_or_si128(stops, _mm_cmpeq_epi8(block, stop));
        const __m128i ends = _mm_cmpeq_epi8(block, cr);
        const __m128i lasts = _mm_cmpeq_epi8(_mm_or_si128(load(at - 1), lastMask), lastTarget);
        const __m128i firsts = _mm_cmpeq_epi8(_mm_or_si128(load(at - search.length), firstMask), firstTarget);
        const auto bits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(ends, _mm_and_si128(lasts, firsts))));
        if (bits != 0 && checkCandidates(bits, at, count - i, search, wordAt)) {
            found = true;
        }
    }
    return {found, _mm_movemask_epi8(stops) != 0};
}

Scanner scannerFor(LineMatcher::Kernel kernel)
{
    static const Scanner best = __builtin_cpu_supports("avx2") ? scanAvx2 : scanSse2;
    switch (kernel) {
    case LineMatcher::Kernel::Best:
        return best;
    case LineMatcher::Kernel::Narrow:
        return scanSse2;
    case LineMatcher::Kernel::Plain:
        break;
    }
    return scanPlain;
}

#else

Scanner scannerFor(LineMatcher::Kernel kernel)
{
    static_cast<void>(kernel);
    return scanPlain;
}

#endif

}  // namespace

bool LineMatcher::handles(const std::string& word)
{
    const auto outside = [](char c) { return c == CR || c == END_OF_TEXT || isLowerLetter(c); };
    // A line starts with LF only where no CR comes right before it, which the start test ignores.
    return !word.empty() && word.size() <= LONGEST_WORD && word.front() != LF &&
           std::none_of(word.begin(), word.end(), outside);
}

bool LineMatcher::containsLine(File& file, const std::string& word, Kernel kernel)
{
    const Scanner scan = scannerFor(kernel);
    // [carry | chunk | one CR | padding]. Before the text the carry holds bytes that are neither
    // CR nor LF; a CR after the text ends a last line that has no line end of its own.
    const std::unique_ptr<unsigned char[]> buffer(new unsigned char[CARRY + CHUNK + 1 + PADDING]);
    unsigned char* const data = buffer.get() + CARRY;
    std::memset(buffer.get(), 0, CARRY);
    Search search = searchFor(word, data);
    // Where the text starts in the buffer, while the look-back still holds it.
    constexpr std::size_t NOT_HERE = ~std::size_t{0};
    std::size_t textOffset = CARRY;
    bool found = false;
    for (;;) {
        std::size_t count = file.read(reinterpret_cast<char*>(data), CHUNK);
        if (count > 0) {
            std::memset(data + count, 0, PADDING);
            const Scan chunk = scan(data, count, search);
            if (!chunk.endOfText) {
                found = found || chunk.found;
                // The stream's last CARRY bytes become the look-back of the next chunk.
                std::memmove(buffer.get(), data + count - CARRY, CARRY);
                textOffset = textOffset != NOT_HERE && textOffset >= count ? textOffset - count : NOT_HERE;
                search.textStart = textOffset == NOT_HERE ? nullptr : buffer.get() + textOffset;
                continue;
            }
            // Nothing from byte 26 on is text: this chunk is looked at again up to it.
            count = static_cast<std::size_t>(
                static_cast<const unsigned char*>(std::memchr(data, END_OF_TEXT, count)) - data);
        }
        data[count++] = CR;
        std::memset(data + count, 0, PADDING);
        return found || scan(data, count, search).found;
    }
}

}  // namespace wordfiles
