#pragma once
// Position, rotation and scale of an object, local to its parent, with world-space views.
// World values are worked out from the parent chain on every read; setters keep the others.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace engine {

class GameObject;
class Transform;

enum class Space { Self, World };

// Told at once whenever the transform it watches changes its position, rotation, scale or parent
// (an ancestor's change is not told: who cares about those watches the ancestors too). A watch
// leaves its transform when it is destroyed; a transform destroyed first lets go of its watches.
class TransformWatch {
public:
    TransformWatch() = default;
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;
    Transform* watched() const { return watched_; }
    // Must not add or remove watches of the transform that tells it.
    virtual void transformChanged() = 0;

protected:
    virtual ~TransformWatch();

private:
    friend class Transform;
    Transform* watched_ = nullptr;
    TransformWatch* prev_ = nullptr;
    TransformWatch* next_ = nullptr;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Starts telling `w` of this transform's changes (it leaves the one it watched before).
    void watch(TransformWatch& w);
    static void unwatch(TransformWatch& w);

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* child(int index) const;
    // A descendant by its path of names ("Arm/Hand"), or null.
    Transform* find(std::string_view path) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        touch();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::euler(e)); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    Vec3 lossyScale() const;
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    void translate(Vec3 delta, Space space = Space::Self);
    void rotate(Vec3 eulerDeg, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float angleDeg);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    // Moves on whenever the position, rotation, scale or parent of this transform or of an
    // ancestor changes: a reader that kept the stamp it last saw knows, without working out the
    // world pose, whether that pose may have changed since.
    std::uint64_t changeStamp() const;
    // The newest stamp of all: unchanged, no transform anywhere has changed since.
    static std::uint64_t lastChange() { return changes_; }

    friend std::weak_ptr<LifeToken> lifeTokenOf(const Transform& t);

private:
    void touch() {
        stamp_ = ++changes_;
        for (TransformWatch* w = watches_; w; w = w->next_)
            w->transformChanged();
    }

    static inline std::uint64_t changes_ = 0; // one count for every transform: stamps never repeat
    std::uint64_t stamp_ = 0;
    TransformWatch* watches_ = nullptr;
    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

} // namespace engine
