// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one test so that every process it starts ends with it, however the test ends.
//
//   test-reaper command args...
//
// CTest waits for a test's output to close, and at a test's time limit it kills the test's
// process and that process's children, never what left the tree (a server in a session of its
// own, a daemon, the orphans of a killed script): left running, they hold the output open and
// the whole run waits on them. So the command runs under a keeper that is a sub-reaper (every
// orphan of the test becomes its child, however it detached) and that is no child of this
// process (CTest's kill does not reach it). When the command ends, the keeper gives what is left
// a second to end on its own, names it, then sends SIGTERM, then SIGKILL, and reaps it all. When
// this process ends first (killed at the time limit, or told to stop), the keeper does the same
// at once. This process ends with the command's status, or dies of the command's signal.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What is still running when the command ends gets this long to end by itself (a guard removing
// its folder, a server seeing its client go), and this long after SIGTERM.
constexpr auto settleTime = 1s;
constexpr auto termTime = 3s;
// SIGKILL is not refused; this bounds only a process stuck in the kernel.
constexpr auto killTime = 10s;
// The status of a failure of the reaper itself, as env(1) and timeout(1) have it.
constexpr int ownFailure = 125;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_;
};

[[noreturn]] void failOwn(const char* what)
{
    std::fprintf(stderr, "test-reaper: %s: %s\n", what, std::strerror(errno));
    ::_exit(ownFailure);
}

struct Pipe {
    Fd read, write;
};

Pipe makePipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        failOwn("pipe");
    }
    return {Fd(ends[0]), Fd(ends[1])};
}

Fd signalFd(const sigset_t& signals)
{
    const int fd = ::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0) {
        failOwn("signalfd");
    }
    return Fd(fd);
}

void drain(const Fd& signals)
{
    signalfd_siginfo info;
    while (::read(signals.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
}

struct Process {
    pid_t pid;
    pid_t parent;
    char state;
};

// Every process on the machine, from /proc/PID/stat ("pid (name) state ppid ..."; the name may
// hold spaces and parentheses, so it is skipped to its last ")").
std::vector<Process> allProcesses()
{
    std::vector<Process> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = line.rfind(')');
        if (close == std::string::npos || close + 4 >= line.size()) {
            continue;
        }
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2) {
            found.push_back({static_cast<pid_t>(std::stoi(name)), static_cast<pid_t>(parent), state});
        }
    }
    return found;
}

// The living (not yet reaped, not a zombie) processes below this one.
std::vector<pid_t> descendants()
{
    std::multimap<pid_t, const Process*> children;
    const auto processes = allProcesses();
    for (const auto& process : processes) {
        children.emplace(process.parent, &process);
    }
    std::vector<pid_t> found;
    std::vector<pid_t> parents{::getpid()};
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        const auto [first, last] = children.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            parents.push_back(it->second->pid);
            if (it->second->state != 'Z') {
                found.push_back(it->second->pid);
            }
        }
    }
    return found;
}

std::string commandLine(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
    std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    while (!line.empty() && line.back() == '\0') {
        line.pop_back();
    }
    for (char& c : line) {
        if (c == '\0') {
            c = ' ';
        }
    }
    constexpr std::size_t shown = 300;
    if (line.size() > shown) {
        line.resize(shown);
        line += "...";
    }
    return line;
}

void signalAll(const std::vector<pid_t>& processes, int signal)
{
    for (const pid_t pid : processes) {
        ::kill(pid, signal);
        if (signal == SIGTERM) {
            // A stopped process acts on SIGTERM only once it runs.
            ::kill(pid, SIGCONT);
        }
    }
}

// Keeps the command's process and reaps every orphan that comes to it.
class Keeper {
public:
    Keeper(Fd launcher, Fd report, const sigset_t& original)
        : launcher_(std::move(launcher)), report_(std::move(report)), original_(original)
    {
    }

    [[noreturn]] void run(char** command)
    {
        if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
            failOwn("prctl(PR_SET_CHILD_SUBREAPER)");
        }
        // The keeper ends only when the command or the launcher does; its own signals wait.
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
            sigaddset(&blocked, signal);
        }
        ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
        sigset_t childSignals;
        sigemptyset(&childSignals);
        sigaddset(&childSignals, SIGCHLD);
        children_ = signalFd(childSignals);

        command_ = ::fork();
        if (command_ < 0) {
            failOwn("fork");
        }
        if (command_ == 0) {
            // A group of its own: a test that signals its group ("kill 0") does not reach the keeper.
            ::setpgid(0, 0);
            ::sigprocmask(SIG_SETMASK, &original_, nullptr);
            ::execvp(command[0], command);
            std::fprintf(stderr, "test-reaper: cannot run %s: %s\n", command[0], std::strerror(errno));
            ::_exit(errno == ENOENT ? 127 : 126);
        }

        int status = 0;
        const bool ended = waitForCommand(status);
        endTheRest(ended);
        if (!ended) {
            status = W_EXITCODE(ownFailure, 0);
        }
        const ssize_t written = ::write(report_.get(), &status, sizeof status);
        ::_exit(written == static_cast<ssize_t>(sizeof status) ? 0 : ownFailure);
    }

