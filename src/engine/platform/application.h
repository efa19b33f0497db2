#pragma once

#include <map>
#include <string>

namespace pomari {

enum class Network { None, Carrier, Lan };

/// What the program that embeds the engine tells it about the place where it runs.
struct Environment {
    std::string dataFolder;   ///< Where everything is saved.
    std::string assetFolder;  ///< The built-in assets, read only.
    int screenWidth = 1559;
    int screenHeight = 720;
    bool isUnattended = false;  ///< Run by a test or a script, so it makes no sound.
    Network network = Network::Lan;
    std::string deviceModel = "Linux desktop";
    std::map<std::string, std::string> settings;  ///< Deployment settings: addresses, salts and keys.
};

/// The running program and its device.
namespace application {

/// The environment in force. Folders are absolute and do not end in "/".
Environment& Current();

/// A deployment setting, or the empty text.
std::string Setting(const std::string& name);
std::string Version();
/// The folder of the running program.
std::string ProgramFolder();
/// A random text that stays the same for one installation.
std::string DeviceIdentifier();

/// Ends the program normally after this frame.
void Quit();
bool IsQuitting();

}  // namespace application
}  // namespace pomari
