#pragma once

#include "engine/core/singleton.h"
#include "engine/registry/type_info.h"
#include "toolkit/destroy_delegate.h"

namespace pomari::toolkit {

/// Reaches by name the methods and fields that a class has declared, private ones too. It remembers each member that it
/// has looked up until the scene is left. A member or target that is not there throws.
class DelegateExtension : public Singleton<DelegateExtension> {
public:
    /// The fields of one object, read and written as `T`.
    template <class T>
    class TValues : public Singleton<TValues<T>> {
    public:
        struct Field {
            Handle<Object> sender;
            std::string name;

            T Get() const { return reference().GetValue<T>(*sender, name); }
            operator T() const { return Get(); }
            void operator=(const T& param) const { reference().SetValue(*sender, name, param); }
        };

        TValues() { DestroyDelegate::CreateDelegate(&TValues::DestoryInstance); }

        static TValues& value() { return TValues::getInstance(); }
        Field operator[](std::string fieldName) const { return {_sender, std::move(fieldName)}; }

    private:
        friend class DelegateExtension;

        void SetSender(Object& sender) { _sender = sender; }

        Handle<Object> _sender;
    };

    DelegateExtension() { DestroyDelegate::CreateDelegate(&DestoryInstance); }

    static DelegateExtension& reference() { return getInstance(); }

    void InvokePrivateMethod(Object& sender, const std::string& methodName, const ValueList& param = {});
    /// These two call the first component of the class that is active now.
    template <class T>
    void InvokePrivateMethod(const std::string& methodName, const ValueList& param = {}) {
        InvokePrivateMethod(*SceneObject::FindFirst<T>(), methodName, param);
    }
    void InvokePrivateMethod(const std::string& className, const std::string& methodName, const ValueList& param = {});

    template <class T>
    T GetValue(Object& sender, const std::string& fieldName) {
        return FromValue<T>(FindField(sender, fieldName).get(sender));
    }
    template <class T>
    void GetValue(Object& sender, const std::string& fieldName, T& result) {
        result = GetValue<T>(sender, fieldName);
    }
    template <class T>
    void SetValue(Object& sender, const std::string& fieldName, const T& param) {
        Write(sender, fieldName, ToValue(param));
    }

    /// The one values object for `T`, pointed at `sender`: `field_value<int>(card)["count"] = 3`.
    template <class T = Value>
    TValues<T>& field_value(Object& sender) {
        TValues<T>::value().SetSender(sender);
        return TValues<T>::value();
    }

private:
    void Invoke(const std::string& targetText, const TypeInfo& type, Object& target, const std::string& methodName,
                const ValueList& param);
    const FieldInfo& FindField(Object& sender, const std::string& fieldName);
    void Write(Object& sender, const std::string& fieldName, const Value& value);

    // Members only, never targets: two objects can have the same name.
    std::map<std::string, const MethodInfo*> methodTree;
    std::map<std::string, const FieldInfo*> valueTree;
};

}  // namespace pomari::toolkit
