// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechdvoice.h"

#include <libspeechd.h>
#include <pthread.h>

#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace speech {

namespace {

constexpr const char* CLIENT_NAME = "zorvane";

// libspeechd writes to its socket with plain write(): once the service has gone, that write
// would raise SIGPIPE and end the program. For the length of a call this thread keeps SIGPIPE
// blocked, and a SIGPIPE that the call caused is taken off the pending set before unblocking,
// so the failure comes back as an error return instead. The handling of SIGPIPE stays as the
// rest of the program set it. A service autospawned during a call inherits the blocked mask;
// speech-dispatcher ignores SIGPIPE itself, so that changes nothing for it.
class SigpipeGuard {
public:
    SigpipeGuard()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
        pendingBefore_ = sigpipePending();
    }
    ~SigpipeGuard()
    {
        if (!pendingBefore_ && sigpipePending()) {
            const timespec noWait{};
            while (sigtimedwait(&pipe_, nullptr, &noWait) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    SigpipeGuard(const SigpipeGuard&) = delete;
    SigpipeGuard& operator=(const SigpipeGuard&) = delete;

private:
    static bool sigpipePending()
    {
        sigset_t pending;
        sigemptyset(&pending);
        return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }

    sigset_t pipe_{};
    sigset_t saved_{};
    bool pendingBefore_ = false;
};

// speech-dispatcher's own error text, without the trailing periods and blanks.
std::string trimmedError(const char* text)
{
    std::string message = text != nullptr ? text : "";
    while (!message.empty() && (message.back() == '.' || static_cast<unsigned char>(message.back()) <= 32))
        message.pop_back();
    return message.empty() ? std::string("Cannot connect to Speech Dispatcher") : message;
}

// What a failed connection says about the socket, without what it says about autospawn.
std::string_view connectPart(std::string_view message)
{
    return message.substr(0, message.find(" Autospawn:"));
}

// What a connection gets when the player has set nothing for it in speech-dispatcher: rate and
// pitch 0, and volume 100 as Debian's configuration (and spd-conf's) has it, or the service's
// built-in 0 where a configuration names none.
bool untouched(const Prosody& own)
{
    return own.rate == 0 && own.pitch == 0 && (own.volume == 100 || own.volume == 0);
}

// The game's texts are English. A player's English (en-GB, or one chosen for the game alone) is
// kept; any other language would spell the letters with its own names. Plain "en" is kept too,
// where the player chose it; it is never chosen for them, as espeak-ng takes it for another voice.
std::string englishFor(const std::string& language)
{
    return language.starts_with("en") ? language : std::string("en-US");
}

// A setting of the connection as the service reports it ("251-VALUE" on the reply's first line).
// libspeechd's own getters parse a reply they never got when the connection dies in the middle of
// one, and take the program with them; this one reports nothing instead.
std::optional<std::string> reported(SPDConnection* handle, const char* setting)
{
    std::string command = std::string("GET ") + setting;
    char* reply = nullptr;
    const int answered = spd_execute_command_with_reply(handle, command.data(), &reply);
    const std::unique_ptr<char, decltype(&std::free)> owned(reply, &std::free);
    if (answered != 0 || reply == nullptr)
        return std::nullopt;
    const std::string_view text(reply);
    if (text.size() < 4 || text[3] != '-')
        return std::nullopt;
    return std::string(text.substr(4, text.find("\r\n") - 4));
}

std::optional<int> reportedNumber(SPDConnection* handle, const char* setting)
{
    const std::optional<std::string> text = reported(handle, setting);
    if (!text)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

// Tells the hook a slow step has begun, and that it has ended however it ends.
class SlowStep {
public:
    explicit SlowStep(const Voice::SlowStepHook& hook) : hook_(hook)
    {
        if (hook_)
            hook_(true);
    }
    ~SlowStep()
    {
        if (hook_)
            hook_(false);
    }
    SlowStep(const SlowStep&) = delete;
    SlowStep& operator=(const SlowStep&) = delete;

private:
    const Voice::SlowStepHook& hook_;
};

}  // namespace

struct SpeechdVoice::Connection {
    // Single mode: each request reads its own reply in the calling thread, so a dead socket
    // shows as a failed call at once and no reader thread can be left waiting.
    explicit Connection(bool autospawn)
    {
        char* error = nullptr;
        handle = spd_open2(CLIENT_NAME, nullptr, nullptr, SPD_MODE_SINGLE, nullptr, autospawn ? 1 : 0, &error);
        if (handle == nullptr) {
            std::string message = trimmedError(error);
            std::free(error);
            throw VoiceError(message);
        }
        std::free(error);
    }
    ~Connection() { spd_close(handle); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The language and punctuation the game's texts need, on every connection, whatever the service
    // holds: speech-dispatcher was seen keeping another client's language for a client that set none.
    // Punctuation none: the game's colons and periods are there for the ear, never to be read out.
    bool prepare()
    {
        const std::string language = englishFor(reported(handle, "LANGUAGE").value_or(""));
        if (spd_set_language(handle, language.c_str()) != 0 || spd_set_punctuation(handle, SPD_PUNCT_NONE) != 0)
            return false;
        own = {reportedNumber(handle, "RATE"), reportedNumber(handle, "PITCH"), reportedNumber(handle, "VOLUME")};
        return own.rate && own.pitch && own.volume;
    }

    bool apply(const Prosody& wanted)
    {
        return spd_set_voice_rate(handle, *wanted.rate) == 0 && spd_set_voice_pitch(handle, *wanted.pitch) == 0 &&
               spd_set_volume(handle, *wanted.volume) == 0;
    }

    SPDConnection* handle = nullptr;
    // What the service gave this connection: its defaults, or the player's section for the game.
    Prosody own;
};

SpeechdVoice::SpeechdVoice() = default;

// Closing only closes the socket: nothing is written, so no SIGPIPE can come of it.
SpeechdVoice::~SpeechdVoice() = default;

template <typename Request>
void SpeechdVoice::send(Request request, const char* failure)
{
    SigpipeGuard guard;
    const bool kept = connectIfNeeded();
    if (request(connection_->handle))
        return;
    connection_.reset();
    if (kept) {
        connect();
        if (request(connection_->handle))
            return;
        connection_.reset();
    }
    throw VoiceError(failure);
}

// A refused autospawn costs about a second (the service starts and declines), and while the
// service is away every speak and every key in the invalid list connects again. So once a spawn
// has failed, the following attempts only connect, until one succeeds; while the socket fails
// the same way, they report the refusal they stand for, so the player sees the same box.
std::unique_ptr<SpeechdVoice::Connection> SpeechdVoice::open()
{
    try {
        return std::make_unique<Connection>(false);
    } catch (const VoiceError&) {
        if (!spawnRefusal_.empty())
            throw;
        // Nothing serves the socket: starting the service takes seconds on a loaded machine, even
        // to refuse.
        const SlowStep slow(slowStep_);
        return std::make_unique<Connection>(true);
    }
}

void SpeechdVoice::connect()
{
    try {
        auto opened = open();
        spawnRefusal_.clear();
        if (!opened->prepare() || !opened->apply(wanted(*opened)))
            throw VoiceError("Speech Dispatcher did not take the voice settings");
        connection_ = std::move(opened);
    } catch (const VoiceError& error) {
        if (spawnRefusal_.empty()) {
            spawnRefusal_ = error.what();
            throw;
        }
        if (connectPart(error.what()) == connectPart(spawnRefusal_))
            throw VoiceError(spawnRefusal_);
        throw;
    }
}

bool SpeechdVoice::connectIfNeeded()
{
    if (connection_ != nullptr)
        return true;
    connect();
    return false;
}

Prosody SpeechdVoice::wanted(const Connection& connection) const
{
    // The player's settings for the game in speech-dispatcher win over the screen reader's.
    const bool followed = untouched(connection.own);
    const auto pick = [&](const std::optional<int>& fromScreenReader, const std::optional<int>& own) {
        return followed && fromScreenReader ? fromScreenReader : own;
    };
    Prosody result{pick(screenReader_.rate, connection.own.rate), pick(screenReader_.pitch, connection.own.pitch),
                   pick(screenReader_.volume, connection.own.volume)};
    if (ownRate_)
        result.rate = ownRate_;
    return result;
}

void SpeechdVoice::setProsody(const Prosody& screenReader, std::optional<int> ownRate)
{
    screenReader_ = screenReader;
    ownRate_ = ownRate;
    if (connection_ != nullptr)
        send([this](SPDConnection*) { return connection_->apply(wanted(*connection_)); },
             "Speech Dispatcher did not take the voice settings");
}

std::optional<int> SpeechdVoice::rate()
{
    SigpipeGuard guard;
    connectIfNeeded();
    return wanted(*connection_).rate;
}

void SpeechdVoice::queue(const std::string& utf8Text)
{
    // Message priority: such texts are spoken one after the other, none cuts another short.
    send([&utf8Text](SPDConnection* handle) { return spd_say(handle, SPD_MESSAGE, utf8Text.c_str()) >= 0; },
         "Speech Dispatcher did not accept the text");
}

void SpeechdVoice::purge()
{
    send([](SPDConnection* handle) { return spd_cancel(handle) == 0; },
         "Speech Dispatcher did not stop the speech");
}

}  // namespace speech
