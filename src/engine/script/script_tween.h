#pragma once

#include "engine/script/script_domain.h"
#include "engine/tween/tween.h"

namespace pomari {

template <auto kStart>
struct ScriptTween;

/// A function that starts a tween, for level scripts: what `Start` begins ends with the calling script's level.
template <class R, class... Args, R (*kStart)(Args...)>
struct ScriptTween<kStart> {
    static R Start(Args... args) {
        const tween::OwnedBy level(ScriptDomain::Caller());
        return kStart(std::forward<Args>(args)...);
    }
};

}  // namespace pomari
