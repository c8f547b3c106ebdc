// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "voice.h"

namespace speech {

// The voice over speech-dispatcher: one connection, opened on first use, closed on destruction.
class SpeechdVoice : public Voice {
public:
    SpeechdVoice();
    ~SpeechdVoice() override;
    SpeechdVoice(const SpeechdVoice&) = delete;
    SpeechdVoice& operator=(const SpeechdVoice&) = delete;

    void queue(const std::string& utf8Text) override;
    void purge() override;
    // Applied to the open connection at once, and to every later one as it opens.
    void setProsody(const Prosody& screenReader, std::optional<int> ownRate) override;
    std::optional<int> rate() override;
    void setSlowStepHook(SlowStepHook hook) override { slowStep_ = std::move(hook); }

private:
    struct Connection;
    // Runs one request, connecting first when there is no connection. A connection kept from an
    // earlier call may have died with its service: it gets one fresh connection and one retry.
    template <typename Request>
    void send(Request request, const char* failure);

    // Opens connection_; raises the service's reason when it cannot.
    void connect();
    // A connection to the running service, or else to one started by autospawn (while spawning
    // may be tried), a step the slow-step hook is told of.
    std::unique_ptr<Connection> open();
    // Opens connection_ unless one is kept; true when it was kept.
    bool connectIfNeeded();
    // The rate, pitch and volume for a connection, every one of them set.
    Prosody wanted(const Connection& connection) const;

    std::unique_ptr<Connection> connection_;
    // The message of the last failed autospawn; empty while spawning may be tried.
    std::string spawnRefusal_;
    Prosody screenReader_;
    std::optional<int> ownRate_;
    SlowStepHook slowStep_;
};

}  // namespace speech
