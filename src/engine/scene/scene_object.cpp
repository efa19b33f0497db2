/*
 * Keeps the tree of scene objects and passes its changes on to their components. Each object is
 * owned by its parent's child list or, without a parent, by `topLevel`; `above` is the link
 * upwards and decides which list that is, so link and list have to change together. Whether an
 * object is active in the hierarchy is cached, and RefreshActive brings the cache up to date
 * before any callback runs. Destroy dooms a whole subtree at once, which hides it from searches,
 * while DeleteNow retires its components and frees it at the end of the frame.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace pomari {
namespace {

const Registration<SceneObject, Object> kRegistration("SceneObject");

SceneObject::Owned topLevel;

// Goes depth first, an object before its children, and returns the first match. An inactive or
// doomed object is skipped together with everything below it.
template <class Test>
Handle<SceneObject> SearchActive(const SceneObject::Owned& objects, const Test& test) {
    for (const auto& object : objects) {
        if (!object->IsActive() || object->IsDoomed()) continue;
        if (const Handle<SceneObject> match = test(*object)) return match;
        if (const Handle<SceneObject> match = SearchActive(object->OwnedChildren(), test)) return match;
    }
    return {};
}

template <Vec2 RectLayout::* kPart>
Vec2 LayoutPart(SceneObject& object) {
    // An object without a rect reads as the defaults of a new RectLayout.
    return (object.HasRect() ? object.Layout() : RectLayout{}).*kPart;
}

template <Vec2 RectLayout::* kPart>
void SetLayoutPart(SceneObject& object, Vec2 value) {
    object.Layout().*kPart = value;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::name)
        .Field("tag", &SceneObject::tag)
        .Field("layer", &SceneObject::layer)
        .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("path", &SceneObject::Path)
        .Property("parent", &SceneObject::Parent, &SceneObject::SetParent)
        .Property("siblingIndex", &SceneObject::SiblingIndex, &SceneObject::SetSiblingIndex)
        .Property("childCount", &SceneObject::ChildCount)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("worldScale", &Transform::WorldScale)
        .Property("size", &Transform::Size, &Transform::SetSize)
        .Property("anchoredPosition", &Transform::AnchoredPosition, &Transform::SetAnchoredPosition)
        .Property("anchorMin", &LayoutPart<&RectLayout::anchorMin>, &SetLayoutPart<&RectLayout::anchorMin>)
        .Property("anchorMax", &LayoutPart<&RectLayout::anchorMax>, &SetLayoutPart<&RectLayout::anchorMax>)
        .Property("pivot", &LayoutPart<&RectLayout::pivot>, &SetLayoutPart<&RectLayout::pivot>)
        .Method("Turn", &Transform::Turn, {"degrees"})
        .Method("ToWorld", &Transform::ToWorld, {"local"})
        .Method("ToLocal", &Transform::ToLocal, {"world"})
        .Method("Stretch", &Transform::Stretch)
        .Method("SetParentInPlace", &SceneObject::SetParentInPlace, {"parent"})
        .Method("Child", &SceneObject::Child, {"path"})
        .Method("ChildAt", &SceneObject::ChildAt, {"index"})
        .Method("Children", &SceneObject::Children)
        .Method("Components", &SceneObject::Components)
        .Method("SendValues", &SceneObject::SendValues, {"method", "arguments"})
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
        .Method("Destroy", &SceneObject::Destroy)
        .Function("Create", &SceneObject::Create, {"name", {"parent", nullptr}})
        .Function("Find", &SceneObject::Find, {"path"})
        .Function("FindWithTag", &SceneObject::FindWithTag, {"tag"});
}

SceneObject& SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    auto* object = new SceneObject;
    object->name = std::move(name);
    object->above = parent.Get();
    object->activeInHierarchy = !parent || parent->activeInHierarchy;
    // An object made below a doomed parent is doomed from the start, as it will be deleted with
    // that parent.
    object->doomed = parent && parent->doomed;
    // The list takes ownership here. `above` has to be set by now, because Siblings picks the list
    // by it.
    object->Siblings().emplace_back(object);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return *object;
}

// The first name may match at any depth, but the rest must lead down from child to child:
// "Menu/Title" finds a Title directly below some active Menu.
Handle<SceneObject> SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    return SearchActive(topLevel, [&](SceneObject& object) -> Handle<SceneObject> {
        if (object.name != path.substr(0, slash)) return {};
        const Handle<SceneObject> match = slash == path.npos ? &object : object.Child(path.substr(slash + 1));
        // Child also returns inactive objects, so the match is checked here. An empty result lets
        // the search go on to the next object with the same first name.
        return match && match->activeInHierarchy ? match : nullptr;
    });
}

Handle<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return SearchActive(topLevel, [&](SceneObject& object) { return object.tag == tag ? &object : nullptr; });
}

std::string SceneObject::Path() const { return above ? RawParent()->Path() + "/" + name : name; }

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActive({this});
}

void SceneObject::Destroy() {
    Doom();
    Scene::AtEndOfFrame({this, [this] { DeleteNow(); }});
}

void SceneObject::SetParent(Handle<SceneObject> parent) {
    // IsWithin also holds for the object itself. Without this check, a subtree could end up owned
    // by one of its own members and be cut off from the tree.
    if (parent && parent->IsWithin(*this)) throw Error("{} cannot become a child of itself", Path());
    const Handle<SceneObject> previous = Parent();
    // Must come before `above` changes, since Detach finds the old list through it. The object
    // then goes to the end of the new list.
    std::unique_ptr<SceneObject> self = Detach();
    above = parent.Get();
    Siblings().push_back(std::move(self));
    // A doomed object stays doomed wherever it goes, and one that joins a doomed parent goes with it.
    if (doomed || (parent && parent->doomed)) Destroy();

    // Callbacks start once the tree is in its new shape.
    RefreshActive({this});
    Notify(&Component::OnParentChanged);
    if (previous) previous->Notify(&Component::OnChildrenChanged);
    // When the parent stays the same, it has been notified as the previous one already.
    if (parent && parent != previous) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParentInPlace(Handle<SceneObject> parent) {
    // The world values are read before the move, because they depend on the parent.
    const Vec3 position = Position(), rotation = Rotation(), scale = WorldScale();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // Divides per axis: a world scale of 6 below a parent scale of 2 gives a local scale of 3. On
    // an axis where the parent's scale is 0, the mix picks the present local scale in place of the
    // useless quotient.
    SetLocalScale(glm::mix(scale / parentScale, LocalScale(), glm::equal(parentScale, Vec3(0))));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (above && RawParent()->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const Owned& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Owned::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    Owned& siblings = Siblings();
    // The index counts among the other siblings, as the object has been taken out. Of four
    // siblings three remain, so an index of 10 is clamped to 3 and puts the object last, and a
    // negative one puts it first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Handle<SceneObject> SceneObject::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        // Code that destroys its own object may still reach its parts.
        if ((child->doomed && !doomed) || child->name != path.substr(0, slash)) continue;
        // Commits to the first child with a fitting name. If the rest of the path fails below it,
        // a later sibling of the same name is not tried.
        return slash == path.npos ? child.get() : child->Child(path.substr(slash + 1));
    }
    return {};
}

// Counts among the children that Children lists, so the index can differ from SiblingIndex, which
// counts doomed siblings too. An index out of range gives an empty handle.
Handle<SceneObject> SceneObject::ChildAt(int index) const {
    const auto all = Children();
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> all;
    for (const auto& child : children) {
        if (!child->doomed || doomed) all.emplace_back(child.get());
    }
    return all;
}

Component& SceneObject::Add(const TypeInfo& type) {
    if (!type.create || !type.IsA(typeid(Component))) throw Error("{} cannot be added to an object", type.name);
    // The check above makes the cast valid, and release hands the new object over to the component
    // pointer.
    return Add(std::unique_ptr<Component>(static_cast<Component*>(type.create().release())));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    // Refers to the component itself and not to its slot in the list, so it stays valid when
    // OnCreate adds components and the list grows.
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    // Needs the owner set. On an active object, OnCreate and OnEnable run in here, before the
    // caller gets the component.
    added.Refresh();
    return added;
}

std::vector<Handle<Component>> SceneObject::Components() const {
    std::vector<Handle<Component>> all;
    for (const auto& component : components) {
        // Looks at the component's own mark only, so a doomed object still lists its components.
        if (!component->doomed) all.emplace_back(component.get());
    }
    return all;
}

// Calls the method on each component whose class has one of that name and number of arguments,
// disabled components included. The result tells whether one was found, even if the call then
// throws.
bool SceneObject::SendValues(std::string_view method, const ValueList& arguments) {
    bool received = false;
    for (const Handle<Component> handle : Components()) {
        Component& component = *handle;
        const TypeInfo* type = TypeInfo::Of(typeid(component));
        if (const MethodInfo* found = type ? type->FindMethod(method, arguments.size()) : nullptr) {
            received = true;
            Guard([&] { found->invoke(component, arguments); });
        }
    }
    return received;
}

const SceneObject::Owned& SceneObject::TopLevel() { return topLevel; }

SceneObject::Owned& SceneObject::Siblings() const { return above ? RawParent()->children : topLevel; }

// Leaves `above` as it was, so the caller has to put the object into the list that fits, or let it
// be destroyed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

// Reaches the children there are now. Create and SetParent see to those that join a doomed parent
// later.
void SceneObject::Doom() {
    doomed = true;
    for (const auto& child : children) child->Doom();
}

void SceneObject::UpdateActiveFlags(std::vector<Handle<Component>>& changed) {
    const bool now = active && (!above || RawParent()->activeInHierarchy);
    // The flags below depend on this one, so an unchanged flag ends the walk. Switching off a
    // child of an inactive parent, for example, sends no callbacks.
    if (std::exchange(activeInHierarchy, now) == now) return;
    for (const auto& component : components) changed.emplace_back(component.get());
    for (const auto& child : children) child->UpdateActiveFlags(changed);
}

void SceneObject::RefreshActive(const std::vector<SceneObject*>& objects) {
    // All flags first, so that the first callback already finds the rest.
    std::vector<Handle<Component>> changed;
    for (SceneObject* object : objects) object->UpdateActiveFlags(changed);
    // Routines of deactivated objects are stopped before the first callback. Handles are kept
    // because the callbacks that follow run foreign code.
    for (const Handle<Component> component : changed) {
        if (!component->Owner().activeInHierarchy) component->StopAllRoutines();
    }
    // Refresh reads the flags again, so if an earlier callback switched the object back, the
    // components after it see no change and get nothing.
    for (const Handle<Component> component : changed) component->Refresh();
}

void SceneObject::Notify(void (Component::*callback)()) const {
    for (const Handle<Component> component : Components()) {
        // Limits the message to components between OnCreate and retirement. Disabled ones get it
        // as well.
        if (component->wasCreated && !component->retired) Guard([&] { (*component.*callback)(); });
    }
}

// Returns whether this pass retired something new, which tells DeleteNow if another pass is
// needed.
bool SceneObject::RetireComponents() {
    bool any = false;
    // By index, because a callback may add components and children.
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Has to be read before Retire, which sets the flag.
        any |= !components[i]->retired;
        components[i]->Retire();
    }
    for (size_t i = 0; i < children.size(); ++i) {  // NOLINT(modernize-loop-convert)
        any |= children[i]->RetireComponents();
    }
    return any;
}

void SceneObject::DeleteNow() {
    // An OnDestroy may add components or children that a pass has already gone by, so passes
    // repeat until one finds nothing left to retire.
    while (RetireComponents()) {
    }
    const Handle<SceneObject> parent = Parent();
    // Frees this object with its components and children. No member may be touched afterwards,
    // which is why the parent is held in a local handle.
    Detach().reset();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::DeleteNow(Component& component) {
    component.Retire();
    // Looked up after Retire, because an OnDestroy that adds components can move the list and
    // invalidate an earlier iterator. The component must belong to this object.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Taken out before the slot is erased, so its destructor runs when the function returns and
    // finds the list already in order.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

}  // namespace pomari
