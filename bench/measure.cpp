// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed on to the children by runProcess, so settings such as LANG apply to them as well.
extern char** environ;

namespace bench {

std::int64_t nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The seconds are widened before the multiplication, so it is done in 64 bits.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Takes its own copy because it sorts it. Empty input gives all zeros.
Stats statsOf(std::vector<double> values)
{
    Stats stats;
    if (values.empty()) {
        return stats;
    }
    std::sort(values.begin(), values.end());
    const auto at = [&](double fraction) {
        // Nearest rank: for 21 values ceil(0.99 * 21) = 21, so index 20, the largest. Small sets
        // thus report their maximum as p99.
        const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
        return values[std::min(index, values.size() - 1)];
    };
    stats.min = values.front();
    stats.max = values.back();
    stats.p99 = at(0.99);
    const std::size_t n = values.size();
    // An even count has no middle value, so the two around the middle are averaged: indexes 1 and
    // 2 of four.
    stats.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return stats;
}

namespace {

// Pipes and spawn attributes released on every path.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe()
    {
        // Close-on-exec keeps the pipe's own descriptors out of the child; the copy that dup2 puts
        // on its stdout stays open.
        if (pipe2(fd, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
    }
    ~Pipe()
    {
        for (int f : fd) {
            if (f >= 0) {
                close(f);
            }
        }
    }
    void closeEnd(int end)
    {
        close(fd[end]);
        // Marked as closed so that the destructor doesn't close the number again, which may by
        // then belong to another file.
        fd[end] = -1;
    }
};

struct FileActions {
    posix_spawn_file_actions_t actions{};
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
};

}  // namespace

Run runProcess(const std::vector<std::string>& argv, const std::string& cwd)
{
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // The argument array has to end with a null pointer.
    args.push_back(nullptr);

    Pipe out;
    FileActions files;
    posix_spawn_file_actions_addopen(&files.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files.actions, out.fd[1], 1);
    posix_spawn_file_actions_addopen(&files.actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&files.actions, cwd.c_str());

    Run run;
    pid_t pid = 0;
    run.startNs = nowNs();
    if (const int err = posix_spawnp(&pid, args[0], &files.actions, nullptr, args.data(), environ); err != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    // While the parent holds a write end, the read below would never report the end of the output.
    out.closeEnd(1);
    char buffer[4096];
    // The output is drained before the wait: a child blocked on a full pipe would never exit.
    for (;;) {
        const ssize_t got = read(out.fd[0], buffer, sizeof buffer);
        if (got > 0) {
            run.out.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would mix in those reaped before.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.wallNs = nowNs() - run.startNs;
    run.maxRssKb = usage.ru_maxrss;
    // An exit with 1 gives 1; a kill by signal 9 gives 137.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::size_t plainRead(const char* name)
{
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error(std::string("cannot open ") + name);
    }
    // Static, so that the buffer takes no stack; calls from two threads would share it.
    static char buffer[64 * 1024];
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            total += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(fd);
    return total;
}

}  // namespace bench
