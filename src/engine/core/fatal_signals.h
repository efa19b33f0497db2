#pragma once

/// Makes a fatal signal end the program as that signal does, after one error line in the log that names it and the
/// native stack, whether or not the script runtime has started.
namespace pomari::fatal_signals {

/// Call at the start of `main`, before the script runtime starts: the runtime turns a fault in a script into the
/// script's exception, and hands every other fault on to what stood before it.
void Arm();

/// Puts the report back in front of a handler that was installed over it and hands nothing on, keeping what stood
/// before the report.
void Reclaim(int signal);

}  // namespace pomari::fatal_signals
