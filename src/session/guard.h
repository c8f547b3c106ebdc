// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <type_traits>

namespace session {

// Runs handler; an error it raises ends only this run, and show(message) tells the player. An
// error is a std::exception carrying the player's message. Anything else thrown is no error of
// the game's: it ends the program here rather than unwinding through the toolkit's own code.
template <typename Handler, typename Show>
auto guardedRun(Handler& handler, Show& show) noexcept -> std::invoke_result_t<Handler&>
{
    try {
        return handler();
    } catch (const std::exception& error) {
        show(error.what());
    }
    if constexpr (!std::is_void_v<std::invoke_result_t<Handler&>>)
        return {};
}

}  // namespace session
