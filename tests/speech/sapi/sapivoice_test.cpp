// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on SAPI 5 through real COM: what the player is told when no voice can be reached,
// and the rate reaching the real SpVoice.
#include "sapivoice.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using speech::Prosody;
using speech::SapiVoice;
using speech::VoiceError;

// A class id that nothing registers.
constexpr const char* UNREGISTERED = "{5A0F2C1E-7D4B-4E8A-9C3F-1B2D3E4F5A6B}";
// SAPI's own token category: a class SAPI registers that is no voice.
constexpr const char* TOKEN_CATEGORY = "{A910187F-0C7A-45AC-92CC-59EDAFB77B53}";

// Windows' text for REGDB_E_CLASSNOTREG without its period; Wine has no text for it, so there the
// message is the code.
bool isClassNotRegistered(const std::string& message)
{
    return message == "Class not registered" || message == "OLE error 80040154";
}

std::string failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const VoiceError& error) {
        return error.what();
    }
    ADD_FAILURE() << "the call raised nothing";
    return {};
}

TEST(SapiVoiceReach, AClassNotRegisteredIsToldInTheSystemsWordsAtEveryCall)
{
    SapiVoice voice(UNREGISTERED);
    // Nothing of a failure is kept: each call tries again, and is told again.
    for (int call = 0; call < 2; ++call) {
        const std::string queued = failureOf([&] { voice.queue("Added: TIGER."); });
        EXPECT_TRUE(isClassNotRegistered(queued)) << queued;
        const std::string purged = failureOf([&] { voice.purge(); });
        EXPECT_TRUE(isClassNotRegistered(purged)) << purged;
    }
    EXPECT_EQ(voice.rate(), std::nullopt);
}

TEST(SapiVoiceReach, AClassThatIsNoVoiceIsInterfaceNotSupported)
{
    SapiVoice voice(TOKEN_CATEGORY);
    EXPECT_EQ(failureOf([&] { voice.queue("Added: TIGER."); }), SapiVoice::NOT_A_VOICE);
    EXPECT_EQ(failureOf([&] { voice.purge(); }), SapiVoice::NOT_A_VOICE);
}

TEST(SapiVoiceReach, AMalformedClassIdIsRefusedAtOnce)
{
    EXPECT_THROW(SapiVoice("96749377-3391"), VoiceError);
}

}  // namespace

namespace {

// The rate keys' rate on the game's scale, and what the real SpVoice reports back after it. Wine 8's
// SpVoice has no rate (SetRate and GetRate are stubs), so these need Wine 9 or later, or Windows.
struct RateCase {
    const char* name;
    Prosody screenReader;
    std::optional<int> ownRate;
    int reported;
};

class RealSpVoiceRate : public testing::TestWithParam<RateCase> {};

TEST_P(RealSpVoiceRate, ReachesTheVoiceInTenths)
{
    const RateCase& rateCase = GetParam();
    SapiVoice voice;
    // Nothing reaches for the voice before it speaks.
    voice.setProsody(rateCase.screenReader, rateCase.ownRate);
    EXPECT_EQ(voice.rate(), std::nullopt);
    // The first call reaches the voice. Without a voice installed, Speak itself may fail after
    // the voice was reached; a voice not reached reports no rate below.
    try {
        voice.purge();
    } catch (const VoiceError&) {
    }
    EXPECT_EQ(voice.rate(), rateCase.reported);
    // Once reached, a new rate goes to the voice at once.
    voice.setProsody({}, -rateCase.reported);
    EXPECT_EQ(voice.rate(), -rateCase.reported);
    // With no rate wanted any more (Ctrl+0 on Windows), the voice is back at the rate a voice
    // comes with.
    SapiVoice untouched;
    try {
        untouched.purge();
    } catch (const VoiceError&) {
    }
    voice.setProsody({}, std::nullopt);
    EXPECT_EQ(voice.rate(), untouched.rate());
}

INSTANTIATE_TEST_SUITE_P(
    Rates, RealSpVoiceRate,
    testing::Values(RateCase{"OwnRateWinsOverTheScreenReaders", Prosody{40, {}, {}}, 70, 70},
                    RateCase{"TheScreenReadersWithoutAnOwnRate", Prosody{-30, {}, {}}, std::nullopt, -30},
                    RateCase{"HalfwayStepsRoundAwayFromZero", Prosody{}, 35, 40},
                    RateCase{"TheFastestIsTen", Prosody{}, 100, 100},
                    RateCase{"TheSlowestIsMinusTen", Prosody{}, -100, -100}),
    [](const testing::TestParamInfo<RateCase>& test) { return std::string(test.param.name); });

}  // namespace
