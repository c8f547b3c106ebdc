#pragma once

#include "ioerror.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace wordfiles::test {

// A fresh folder that is the current directory while the object lives. World-searchable so
// that a child running as an unprivileged user reaches the files in it.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordfiles-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
        std::filesystem::permissions(path_, std::filesystem::perms(0755));
        previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (previous_ < 0 || ::chdir(path_.c_str()) != 0) {
            throw std::runtime_error("cannot enter the temporary folder");
        }
    }
    ~TempDir()
    {
        if (::fchdir(previous_) == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
        ::close(previous_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

private:
    std::filesystem::path path_;
    int previous_ = -1;
};

class WordFilesTest : public ::testing::Test {
    TempDir dir_;
};

inline void writeFile(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + name);
    }
}

inline std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "code message" of the IOError that action raises, or "no error".
template <typename Action>
std::string failure(Action&& action)
{
    try {
        action();
    } catch (const IOError& error) {
        return std::to_string(error.code()) + " " + error.what();
    }
    return "no error";
}

// Runs action in a forked child and gives back the text it returned, so that process-wide
// changes (user id, resource limits) stay in the child.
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
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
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
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 ||
                                 ::setuid(65534) != 0)) {
            return CANNOT_DROP_ROOT;
        }
        return action();
    });
}

}  // namespace wordfiles::test
