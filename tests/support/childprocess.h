// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Steps run in a forked child process, so that process-wide changes (user id, resource limits,
// the peak memory figure) stay in the child.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <exception>
#include <string>

namespace testsupport {

// Runs action in a forked child and gives back the text it returned.
template <typename Action>
std::string inChild(Action&& action)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        std::string result;
        try {
            result = action();
        } catch (const std::exception& error) {
            result = std::string("unexpected exception: ") + error.what();
        }
        const char* data = result.data();
        std::size_t left = result.size();
        while (left > 0) {
            const ssize_t put = ::write(channel[1], data, left);
            if (put <= 0) {
                ::_exit(1);
            }
            data += put;
            left -= static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char chunk[256];
    ssize_t got;
    while ((got = ::read(channel[0], chunk, sizeof chunk)) > 0) {
        result.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "child failed";
    }
    return result;
}

inline constexpr const char* CANNOT_DROP_ROOT = "cannot drop root";

// As inChild, but as the unprivileged user nobody, since root passes every permission check.
template <typename Action>
std::string asUnprivileged(Action&& action)
{
    return inChild([&]() -> std::string {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return CANNOT_DROP_ROOT;
        }
        return action();
    });
}

}  // namespace testsupport
