#include "loading/il_param_behaviour.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "loading/animation_events.h"

namespace pomari::loading {
namespace {

const Registration<ILParamBehaviour, SceneScript> kRegistration("ILParamBehaviour");

/// The parameter as `parse` reads it; otherwise a warning and the fallback.
template <class T, class Map, class Parse>
T Read(const std::shared_ptr<const Map>& map, const std::string& key, const char* typeName, T fallback, Parse parse) {
    if (map && !key.empty() && map->contains(key)) {
        if (std::optional<T> value = parse(map->at(key))) return *std::move(value);
    }
    log::Warning("类型为{}的参数{}未获取到对应值", typeName, key);
    return fallback;
}

std::optional<bool> ParseBool(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    const std::optional<int> number = ParseInt(text);
    return number ? std::optional(*number == 1) : std::nullopt;
}

}  // namespace

void ILParamBehaviour::Describe(Type<ILParamBehaviour>& type) {
    const auto load = [](ILParamBehaviour& self, const ValueParams& values, const ObjectParams& objects) {
        self.ParamsLoaded(std::make_shared<ValueParams>(values), std::make_shared<ObjectParams>(objects));
    };
    const auto getObject = [](ILParamBehaviour& self, const std::string& key) { return self.GetObjectParam(key); };
    type.Method("ParamsLoaded", load, {"values", "objects"})
        .Method("GetStringParam", &ILParamBehaviour::GetStringParam, {"key", "fallback"})
        .Method("GetIntParam", &ILParamBehaviour::GetIntParam, {"key", "fallback"})
        .Method("GetFloatParam", &ILParamBehaviour::GetFloatParam, {"key", "fallback"})
        .Method("GetBoolParam", &ILParamBehaviour::GetBoolParam, {"key", "fallback"})
        .Method("GetObjectParam", getObject, {"key"})
        .Method("GetPresentParam", &ILParamBehaviour::GetPresentParam, {"key"});
    DescribeAnimationEvents(type);
}

void ILParamBehaviour::ParamsLoaded(std::shared_ptr<const ValueParams> values,
                                    std::shared_ptr<const ObjectParams> objects) {
    dicValueParam = std::move(values);
    dicObjectParam = std::move(objects);
}

std::string ILParamBehaviour::GetStringParam(const std::string& key, const std::string& fallback) const {
    return Read(dicValueParam, key, "string", fallback, std::identity());
}

int ILParamBehaviour::GetIntParam(const std::string& key, int fallback) const {
    return Read(dicValueParam, key, "int", fallback, &ParseInt);
}

float ILParamBehaviour::GetFloatParam(const std::string& key, float fallback) const {
    return Read(dicValueParam, key, "float", fallback, &ParseFloat);
}

bool ILParamBehaviour::GetBoolParam(const std::string& key, bool fallback) const {
    return Read(dicValueParam, key, "bool", fallback, &ParseBool);
}

Reference ILParamBehaviour::GetObjectParam(const std::string& key) const {
    return Read(dicObjectParam, key, "Object", Reference(), std::identity());
}

Reference ILParamBehaviour::GetPresentParam(const std::string& key) const {
    const auto ifPresent = [](const Reference& value) { return value ? std::optional(value) : std::nullopt; };
    return Read(dicObjectParam, key, "object", Reference(), ifPresent);
}

}  // namespace pomari::loading
