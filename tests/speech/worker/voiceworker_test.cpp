// SPDX-License-Identifier: GPL-3.0-or-later
// The voice worker over a voice that misbehaves on purpose: it answers late, never, or fails.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "voiceworker.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using speech::VoiceError;
using speech::VoiceWorker;

// Small bounds, so that each case takes about a second, with room for a loaded machine.
constexpr VoiceWorker::Bounds BOUNDS{250ms, 1000ms, 150ms};

// A voice whose calls take as long as the test says, or wait until it lets them go, and fail
// when it says so. What it was given is kept in order.
class UnrulyVoice : public speech::Voice {
public:
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        bool held = false;
        std::chrono::milliseconds delay{0};
        // The delay is a step the voice calls slow, as starting the service is.
        bool slowStep = false;
        std::optional<std::string> failure;
        std::vector<std::string> heard;
    };

    explicit UnrulyVoice(std::shared_ptr<State> state) : state_(std::move(state)) {}

    void queue(const std::string& text) override { take(text); }
    void purge() override { take("<purge>"); }
    std::optional<int> rate() override { return 7; }
    void setSlowStepHook(SlowStepHook hook) override { hook_ = std::move(hook); }

private:
    void take(const std::string& text)
    {
        std::unique_lock lock(state_->mutex);
        state_->released.wait(lock, [this] { return !state_->held; });
        const auto delay = state_->delay;
        const bool slow = state_->slowStep && hook_;
        lock.unlock();
        if (slow)
            hook_(true);
        std::this_thread::sleep_for(delay);
        if (slow)
            hook_(false);
        lock.lock();
        if (state_->failure)
            throw VoiceError(*state_->failure);
        state_->heard.push_back(text);
    }

    std::shared_ptr<State> state_;
    SlowStepHook hook_;
};

class VoiceWorkerTest : public ::testing::Test {
protected:
    VoiceWorkerTest() : worker_(std::make_unique<UnrulyVoice>(state_), BOUNDS) {}

    void hold()
    {
        std::lock_guard lock(state_->mutex);
        state_->held = true;
    }
    void release()
    {
        {
            std::lock_guard lock(state_->mutex);
            state_->held = false;
        }
        state_->released.notify_all();
    }
    void failWith(const char* message)
    {
        std::lock_guard lock(state_->mutex);
        state_->failure = message;
    }
    void delayEach(std::chrono::milliseconds delay)
    {
        std::lock_guard lock(state_->mutex);
        state_->delay = delay;
    }
    std::vector<std::string> heard()
    {
        std::lock_guard lock(state_->mutex);
        return state_->heard;
    }
    // What raiseLateFailure raises within the time given, or nothing.
    std::optional<std::string> lateFailure(std::chrono::milliseconds within)
    {
        const auto until = Clock::now() + within;
        do {
            try {
                worker_.raiseLateFailure();
            } catch (const VoiceError& error) {
                return error.what();
            }
            std::this_thread::sleep_for(5ms);
        } while (Clock::now() < until);
        return std::nullopt;
    }
    void waitHeard(std::size_t count)
    {
        const auto until = Clock::now() + 2s;
        while (heard().size() < count && Clock::now() < until)
            std::this_thread::sleep_for(2ms);
    }

    std::shared_ptr<UnrulyVoice::State> state_ = std::make_shared<UnrulyVoice::State>();
    VoiceWorker worker_;
};

TEST_F(VoiceWorkerTest, TextsReachTheVoiceInOrderAndAQuickFailureIsRaisedByItsCall)
{
    for (const char* text : {"one", "two", "three"})
        worker_.queue(text);
    worker_.purge();
    waitHeard(4);
    EXPECT_EQ(heard(), (std::vector<std::string>{"one", "two", "three", "<purge>"}));
    EXPECT_EQ(worker_.rate(), 7);

    failWith("Cannot connect to Speech Dispatcher");
    EXPECT_THROW(worker_.queue("four"), VoiceError);
    // Raised once: nothing is left for the window's watch.
    EXPECT_EQ(lateFailure(100ms), std::nullopt);
    // Silencing is best effort.
    EXPECT_NO_THROW(worker_.purge());
}

