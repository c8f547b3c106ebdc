// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace testsupport {

#ifdef _WIN32
using PreviousFolder = std::filesystem::path;
#else
using PreviousFolder = int;
#endif

// A fresh folder that is the current directory while the object lives, removed afterwards: the
// game opens its word files by bare name. World-searchable, so that a child running as an
// unprivileged user reaches the files in it.
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Whether the folder is still the current one.
    bool entered() const
    {
        std::error_code failed;
        return std::filesystem::equivalent(std::filesystem::current_path(failed), path_, failed) && !failed;
    }
    std::string filePath(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    // The folder to go back to: its path on Windows, which has no fchdir; an open descriptor elsewhere.
    PreviousFolder previous_{};
};

#ifdef _WIN32
// Windows has neither mkdtemp nor fchdir: a fresh name, and the folder left by its path.
inline GameFolder::GameFolder()
{
    std::random_device random;
    const auto temp = std::filesystem::temp_directory_path();
    do {
        path_ = temp / ("zorvane-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}
inline GameFolder::~GameFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    if (!ignored) {
        std::filesystem::remove_all(path_, ignored);
    }
}
#else
inline GameFolder::GameFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
    previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (previous_ < 0 || ::chdir(path_.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        if (previous_ >= 0)
            ::close(previous_);
        throw std::runtime_error("cannot enter the temporary folder");
    }
}
inline GameFolder::~GameFolder()
{
    // Removed only once it is left, so that the tree removed is surely this one.
    if (::fchdir(previous_) == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ::close(previous_);
}
#endif

}  // namespace testsupport
