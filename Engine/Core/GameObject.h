#pragma once
// Objects of a scene: name, tag, layer, an own active flag, a place in the hierarchy, a transform
// and components. An object is active in the scene when it and all its ancestors are active.
// Objects are created by World::createObject or by instantiating a template, and removed by
// destroy() at the end of the frame; hold them through Ref<GameObject> across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace engine {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs the enable/disable (and first-time awake) callbacks below this object at once.
    void setActive(bool active);
    // Marked for removal at the end of the frame (it stays as it was until then).
    bool isDestroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // A descendant by path of names ("Arm/Hand"), or null.
    GameObject* findChild(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Its behaviours that override a trigger callback, in the order they were added: the physics
    // step hands trigger contacts to these alone.
    const std::vector<Behaviour*>& triggerListeners() const { return triggerListeners_; }
    // Counts every listener added to any object: contacts nobody heard of are not tracked, so a
    // new listener has the physics step test every trigger afresh.
    static std::uint64_t triggerListenerEpoch() { return triggerListenerEpoch_; }
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // On this object or its descendants, depth first; only active objects unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // The first of them, in the same order, that `accept` takes (a T& in, a bool out).
    template <class T, class Accept>
    T* findInChildren(Accept&& accept, bool includeInactive = false) const;
    // On this object or its nearest ancestor that has one.
    template <class T>
    T* getComponentInParent() const;

    // Calls operation `name` on every component of this object that has it; an error line in the
    // log when none does. Returns whether any received it.
    bool sendMessage(std::string_view name, const OpArg& arg = {});
    // The same, on this object and then on each of its ancestors.
    bool sendMessageUpwards(std::string_view name, const OpArg& arg = {});

    // Scene lookups on the current world: active objects only.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    friend std::weak_ptr<LifeToken> lifeTokenOf(const GameObject& o) { return o.token_; }

private:
    friend class World;
    friend class Transform;
    void attach(std::unique_ptr<Component> c, Component& raw, Behaviour* b, std::uint32_t overrides,
                const OperationTable* ops);
    bool deliver(std::string_view name, const OpArg& arg);
    // Below an object already known to be active (or when inactive ones count): each child
    // only has its own flag to answer for.
    template <class T, class Visit>
    bool visitBelow(Visit& visit, bool includeInactive) const;

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool live_ = false; // in the scene: creation callbacks have run or wait for activation
    bool destroyed_ = false;
    bool keptAcrossLoads_ = false;
    bool removed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> triggerListeners_;
    static inline std::uint64_t triggerListenerEpoch_ = 0;
    Transform transform_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

inline std::weak_ptr<LifeToken> lifeTokenOf(const Transform& t) {
    return lifeTokenOf(t.gameObject());
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& raw = *owned;
    Behaviour* b = nullptr;
    std::uint32_t overrides = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        b = &raw;
        overrides = overriddenCallbacks<T>();
    }
    const OperationTable* ops = nullptr;
    if constexpr (HasOperations<T>) ops = &OperationTable::of<T>();
    attach(std::move(owned), raw, b, overrides, ops);
    return raw;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T, class Visit>
bool GameObject::visitBelow(Visit& visit, bool includeInactive) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && visit(*t)) return true;
    for (GameObject* child : children_)
        if ((includeInactive || child->activeSelf_) && child->visitBelow<T>(visit, includeInactive))
            return true;
    return false;
}

template <class T, class Accept>
T* GameObject::findInChildren(Accept&& accept, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    T* found = nullptr;
    auto visit = [&](T& t) {
        if (!accept(t)) return false;
        found = &t;
        return true;
    };
    visitBelow<T>(visit, includeInactive);
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    return findInChildren<T>([](T&) { return true; }, includeInactive);
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    auto visit = [&](T& t) {
        out.push_back(&t);
        return false;
    };
    visitBelow<T>(visit, includeInactive);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
