// SPDX-License-Identifier: GPL-3.0-or-later
#include "voiceworker.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace speech {

namespace {
using Clock = std::chrono::steady_clock;
// The window's waits are counted over this span: however many texts a handler queues, a slow
// service holds the window at most Bounds::answer in it.
constexpr auto WAIT_SPAN = std::chrono::seconds(1);
}  // namespace

struct VoiceWorker::Job {
    enum class Kind { Text, Purge, Prosody, Rate };
    Kind kind = Kind::Text;
    std::string text;
    Prosody screenReader;
    std::optional<int> ownRate;
    std::uint64_t id = 0;
};

struct VoiceWorker::Shared {
    Shared(std::unique_ptr<Voice> inner, Bounds limits) : voice(std::move(inner)), bounds(limits) {}

    // Only the worker's thread touches the voice.
    std::unique_ptr<Voice> voice;
    const Bounds bounds;

    std::mutex mutex;
    std::condition_variable jobAdded;
    std::condition_variable jobAnswered;
    std::deque<Job> jobs;
    bool closing = false;
    bool finished = false;

    std::uint64_t lastId = 0;
    std::uint64_t lastAnswered = 0;
    // The job the window's thread waits for, and whether the service took it.
    std::uint64_t awaited = 0;
    bool awaitedTaken = false;

    // The job in the service's hands, and since when.
    std::uint64_t busyWith = 0;
    Clock::time_point busySince;
    // The voice is in a step it called slow.
    bool slowStep = false;
    // Set when the player was told the service does not answer; until it answers a call in time
    // again, no other report of it is made.
    bool outage = false;

    // A failure the player has not been shown yet.
    std::optional<std::string> failure;
    std::optional<int> knownRate;

    Clock::time_point waitSpanStart;
    Clock::duration waitedInSpan{};

    // Every job not yet handed to the service is dropped, as answered.
    void dropQueued()
    {
        jobs.clear();
        lastAnswered = lastId;
        jobAnswered.notify_all();
    }
    bool stuck() const { return outage && busyWith != 0; }
};

VoiceWorker::VoiceWorker(std::unique_ptr<Voice> voice, Bounds bounds)
    : shared_(std::make_shared<Shared>(std::move(voice), bounds))
{
    // The voice lives in the shared state, so the state outlives every call of the hook.
    Shared* shared = shared_.get();
    shared_->voice->setSlowStepHook([shared](bool begun) {
        std::lock_guard lock(shared->mutex);
        shared->slowStep = begun;
        // What follows a slow step is timed from its end.
        shared->busySince = Clock::now();
    });
    thread_ = std::thread(run, shared_);
}

// A call the service never answers keeps the thread; it then ends with the program.
VoiceWorker::~VoiceWorker()
{
    bool finished = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->closing = true;
        shared_->jobs.clear();
        shared_->jobAdded.notify_all();
        finished =
            shared_->jobAnswered.wait_for(lock, shared_->bounds.atClose, [this] { return shared_->finished; });
    }
    if (finished)
        thread_.join();
    else
        thread_.detach();
}

