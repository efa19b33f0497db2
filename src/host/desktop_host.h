#pragma once

#include "engine/platform/host.h"
#include "host/configuration.h"
#include "host/host_panel.h"

namespace pomari::host {

/// Stands where the Android activity would, and answers from the configuration.
class DesktopHost : public Host {
public:
    explicit DesktopHost(Configuration configuration) : configuration(std::move(configuration)) {}

    /// Both throw for a name that the host does not have.
    std::string Call(const std::string& method, const std::vector<std::string>& arguments) override;
    int ReadField(const std::string& name) override;

private:
    void ShowApp(const std::string& package, const std::string& address);
    /// Counts the app as installed for the rest of the run, and tells the screens that list apps.
    void Install(const std::string& package);
    bool IsInstalled(const std::string& package) const;

    Configuration configuration;
    HostPanel panel;
};

}  // namespace pomari::host
