#pragma once

#include "engine/scene/scene_script.h"
#include "loading/script_params.h"

namespace pomari::loading {

/// Base of a script with named parameters. One that is missing or malformed is a warning, and reads as the fallback.
class ILParamBehaviour : public SceneScript {
public:
    static void Describe(Type<ILParamBehaviour>& type);

    /// The maps stay shared with the caller.
    void ParamsLoaded(std::shared_ptr<const ValueParams> values, std::shared_ptr<const ObjectParams> objects);

    std::string GetStringParam(const std::string& key, const std::string& fallback = {}) const;
    int GetIntParam(const std::string& key, int fallback = 0) const;
    float GetFloatParam(const std::string& key, float fallback = 0) const;
    /// "true", "false", or a whole number, of which only 1 is true.
    bool GetBoolParam(const std::string& key, bool fallback = false) const;
    /// A parameter that is there but empty is no warning.
    Reference GetObjectParam(const std::string& key) const;

    /// A handle, or for an asset class a shared pointer. Throws when the parameter is of another class.
    template <class T>
    auto GetObjectParam(const std::string& key) const {
        using Result = std::conditional_t<std::derived_from<T, Asset>, std::shared_ptr<T>, Handle<T>>;
        const Reference found = GetPresentParam(key);
        return found ? FromValue<Result>(ToValue(found)) : Result();
    }

    virtual void AnimationEvent1() {}
    virtual void AnimationEvent2() {}
    virtual void AnimationEvent3() {}
    virtual void AnimationEvent4(const std::string& /*text*/) {}
    virtual void AnimationEvent5(const std::string& /*text*/) {}
    virtual void AnimationEvent6(const std::string& /*text*/) {}

private:
    /// Here an empty parameter is a warning too.
    Reference GetPresentParam(const std::string& key) const;

    std::shared_ptr<const ValueParams> dicValueParam;
    std::shared_ptr<const ObjectParams> dicObjectParam;
};

}  // namespace pomari::loading
