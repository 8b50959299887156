/*
 * Answers questions about one object from its parent link, child list and components, and leaves
 * scene-wide work to the world: activation, notice of new components, lookups by name or tag.
 * Upward walks follow parent_, downward paths follow children_. addComponent ends in attach, which
 * ties the component to its object before the world hears of it.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // Out-of-range layers are clamped, not rejected: -1 becomes 0 and 40 becomes 31.
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    world_.setObjectActive(*this, active);
}

// Takes one name per round: "Arm/Hand" looks for "Arm" among the children, then "Hand" below it.
// The first child with a matching name wins and there is no backtracking to a namesake, inactive
// children count, and an empty path gives null.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : cur->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

void GameObject::attach(std::unique_ptr<Component> c, Component& raw, Behaviour* b, std::uint32_t overrides,
                        const OperationTable* ops) {
    raw.object_ = this;
    raw.operations_ = ops;
    if (b) b->overrides_ = overrides;
    constexpr auto trigger = static_cast<std::uint32_t>(Callback::TriggerEnter) |
                             static_cast<std::uint32_t>(Callback::TriggerStay) |
                             static_cast<std::uint32_t>(Callback::TriggerExit);
    if (b && (overrides & trigger)) {
        triggerListeners_.push_back(b);
        // The epoch is shared by all objects and moves only when a listener is added, so a changed
        // value tells the physics step that earlier results may lack one.
        ++triggerListenerEpoch_;
    }
    // Moving the pointer leaves the component where it is, so `raw` stays valid for the call
    // below.
    components_.push_back(std::move(c));
    world_.componentAdded(*this, raw);
}

bool GameObject::deliver(std::string_view name, const OpArg& arg) {
    bool received = false;
    // Index loop: an operation may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (invokeOperation(*components_[i], name, arg)) received = true;
    return received;
}

bool GameObject::sendMessage(std::string_view name, const OpArg& arg) {
    if (deliver(name, arg)) return true;
    Log::error("message " + std::string(name) + " sent to " + name_ + " has no receiver");
    return false;
}

bool GameObject::sendMessageUpwards(std::string_view name, const OpArg& arg) {
    bool received = false;
    Ref<GameObject> self(this);
    // Does not stop at the first receiver: every ancestor gets the message too, and the error is
    // logged only if none took it.
    for (GameObject* o = this; o; o = o->parent_)
        if (o->deliver(name, arg)) received = true;
    if (!received) Log::error("message " + std::string(name) + " sent up from " + name_ + " has no receiver");
    return received;
}

GameObject* GameObject::find(std::string_view name) {
    return World::current().find(name);
}
GameObject* GameObject::findWithTag(std::string_view tag) {
    return World::current().findWithTag(tag);
}
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    return World::current().findAllWithTag(tag);
}

} // namespace engine