private:
    // Reaps what has ended; true while any child (so any descendant) is left.
    bool reap()
    {
        for (;;) {
            int status = 0;
            const pid_t pid = ::waitpid(-1, &status, WNOHANG);
            if (pid > 0) {
                if (pid == command_) {
                    commandStatus_ = status;
                    commandEnded_ = true;
                }
                continue;
            }
            return pid == 0;
        }
    }

    // True when the command ended, false when the launcher went first.
    bool waitForCommand(int& status)
    {
        for (;;) {
            pollfd watched[] = {{launcher_.get(), POLLIN, 0}, {children_.get(), POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                failOwn("poll");
            }
            if (watched[1].revents != 0) {
                drain(children_);
                reap();
                if (commandEnded_) {
                    status = commandStatus_;
                    return true;
                }
            }
            if (watched[0].revents != 0) {
                return false;
            }
        }
    }

    // Waits up to limit for every descendant to end; true when none is left.
    bool allGoneWithin(Clock::duration limit)
    {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            if (!reap()) {
                return true;
            }
            if (Clock::now() >= deadline) {
                return false;
            }
            // Only the keeper's own children signal it, so it looks again every 20 ms.
            pollfd watched{children_.get(), POLLIN, 0};
            ::poll(&watched, 1, 20);
            drain(children_);
        }
    }

    void endTheRest(bool commandEnded)
    {
        if (allGoneWithin(commandEnded ? Clock::duration(settleTime) : Clock::duration::zero())) {
            return;
        }
        const auto left = descendants();
        std::fprintf(stderr, "test-reaper: %s; ending what it left running:\n",
                     commandEnded ? "the test has ended" : "the test was stopped");
        for (const pid_t pid : left) {
            std::fprintf(stderr, "test-reaper:   %d %s\n", static_cast<int>(pid), commandLine(pid).c_str());
        }
        std::fflush(stderr);
        signalAll(left, SIGTERM);
        if (allGoneWithin(termTime)) {
            return;
        }
        // Whatever forks while it is being killed is found on the next sweep.
        const auto deadline = Clock::now() + killTime;
        while (Clock::now() < deadline) {
            signalAll(descendants(), SIGKILL);
            if (allGoneWithin(20ms)) {
                return;
            }
        }
        std::fprintf(stderr, "test-reaper: still running after SIGKILL:\n");
        for (const pid_t pid : descendants()) {
            std::fprintf(stderr, "test-reaper:   %d %s\n", static_cast<int>(pid), commandLine(pid).c_str());
        }
    }

    Fd launcher_;
    Fd report_;
    Fd children_;
    sigset_t original_;
    pid_t command_ = -1;
    int commandStatus_ = 0;
    bool commandEnded_ = false;
};

// Ends this process as the command ended: with its status, or by its signal.
[[noreturn]] void endAs(int status, const sigset_t& original)
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        ::signal(signal, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &original, nullptr);
        ::raise(signal);
        ::_exit(128 + signal);
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : ownFailure);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: test-reaper command args...\n");
        return 2;
    }
    // Being told to stop (CTest interrupted) ends the test the same way, and then this process.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        sigaddset(&stops, signal);
    }
    sigset_t original;
    ::sigprocmask(SIG_BLOCK, &stops, &original);
    const Fd stopSignals = signalFd(stops);

    // The keeper sees the launcher's end as the end of this pipe; the launcher gets the
    // command's status through the other.
    Pipe launcher = makePipe();
    Pipe report = makePipe();
    const pid_t between = ::fork();
    if (between < 0) {
        failOwn("fork");
    }
    if (between == 0) {
        launcher.write.reset();
        report.read.reset();
        // A session of its own, and a parent that has ended: no kill of this tree reaches it.
        ::setsid();
        const pid_t keeper = ::fork();
        if (keeper != 0) {
            ::_exit(keeper < 0 ? ownFailure : 0);
        }
        Keeper(std::move(launcher.read), std::move(report.write), original).run(argv + 1);
    }
    launcher.read.reset();
    report.write.reset();
    int betweenStatus = 0;
    while (::waitpid(between, &betweenStatus, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(betweenStatus) || WEXITSTATUS(betweenStatus) != 0) {
        std::fprintf(stderr, "test-reaper: the keeper did not start\n");
        return ownFailure;
    }

    int stoppedBy = 0;
    for (;;) {
        pollfd watched[] = {{report.read.get(), POLLIN, 0}, {stopSignals.get(), POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            failOwn("poll");
        }
        if (watched[1].revents != 0) {
            signalfd_siginfo info;
            if (::read(stopSignals.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info) &&
                stoppedBy == 0) {
                stoppedBy = static_cast<int>(info.ssi_signo);
                launcher.write.reset();
            }
        }
        if (watched[0].revents != 0) {
            int status = 0;
            const ssize_t got = ::read(report.read.get(), &status, sizeof status);
            if (got != static_cast<ssize_t>(sizeof status)) {
                std::fprintf(stderr, "test-reaper: the keeper ended without the test's status\n");
                return ownFailure;
            }
            if (stoppedBy != 0) {
                return 128 + stoppedBy;
            }
            endAs(status, original);
        }
    }
}
