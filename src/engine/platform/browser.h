#pragma once

#include <string>

/// The system's web browser.
namespace pomari::browser {

/// Only http and https: addresses come from servers, and any other scheme could start any program.
bool CanOpen(const std::string& address);
/// An unattended run only logs the address.
void Open(const std::string& address);

}  // namespace pomari::browser
