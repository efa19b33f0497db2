#pragma once

#include <exception>

namespace pomari::fuzz {

/// Runs a reader, and tells whether it took the input. Refusing an input with `Refusal` is what a reader should do
/// with a bad one, so it is no fault; anything else escapes to the fuzzer.
template <class Refusal, class Read>
bool Accepts(Read&& read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

}  // namespace pomari::fuzz
