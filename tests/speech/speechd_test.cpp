// SPDX-License-Identifier: GPL-3.0-or-later
// The real voice under the real Speaker, against a private speech-dispatcher started by
// tests/support/speechd-session (see tests/speech/CMakeLists.txt for which suite runs where).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "failure.h"
#include "speaker.h"
#include "speechdvoice.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using speech::Speaker;
using speech::SpeechdVoice;
using speech::VoiceError;

std::string requiredEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) + " is not set: run under speechd-session");
    return value;
}

// Polls until the condition holds or the deadline passes; the caller asserts on what it sees.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::vector<std::string> readLines(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A child process given as argv, without a shell; waited for by the destructor if still running.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv, const std::optional<fs::path>& output = {})
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output)
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output->c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> args;
        for (const auto& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        const int error = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("cannot start " + argv[0]);
    }
    ~Child()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int wait()
    {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool running()
    {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_)
            pid_ = -1;
        return pid_ > 0;
    }

private:
    pid_t pid_ = -1;
};

int run(const std::vector<std::string>& argv)
{
    return Child(argv).wait();
}

bool sigpipeBlocked()
{
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, SIGPIPE) == 1;
}

bool sigpipePending()
{
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
}

// ---- texts as the recording module hands them on ----

class Recorded : public ::testing::Test {
protected:
    void SetUp() override
    {
        record_ = requiredEnv("SPEECHD_RECORD_FILE");
        ctl_ = requiredEnv("SPEECHD_CTL");
        std::ofstream(record_, std::ios::trunc).flush();
        std::ofstream(record_.string() + ".settings", std::ios::trunc).flush();
    }
    // Whatever the service's defaults, every text reaches the module in English, no punctuation read.
    void TearDown() override
    {
        const char* expected = std::getenv("ZORVANE_EXPECT_LANGUAGE");
        std::string language = std::string("language=") + (expected != nullptr ? expected : "en") + " ";
        // The service hands the language over in lower case.
        std::transform(language.begin(), language.end(), language.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const std::string& line : readLines(record_.string() + ".settings")) {
            EXPECT_TRUE(line.starts_with(language)) << line;
            EXPECT_NE(line.find(" punctuation=none "), std::string::npos) << line;
        }
    }

    // What the service was handed, once it holds at least `count` texts (or the wait ends).
    std::vector<std::string> heard(std::size_t count) const
    {
        waitFor([&] { return readLines(record_).size() >= count; });
        return readLines(record_);
    }

    fs::path record_;
    std::string ctl_;
    SpeechdVoice voice_;
    Speaker speaker_{voice_};
};

TEST_F(Recorded, TextsArriveInTheOrderQueued)
{
    speaker_.speak("One.");
    speaker_.speak("");
    speaker_.speak("Three, it's \"quoted\"; 100% $HOME `true` \\n.");
    EXPECT_EQ(heard(3),
              (std::vector<std::string>{"One.", "Null", "Three, it's \"quoted\"; 100% $HOME `true` \\n."}));
}

TEST_F(Recorded, AGameStartWithItsSpelling)
{
    const std::string word = "DICTIONARY";
    speaker_.speak("The word is: " + word + ".");
    speaker_.speak(word + ": is spelled:");
    for (char letter : word)
        speaker_.queueDirect(std::string(1, letter));

    std::vector<std::string> expected{"The word is: DICTIONARY.", "DICTIONARY: is spelled:"};
    for (char letter : word)
        expected.emplace_back(1, letter);
    EXPECT_EQ(heard(expected.size()), expected);
}

TEST_F(Recorded, Windows1252TextArrivesAsUtf8)
{
    speaker_.speak("Caf\xe9 \x80 5, na\xefve \xc9t\xe9.");
    EXPECT_EQ(heard(1), std::vector<std::string>{"Café € 5, naïve Été."});
}

TEST_F(Recorded, SpeechOffQueuesNothing)
{
    speaker_.speechon = false;
    speaker_.speak("not to be heard");
    speaker_.speechon = true;
    speaker_.speak("heard");
    EXPECT_EQ(heard(1), std::vector<std::string>{"heard"});
}

TEST_F(Recorded, SpeakFailsWhileTheServiceIsDownAndWorksOnceItIsBack)
{
    speaker_.speak("before");
    ASSERT_EQ(heard(1), std::vector<std::string>{"before"});

    ASSERT_EQ(run({ctl_, "stop"}), 0);
    // The write to the dead socket must come back as an error, not a SIGPIPE ending this process.
    const std::string stopped = testsupport::failure<VoiceError>([this] { speaker_.speak("while stopped"); });
    EXPECT_NE(stopped, testsupport::NO_ERROR) << "speak reached a stopped service";
    EXPECT_NE(stopped, "");
    EXPECT_FALSE(sigpipeBlocked());
    EXPECT_FALSE(sigpipePending());
    speaker_.quietnow();

    ASSERT_EQ(run({ctl_, "start"}), 0);
    speaker_.speak("after");
    EXPECT_EQ(heard(2), (std::vector<std::string>{"before", "after"}));
}

