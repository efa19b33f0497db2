#pragma once

/// Makes a fatal signal end the program as that signal does, after one error line in the log that names it and the
/// native stack, whether or not the script runtime has started.
namespace pomari::fatal_signals {

/// Call at the start of `main`, before the script runtime starts: the runtime turns a fault in a script into the
/// script's exception, and hands every other fault on to what stood before it.
void Arm();

/// Call once the script runtime has installed its handlers over the report's: puts the report back in front of them.
/// A fault that the processor raised still goes to the runtime first, which may make it a script's exception; any other
/// fatal signal, whether a process sent it or the program raised it, is reported at once, wherever it lands, and so is
/// the stack running out in native code.
void Reclaim();

}  // namespace pomari::fatal_signals
