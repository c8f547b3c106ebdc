// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "voice.h"

namespace speech {

// Runs a voice on a thread of its own. A speech service may accept a connection and then never
// answer, or answer seconds late; the window's thread only hands texts over and waits a short,
// bounded time for the answer, so the clock and the keys go on whatever the service does.
//
// A failure that comes within the wait is raised by the call, as the voice itself would. One
// that comes later, and a call that gets no answer in time, are raised by raiseLateFailure,
// once each; the texts queued behind them are dropped, as a handler stops at its failing text.
// While the service keeps a call unanswered, further texts are dropped without another report;
// the next text after it answers (or its connection dies) goes to the service again.
class VoiceWorker : public Voice {
public:
    struct Bounds {
        // How long a call waits for the service's answer; well under a tick of the clock.
        std::chrono::milliseconds answer{200};
        // How long the service may take over one call (a start by autospawn included) before the
        // player is told it does not answer.
        std::chrono::milliseconds noAnswer{5000};
        // How long closing waits for a call in progress; past it the thread is left to the exit.
        std::chrono::milliseconds atClose{300};
        // How long a step the voice calls slow (starting the service) may take.
        std::chrono::milliseconds slowStep{20000};
    };

    explicit VoiceWorker(std::unique_ptr<Voice> voice) : VoiceWorker(std::move(voice), Bounds{}) {}
    VoiceWorker(std::unique_ptr<Voice> voice, Bounds bounds);
    ~VoiceWorker() override;
    VoiceWorker(const VoiceWorker&) = delete;
    VoiceWorker& operator=(const VoiceWorker&) = delete;

    void queue(const std::string& utf8Text) override;
    // Drops the texts not yet handed to the service at once, then stops the one being spoken.
    void purge() override;
    void setProsody(const Prosody& screenReader, std::optional<int> ownRate) override;
    // The rate last known; nullopt while the service has not told it yet.
    std::optional<int> rate() override;
    void raiseLateFailure() override;

    // The message shown when the service keeps a call unanswered.
    static constexpr const char* NO_ANSWER = "Speech Dispatcher did not answer";

private:
    struct Shared;
    struct Job;
    // Hands a job to the thread and waits for its answer within the bound. False when the
    // service did not take it: it failed, or was dropped behind a failure or an outage.
    bool submit(Job job);
    // submit, raising the failure that kept the job from the service.
    void submitOrRaise(Job job);
    // Raises the failure not yet shown, if there is one.
    void raiseFailure();
    static void run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace speech
