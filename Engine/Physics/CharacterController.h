#pragma once
// The player's body: an upright capsule moved only by move(), with collide-and-slide against the
// solid colliders of the scene (triggers and switched-off colliders do not block it). It is a
// collider itself, so trigger volumes report contacts with it and ray casts can hit it.
//
// move(): first pushes the capsule out of anything it overlaps, then climbs by up to stepOffset,
// slides horizontally along what it hits, and comes down again by the climb plus any downward part
// of the displacement. The last move's flags tell what it touched; isGrounded() is Below. A move
// from where the last one started and ended, by the same displacement, among the same colliders
// where they were, comes out as that one did without being worked out again (standing still).
// The capsule stays upright whatever the object's rotation; its centre is position + center.
#include "Engine/Physics/Collider.h"

namespace engine {

enum CollisionFlags : int { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    float stepOffset() const { return stepOffset_; }
    // Surfaces steeper than this (degrees) count as walls, not ground.
    float slopeLimit() const { return slopeLimit_; }
    // The gap kept between the capsule and what it touches.
    float skinWidth() const { return skinWidth_; }

    // Moves by `displacement` (world units, usually velocity × frame time); returns CollisionFlags.
    int move(Vec3 displacement);
    bool isGrounded() const { return (flags_ & CollidedBelow) != 0; }
    int collisionFlags() const { return flags_; }
    // The last move's actual displacement over the frame time.
    Vec3 velocity() const { return velocity_; }

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.f;
    float skinWidth_ = 0.02f;
    int flags_ = CollidedNone;
    Vec3 velocity_{};
};

} // namespace engine