void VoiceWorker::run(const std::shared_ptr<Shared>& shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->jobAdded.wait(lock, [&] { return shared->closing || !shared->jobs.empty(); });
        if (shared->closing)
            break;
        Job job = std::move(shared->jobs.front());
        shared->jobs.pop_front();
        shared->busyWith = job.id;
        shared->busySince = Clock::now();
        lock.unlock();

        std::optional<std::string> error;
        std::optional<int> rate;
        try {
            switch (job.kind) {
            case Job::Kind::Text:
                shared->voice->queue(job.text);
                break;
            case Job::Kind::Purge:
                shared->voice->purge();
                break;
            case Job::Kind::Prosody:
                shared->voice->setProsody(job.screenReader, job.ownRate);
                break;
            case Job::Kind::Rate:
                break;
            }
            // After a text or a purge the service is connected, so the rate costs no request; after
            // new settings it is left unknown, so that a switched-off voice is not connected for it.
            if (job.kind != Job::Kind::Prosody)
                rate = shared->voice->rate();
        } catch (const std::exception& caught) {
            error = caught.what();
        }

        lock.lock();
        const bool inTime = Clock::now() - shared->busySince < shared->bounds.noAnswer;
        shared->slowStep = false;
        shared->busyWith = 0;
        shared->lastAnswered = std::max(shared->lastAnswered, job.id);
        if (job.id == shared->awaited)
            shared->awaitedTaken = !error;
        // An answer in time, even a refusal, ends the outage: a service that has gone is reported
        // at every text again.
        if (inTime)
            shared->outage = false;
        if (!error) {
            shared->knownRate = job.kind == Job::Kind::Prosody ? std::nullopt : rate;
        } else if (job.kind != Job::Kind::Purge && !shared->outage && !shared->closing) {
            // Silencing is best effort; any other failure stops what was queued behind it.
            if (!shared->failure)
                shared->failure = *error;
            shared->dropQueued();
        }
        shared->jobAnswered.notify_all();
    }
    shared->finished = true;
    shared->jobAnswered.notify_all();
}

bool VoiceWorker::submit(Job job)
{
    std::unique_lock lock(shared_->mutex);
    Shared& shared = *shared_;
    // The player was told: what would only wait behind the unanswered call is dropped.
    if (shared.stuck())
        return false;
    job.id = ++shared.lastId;
    shared.jobs.push_back(std::move(job));
    shared.jobAdded.notify_one();

    const auto now = Clock::now();
    if (now - shared.waitSpanStart >= WAIT_SPAN) {
        shared.waitSpanStart = now;
        shared.waitedInSpan = {};
    }
    const auto left =
        std::max<Clock::duration>(Clock::duration::zero(), shared.bounds.answer - shared.waitedInSpan);
    const std::uint64_t id = shared.lastId;
    shared.awaited = id;
    shared.awaitedTaken = false;
    const bool answered = shared.jobAnswered.wait_for(lock, left, [&] { return shared.lastAnswered >= id; });
    shared.waitedInSpan += Clock::now() - now;
    shared.awaited = 0;
    return !answered || shared.awaitedTaken;
}

void VoiceWorker::raiseFailure()
{
    std::lock_guard lock(shared_->mutex);
    if (shared_->failure) {
        const std::string message = *shared_->failure;
        shared_->failure.reset();
        throw VoiceError(message);
    }
}

void VoiceWorker::submitOrRaise(Job job)
{
    // Not taken: it failed, or a failure before it dropped it. Either way the handler stops here.
    if (!submit(std::move(job)))
        raiseFailure();
}

void VoiceWorker::queue(const std::string& utf8Text)
{
    submitOrRaise({Job::Kind::Text, utf8Text, {}, {}, 0});
}

void VoiceWorker::purge()
{
    {
        std::lock_guard lock(shared_->mutex);
        std::erase_if(shared_->jobs, [](const Job& job) { return job.kind == Job::Kind::Text; });
    }
    // Silencing is best effort: a failure it meets stays for the player to be shown.
    submit({Job::Kind::Purge, {}, {}, {}, 0});
}

void VoiceWorker::setProsody(const Prosody& screenReader, std::optional<int> ownRate)
{
    submitOrRaise({Job::Kind::Prosody, {}, screenReader, ownRate, 0});
}

std::optional<int> VoiceWorker::rate()
{
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->knownRate)
            return shared_->knownRate;
    }
    submitOrRaise({Job::Kind::Rate, {}, {}, {}, 0});
    std::lock_guard lock(shared_->mutex);
    return shared_->knownRate;
}

void VoiceWorker::raiseLateFailure()
{
    raiseFailure();
    std::lock_guard lock(shared_->mutex);
    Shared& shared = *shared_;
    const auto bound = shared.slowStep ? shared.bounds.slowStep : shared.bounds.noAnswer;
    if (shared.busyWith != 0 && !shared.outage && Clock::now() - shared.busySince >= bound) {
        shared.outage = true;
        shared.dropQueued();
        throw VoiceError(NO_ANSWER);
    }
}

}  // namespace speech
