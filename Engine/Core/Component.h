#pragma once
// Components live on objects, which own them; they are created through GameObject::addComponent.
#include <memory>

#include "Engine/Core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class OperationTable;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    // The operations this component offers by name (empty table when none).
    const OperationTable& operations() const;

    friend std::weak_ptr<LifeToken> lifeTokenOf(const Component& c) { return c.token_; }

protected:
    // Engine-side notifications for platform components (colliders, agents, renderers, ...).
    // Game behaviours use the callbacks of Behaviour instead.
    // Called once the object is in the scene and active in the hierarchy, and at every later
    // activation; onDeactivated at every deactivation and before removal while active.
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    // Called once, just before the component is removed with its object.
    virtual void onRemoved() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    const OperationTable* operations_ = nullptr;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    bool activated_ = false; // onActivated was the last of the pair to run
};

} // namespace engine
