// SPDX-License-Identifier: GPL-3.0-or-later
// From a text handed over to its first sound on the PulseAudio null sink: the game's voice (its
// speech-dispatcher connection already open, as in a game), spd-say and espeak-ng playing
// straight into the sink. Runs inside tests/support/speechd-session --espeak:
//   bench_voice
// The sink's monitor is recorded with parec; a read's samples are dated back from the moment the
// read returned, so parec's own latency is in every figure alike.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "measure.h"
#include "speechdvoice.h"

extern char** environ;

namespace {

constexpr int RATE = 22050;
constexpr int LOUD = 300;      // of 32767: above the null sink's digital silence
constexpr int QUIET_MS = 600;  // this long without a loud sample: the voice has finished
constexpr int TRIALS = 7;
const std::string TEXT = "Added: ANCHORITES.";

pid_t spawn(const std::vector<std::string>& argv, int stdoutFd)
{
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0) {
        posix_spawn_file_actions_adddup2(&files, stdoutFd, 1);
    } else {
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    return pid;
}

int reap(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// parec on the sink's monitor; remembers when the last loud sample was heard.
class Listener {
public:
    Listener()
    {
        int fd[2];
        if (pipe2(fd, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid_ = spawn({"parec", "--device=zorvane_sink.monitor", "--raw", "--format=s16le", "--channels=1",
                      "--rate=" + std::to_string(RATE), "--latency-msec=5"},
                     fd[1]);
        close(fd[1]);
        fd_ = fd[0];
        thread_ = std::thread([this] { listen(); });
    }
    ~Listener()
    {
        kill(pid_, SIGTERM);
        reap(pid_);
        thread_.join();
        close(fd_);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // The moment of the first loud sample after since, or -1 if none came within timeoutMs.
    std::int64_t firstSoundAfter(std::int64_t since, int timeoutMs)
    {
        const std::int64_t deadline = bench::nowNs() + std::int64_t{timeoutMs} * 1'000'000;
        while (bench::nowNs() < deadline) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                for (std::int64_t at : loud_) {
                    if (at >= since) {
                        return at;
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }

    // Waits until nothing loud was heard for QUIET_MS, then forgets what was heard.
    void waitForQuiet()
    {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::lock_guard<std::mutex> lock(mutex_);
            const std::int64_t last = loud_.empty() ? 0 : loud_.back();
            if (bench::nowNs() - last > std::int64_t{QUIET_MS} * 1'000'000) {
                loud_.clear();
                return;
            }
        }
    }

    bool hearsAnything() const { return bytes_.load() > 0; }

private:
    void listen()
    {
        std::vector<std::int16_t> samples(4096);
        for (;;) {
            const ssize_t got = read(fd_, samples.data(), samples.size() * sizeof(std::int16_t));
            if (got <= 0) {
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                return;
            }
            const std::int64_t arrived = bench::nowNs();
            bytes_ += got;
            const auto count = static_cast<std::size_t>(got) / sizeof(std::int16_t);
            // Only the first and the last loud sample of a read matter.
            std::vector<std::int64_t> found;
            for (std::size_t i = 0; i < count; ++i) {
                if (std::abs(samples[i]) > LOUD) {
                    found.push_back(arrived - static_cast<std::int64_t>(count - i) * 1'000'000'000 / RATE);
                    break;
                }
            }
            for (std::size_t i = count; i-- > 0;) {
                if (std::abs(samples[i]) > LOUD) {
                    found.push_back(arrived - static_cast<std::int64_t>(count - i) * 1'000'000'000 / RATE);
                    break;
                }
            }
            std::lock_guard<std::mutex> lock(mutex_);
            loud_.insert(loud_.end(), found.begin(), found.end());
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::int64_t> loud_;
    std::atomic<long> bytes_{0};
};

// One trial: what start() does, then the time to first sound in ms.
template <typename Start>
double trial(Listener& listener, Start start)
{
    listener.waitForQuiet();
    const std::int64_t t0 = bench::nowNs();
    start();
    const std::int64_t heard = listener.firstSoundAfter(t0, 5000);
    if (heard < 0) {
        throw std::runtime_error("no sound within 5 s");
    }
    return static_cast<double>(heard - t0) / 1e6;
}

}  // namespace

int main()
{
    try {
        Listener listener;
        speech::SpeechdVoice voice;
        // The game's connection opens at the first announcement and stays open.
        voice.queue("The word is: ANCHORITES.");
        if (listener.firstSoundAfter(0, 10000) < 0) {
            throw std::runtime_error(listener.hearsAnything() ? "the voice made no sound"
                                                              : "nothing recorded from zorvane_sink.monitor");
        }
        std::vector<double> game, spdSay, espeak;
        for (int i = 0; i < TRIALS; ++i) {
            game.push_back(trial(listener, [&] { voice.queue(TEXT); }));
            pid_t said = 0;
            spdSay.push_back(trial(listener, [&] { said = spawn({"spd-say", TEXT}, -1); }));
            reap(said);
            pid_t spoken = 0;
            espeak.push_back(trial(listener, [&] { spoken = spawn({"espeak-ng", TEXT}, -1); }));
            reap(spoken);
        }
        const bench::Stats g = bench::statsOf(game), s = bench::statsOf(spdSay), e = bench::statsOf(espeak);
        std::printf("5. Voice, text handed over to its first sound on the null sink (parec on its monitor),\n"
                    "   \"%s\", %d trials each, ms as min / median\n",
                    TEXT.c_str(), TRIALS);
        std::printf("   game voice (connection open) %.1f / %.1f   spd-say %.1f / %.1f   espeak-ng to the sink "
                    "%.1f / %.1f\n",
                    g.min, g.median, s.min, s.median, e.min, e.median);
        std::printf("   game/spd-say %.2f (target <= 1)   game/espeak-ng %.2f\n", g.median / s.median,
                    g.median / e.median);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_voice: %s\n", error.what());
        return 1;
    }
    return 0;
}