TEST_F(VoiceWorkerTest, AVoiceThatNeverAnswersIsReportedOnceAndTheTextsBehindItAreDropped)
{
    hold();
    const auto start = Clock::now();
    worker_.queue("held");
    for (const char* text : {"behind one", "behind two"})
        worker_.queue(text);
    EXPECT_LT(Clock::now() - start, 3 * BOUNDS.answer);

    EXPECT_EQ(lateFailure(BOUNDS.noAnswer + 500ms), std::string(VoiceWorker::NO_ANSWER));
    // While the call stays unanswered, later texts go nowhere and nothing more is reported.
    worker_.queue("while stuck");
    EXPECT_EQ(lateFailure(BOUNDS.noAnswer + 100ms), std::nullopt);

    release();
    waitHeard(1);
    // The worker takes the late answer just after the voice has it.
    std::this_thread::sleep_for(100ms);
    worker_.queue("after");
    waitHeard(2);
    EXPECT_EQ(heard(), (std::vector<std::string>{"held", "after"}));
}

TEST_F(VoiceWorkerTest, AFailureThatComesLateIsReportedOnceAndStopsWhatWasQueuedBehindIt)
{
    failWith("Speech Dispatcher did not accept the text");
    delayEach((BOUNDS.answer + BOUNDS.noAnswer) / 2);
    EXPECT_NO_THROW(worker_.queue("late"));
    worker_.queue("behind");
    EXPECT_EQ(lateFailure(1s), std::string("Speech Dispatcher did not accept the text"));
    EXPECT_EQ(lateFailure(4 * BOUNDS.answer), std::nullopt);
}

// Starting the service may take longer than a call may: a slow step is not taken for no answer,
// and a failure at its end is the one shown.
TEST_F(VoiceWorkerTest, AStepTheVoiceCallsSlowGetsMoreTime)
{
    {
        std::lock_guard lock(state_->mutex);
        state_->slowStep = true;
        state_->delay = BOUNDS.noAnswer + 500ms;
        state_->failure = "Autospawn failed";
    }
    worker_.queue("first");
    EXPECT_EQ(lateFailure(BOUNDS.noAnswer + 2s), std::string("Autospawn failed"));
}

// However many texts a handler queues, a slow voice holds the window for at most the answer
// bound in each second, so a tick is never held back by more.
TEST_F(VoiceWorkerTest, ASlowVoiceHoldsTheWindowOnlyForTheAnswerBound)
{
    delayEach(60ms);
    const auto start = Clock::now();
    for (int i = 0; i < 12; ++i)
        worker_.queue("letter " + std::to_string(i));
    const auto held = Clock::now() - start;
    EXPECT_LT(held, BOUNDS.answer + 150ms) << std::chrono::duration_cast<std::chrono::milliseconds>(held).count();
    waitHeard(12);
    EXPECT_EQ(heard().size(), 12U);
    EXPECT_EQ(heard().back(), "letter 11");
}

TEST_F(VoiceWorkerTest, PurgeDropsTheTextsNotYetHandedOver)
{
    hold();
    worker_.queue("playing");
    worker_.queue("queued");
    worker_.purge();
    release();
    waitHeard(2);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(heard(), (std::vector<std::string>{"playing", "<purge>"}));
}

TEST(VoiceWorkerClose, ClosingWhileTheVoiceNeverAnswersTakesOnlyTheCloseBound)
{
    auto state = std::make_shared<UnrulyVoice::State>();
    state->held = true;
    auto worker = std::make_unique<VoiceWorker>(std::make_unique<UnrulyVoice>(state), BOUNDS);
    worker->queue("held for ever");
    const auto start = Clock::now();
    worker.reset();
    EXPECT_LT(Clock::now() - start, BOUNDS.atClose + 200ms);
    // Let the left thread go, so that the test program ends cleanly.
    {
        std::lock_guard lock(state->mutex);
        state->held = false;
    }
    state->released.notify_all();
}

}  // namespace
