#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/scene_script.h"
#include "engine/script/script_domain.h"
#include "loading/script_entry.h"
#include "loading/script_params.h"

namespace pomari::loading {

/// Lets an object of a script class live in a scene, carried by an `Adaptor` component.
class ScriptBehaviourAdapter {
public:
    /// Forwards the callbacks and messages of `kScriptEntries` to a script. Each method is looked up once.
    class Adaptor : public SceneScript, public ContactListener {
    public:
        static void Describe(Type<Adaptor>& type);

        /// Does nothing without an instance, or when the script has no such method.
        void Forward(ScriptEntryId entry, const ValueList& arguments = {});
        /// Hands the maps to the script's base class, and then forwards its creation.
        void ParamsLoaded(const ValueParams& values, const ObjectParams& objects);
        /// Connects the script to the pointer if it wants that, and runs its `OnCreate`, unless that has run.
        void ForwardCreation();
        std::string ToString() const;

        std::shared_ptr<ScriptDomain> AppDomain;
        std::unique_ptr<ScriptInstance> ILInstance;

    private:
        const DynamicCall& MethodFor(ScriptEntryId entry,
                                     ScriptInstance::Lookup lookup = ScriptInstance::Lookup::FromClass);

        void OnStart() override { Forward("OnStart"); }
        void OnFrame() override { Forward("OnFrame"); }
        void OnLateFrame() override { Forward("OnLateFrame"); }
        void OnFixedStep() override { Forward("OnFixedStep"); }
        void OnDisable() override { Forward("OnDisable"); }
        void OnDestroy() override { Forward("OnDestroy"); }
        void OnFocus(bool hasFocus) override;
        void OnQuit() override { Forward("OnQuit"); }
        void OnParentChanged() override { Forward("OnParentChanged"); }
        void OnChildrenChanged() override { Forward("OnChildrenChanged"); }
        void OnContact(const Contact& contact) override;

        /// Unset until looked up; then empty when the script has no such method.
        std::array<std::optional<DynamicCall>, kScriptEntries.size()> methods;
        bool wasCreationForwarded = false;
    };

    /// The class that scripts derive from.
    using Base = SceneScript;

    /// Adds an adaptor with a new instance of a script class. Throws, adding nothing, when there is no such class.
    static Adaptor& Attach(SceneObject& object, std::shared_ptr<ScriptDomain> domain, const std::string& className) {
        return Attach(std::make_unique<Adaptor>(), object, std::move(domain), className);
    }

protected:
    static Adaptor& Attach(std::unique_ptr<Adaptor> adaptor, SceneObject& object, std::shared_ptr<ScriptDomain> domain,
                           const std::string& className);
};

}  // namespace pomari::loading
