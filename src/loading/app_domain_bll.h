#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace pomari {
class ScriptDomain;
}

namespace pomari::loading {

/// Owns the domain in which the present level's scripts run. A domain that is replaced, or dropped with its owner,
/// takes along the listeners, hooks, tweens and routines that its scripts have started.
class AppDomainBll : public Singleton<AppDomainBll> {
public:
    ~AppDomainBll() override;

    /// Loads an assembly file into a new domain, and broadcasts `LoadAssemblyComplete` or `LoadAssemblyFail`.
    Routine LoadAssembly(std::string path);
    /// Null before the first load.
    const std::shared_ptr<ScriptDomain>& GetAppdomain() const { return appdomain; }

    bool IsReady = false;

private:
    std::shared_ptr<ScriptDomain> appdomain;
};

}  // namespace pomari::loading
