#pragma once

namespace pomari::fuzz {

/// Starts an engine for the rest of the run, on a fresh data folder and with the built-in assets. Only the first call
/// does anything.
void StartEngine();

}  // namespace pomari::fuzz
