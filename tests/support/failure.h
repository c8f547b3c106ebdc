// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ioerror.h"

namespace testsupport {

inline constexpr const char* NO_ERROR = "no error";

// What the Error that action raises says, or NO_ERROR when it raises none: "code message" for an
// error with a code (an I/O error), else its message. Any other exception passes through.
template <typename Error = wordfiles::IOError, typename Action>
std::string failure(Action&& action)
{
    try {
        action();
    } catch (const Error& error) {
        if constexpr (requires { error.code(); })
            return std::to_string(error.code()) + " " + error.what();
        else
            return error.what();
    }
    return NO_ERROR;
}

}  // namespace testsupport
