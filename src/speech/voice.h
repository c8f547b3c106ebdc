// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace speech {

// A failure of the voice; the message is what the player sees in the error box.
class VoiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rate, pitch and volume on speech-dispatcher's scale (-100 to 100 each); an unset one is the
// service's own.
struct Prosody {
    std::optional<int> rate;
    std::optional<int> pitch;
    std::optional<int> volume;
    bool operator==(const Prosody&) const = default;
};

// The two things the game needs of a text-to-speech service, and the player's voice settings.
class Voice {
public:
    virtual ~Voice() = default;
    // Queues a UTF-8 text behind those already queued and returns without waiting for speech.
    virtual void queue(const std::string& utf8Text) = 0;
    // Stops the text being spoken and drops every queued one before returning.
    virtual void purge() = 0;

    // The screen reader's prosody, taken only where the player has set none for the game in the
    // service itself, and the rate the player chose in the game, taken always. A voice that has no
    // such settings speaks as it is.
    virtual void setProsody(const Prosody& screenReader, std::optional<int> ownRate)
    {
        static_cast<void>(screenReader);
        static_cast<void>(ownRate);
    }
    // The rate texts go out at now, where the voice knows it.
    virtual std::optional<int> rate() { return std::nullopt; }
    // Told true when the voice begins a step that may rightly take long (starting the service) and
    // false when it ends, so that whoever waits on the voice gives that step more time.
    using SlowStepHook = std::function<void(bool begun)>;
    virtual void setSlowStepHook(SlowStepHook hook) { static_cast<void>(hook); }
    // Raises what went wrong after a call had returned: a failure that came late, or a call the
    // service left unanswered. A voice that answers every call before returning has none.
    virtual void raiseLateFailure() {}
};

}  // namespace speech