// The connection outlives the service: the next text finds it dead, and the voice reconnects.
TEST_F(Recorded, AConnectionKeptAcrossARestartIsReopened)
{
    speaker_.speak("first");
    ASSERT_EQ(heard(1), std::vector<std::string>{"first"});
    ASSERT_EQ(run({ctl_, "stop"}), 0);
    ASSERT_EQ(run({ctl_, "start"}), 0);
    EXPECT_NO_THROW(speaker_.speak("second"));
    EXPECT_EQ(heard(2), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(sigpipePending());
}

// ---- purge, with a recorder that dwells on each text ----

// quietnow silences the voice whether speech is on or off.
class Purge : public ::testing::TestWithParam<bool> {};

TEST_P(Purge, DropsTheQueuedTextsAndTheNextTextIsHeard)
{
    const fs::path record = requiredEnv("SPEECHD_RECORD_FILE");
    std::ofstream(record, std::ios::trunc).flush();
    SpeechdVoice voice;
    Speaker speaker(voice);
    constexpr int BATCH = 8;
    for (int i = 1; i <= BATCH; ++i)
        speaker.speak("batch " + std::to_string(i));
    speaker.speechon = GetParam();
    speaker.quietnow();
    speaker.speechon = true;
    speaker.speak("marker");

    ASSERT_TRUE(waitFor([&] {
        const auto lines = readLines(record);
        return !lines.empty() && lines.back() == "marker";
    })) << "the text after the purge never arrived";
    // Anything still queued behind the purge would follow the marker within two dwell times.
    std::this_thread::sleep_for(1s);
    const auto lines = readLines(record);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "marker");
    ASSERT_LT(lines.size(), static_cast<std::size_t>(BATCH) + 1) << "the purge dropped nothing";
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i], "batch " + std::to_string(i + 1));
}

INSTANTIATE_TEST_SUITE_P(SpeechOnAndOff, Purge, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "SpeechOn" : "SpeechOff";
                         });

// ---- no service reachable ----

class Unreachable : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("zorvane-unreachable-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        socket_ = folder_ / "speechd.sock";
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_.string()).c_str(), 1);
    }
    void TearDown() override
    {
        // Autospawn must refuse a socket its configuration does not name: nothing may serve it.
        EXPECT_FALSE(fs::exists(socket_));
        EXPECT_FALSE(aProcessNames(socket_.string())) << "a speech-dispatcher was spawned";
        fs::remove_all(folder_);
    }

    static bool aProcessNames(const std::string& text)
    {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator("/proc", error)) {
            std::ifstream in(entry.path() / "cmdline", std::ios::binary);
            std::stringstream cmdline;
            cmdline << in.rdbuf();
            if (cmdline.str().find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    static std::string failureOf(Speaker& speaker)
    {
        const std::string text = testsupport::failure<VoiceError>([&] { speaker.speak("anything"); });
        EXPECT_NE(text, testsupport::NO_ERROR) << "speak did not fail";
        return text == testsupport::NO_ERROR ? std::string() : text;
    }

    fs::path folder_;
    fs::path socket_;
    SpeechdVoice voice_;
    Speaker speaker_{voice_};
};

TEST_F(Unreachable, SpeechOffNeverConnects)
{
    speaker_.speechon = false;
    EXPECT_NO_THROW(speaker_.speak("unheard"));
    EXPECT_NO_THROW(speaker_.speak(""));
}

TEST_F(Unreachable, SpeakFailsWithTheServiceTextEachTime)
{
    const std::string first = failureOf(speaker_);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.back(), '.');
    EXPECT_GT(static_cast<unsigned char>(first.back()), 32);
    EXPECT_NE(first.find(socket_.string()), std::string::npos) << first;

    // Nothing is remembered: the next call goes through the whole connection again.
    EXPECT_EQ(failureOf(speaker_), first);
}

TEST_F(Unreachable, QuietnowStaysSilent)
{
    speaker_.quietnow();
    speaker_.speechon = false;
    speaker_.quietnow();
    speaker_.speechon = true;
    EXPECT_FALSE(failureOf(speaker_).empty());
}

// ---- real sound: espeak-ng into the null sink ----

constexpr int RATE = 16000;

