// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "voice.h"

namespace speech {

// The voice on Windows: SAPI 5's SpVoice through COM. The voice is reached on its first use (the
// running SpVoice registered as active, or else a new one) and kept until the destruction; a
// failed attempt leaves it unreached, so the next call tries again. COM runs as a single-threaded
// apartment on the thread that makes the voice, and every call comes from that thread. SpVoice
// queues and speaks on its own, so no call waits for speech.
class SapiVoice : public Voice {
public:
    SapiVoice();
    // Another COM class in SpVoice's place, in the registry's form "{XXXXXXXX-...}": a class that
    // is not registered, or one that is no voice, to show how the player is told.
    explicit SapiVoice(const std::string& classId);
    ~SapiVoice() override;
    SapiVoice(const SapiVoice&) = delete;
    SapiVoice& operator=(const SapiVoice&) = delete;

    void queue(const std::string& utf8Text) override;
    void purge() override;
    // Only the rate: the game's own when the player chose one, else the screen reader's, else the
    // one the voice came with. SAPI's rate runs from -10 to 10, a tenth of the scale the game keeps.
    void setProsody(const Prosody& screenReader, std::optional<int> ownRate) override;
    // The voice's rate as SpVoice tells it, once the voice is reached.
    std::optional<int> rate() override;

    // The SpVoice class.
    static constexpr const char* SP_VOICE = "{96749377-3391-11D2-9EE3-00C04F797396}";
    // The message when the class gives no voice interface.
    static constexpr const char* NOT_A_VOICE = "Interface not supported";

private:
    struct Com;
    // The voice's interface, reaching it first when it is not reached yet.
    Com& reached();
    void applyRate();

    std::unique_ptr<Com> com_;
    std::optional<int> wantedRate_;
};

}  // namespace speech
