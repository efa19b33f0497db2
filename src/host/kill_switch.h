#pragma once

namespace pomari::host {

/// For tests of what a sudden end leaves on the disk. With `POMARI_KILL_AT="N TEXT"` in the environment, the program
/// kills itself with SIGKILL just before its Nth change of a file whose path contains TEXT. See docs/desktop-host.md.
void ArmKillSwitch();

}  // namespace pomari::host
