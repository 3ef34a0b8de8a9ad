// What every fuzz target shares: a broken property stops the run, and
// libFuzzer keeps the input that broke it.
#pragma once

namespace tessel::fuzz {

/// Traps when \a condition does not hold: the finding is the input, not a message.
inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace tessel::fuzz