// Records the null sink's monitor as 16-bit mono samples into a file while it lives. The monitor
// gives samples only while the sink plays, and keeps giving silent ones for a while after.
class SinkRecording {
public:
    explicit SinkRecording(const fs::path& file)
        : file_(file),
          parec_({"parec", "-d", "zorvane_sink.monitor", "--format=s16le", "--rate=" + std::to_string(RATE),
                  "--channels=1", "--raw", "--latency-msec=20", "--process-time-msec=20"},
                 file)
    {
        // libpulse gives up on a stream the server never starts after 30 s.
        waitFor([&] { return recorded() || !parec_.running(); }, 30s);
        if (!recorded())
            throw std::runtime_error("parec got no sample of the sink");
    }

    std::vector<std::int16_t> samples() const
    {
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> result(bytes.size() / 2);
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                  (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        return result;
    }

private:
    bool recorded() const
    {
        std::error_code error;
        const auto size = fs::file_size(file_, error);
        return !error && size > 0;
    }

    fs::path file_;
    Child parec_;
};

int peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int result = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        result = std::max(result, std::abs(static_cast<int>(samples[i])));
    return result;
}

constexpr int SOUND = 2000;  // speech peaks far above this
constexpr int SILENCE = 50;  // an idle null sink gives zeros

constexpr std::size_t seconds(double value)
{
    return static_cast<std::size_t>(value * RATE);
}

// Longer than any pause of the voice inside a text or between two of its texts.
constexpr std::size_t QUIET = seconds(1.5);

// Each test begins on a silent sink and ends on one, so that no test hears, or purges, a text of
// another: a purge stops only the texts of its own connection.
class Sound : public ::testing::Test {
protected:
    void SetUp() override
    {
        requiredEnv("PULSE_SERVER");
        file_ = fs::temp_directory_path() / ("zorvane-sink-" + std::to_string(getpid()) + ".raw");
        recording_.emplace(file_);
        ASSERT_TRUE(quietFor(QUIET)) << "the sink did not fall silent before the test";
    }
    void TearDown() override
    {
        speaker_.quietnow();
        EXPECT_TRUE(quietFor(QUIET)) << "the test's own texts went on after it";
        recording_.reset();
        fs::remove(file_);
    }

    std::size_t now() const { return recording_->samples().size(); }

    // Waits until the recording from `from` on holds speech.
    bool soundAfter(std::size_t from, std::chrono::milliseconds limit = 10s)
    {
        return waitFor([&] { return peak(recording_->samples(), from, SIZE_MAX) > SOUND; }, limit);
    }

    // Waits until the latest `span` of the recording is silent.
    bool quietFor(std::size_t span, std::chrono::milliseconds limit = 20s)
    {
        return waitFor(
            [&] {
                const auto samples = recording_->samples();
                return samples.size() >= span && peak(samples, samples.size() - span, SIZE_MAX) < SILENCE;
            },
            limit);
    }

    // Waits until the recording from `from` on holds at least `span` of speech from its first
    // sound to its latest one.
    bool soundingFor(std::size_t from, std::size_t span, std::chrono::milliseconds limit = 20s)
    {
        return waitFor(
            [&] {
                const auto samples = recording_->samples();
                std::size_t first = SIZE_MAX;
                std::size_t last = 0;
                for (std::size_t i = from; i < samples.size(); ++i) {
                    if (std::abs(static_cast<int>(samples[i])) > SOUND) {
                        first = std::min(first, i);
                        last = i;
                    }
                }
                return first != SIZE_MAX && last - first >= span;
            },
            limit);
    }

    fs::path file_;
    std::optional<SinkRecording> recording_;
    SpeechdVoice voice_;
    Speaker speaker_{voice_};
};

TEST_F(Sound, SpeakIsHeardToItsEnd)
{
    const std::size_t start = now();
    speaker_.speak("The word is: DICTIONARY.");
    ASSERT_TRUE(soundAfter(start)) << "no sound reached the sink";
    // The text ends by itself, and so the next test starts on a silent sink.
    EXPECT_TRUE(quietFor(QUIET)) << "the text did not end";
}

TEST_F(Sound, QuietnowSilencesALongTextAndTheNextTextIsHeard)
{
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += "This sentence is here only to keep the voice talking for a long while. ";
    const std::size_t start = now();
    speaker_.speak(longText);
    speaker_.speak("A queued text that must never be heard.");
    // Three seconds of sound: more than any short text before this test could give, so what is
    // purged is this test's own long text.
    ASSERT_TRUE(soundingFor(start, seconds(3))) << "the long text did not sound for three seconds";

    speaker_.quietnow();
    // Sound already on its way to the sink may still arrive; then the sink must fall silent for
    // longer than any pause of the long text, and well before the queued text could begin.
    EXPECT_TRUE(quietFor(QUIET, 4s)) << "the voice went on after the purge";
    const std::size_t quiet = now();

    speaker_.speak("Heard again.");
    EXPECT_TRUE(soundAfter(quiet, 3s)) << "the text after the purge was not heard";
}

}  // namespace
