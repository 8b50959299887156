#include "Templates/Destructibles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "FPS/Explosion.h"

namespace templates {

namespace {

using engine::Vec3;

// One material per copy, shared by all of its pieces.
std::shared_ptr<engine::Material> material(const char* name, engine::Color color) {
    return std::make_shared<engine::Material>(engine::Material{name, color});
}

// One loose piece: a box that the blast throws and that later blasts push again.
void piece(engine::GameObject& root, const std::string& name, const char* tag, Vec3 localPosition, Vec3 size,
           float yawDeg, const std::shared_ptr<engine::Material>& look, float mass) {
    auto& piece = root.world().createObject(name, &root);
    piece.setTag(tag);
    piece.transform().setLocalPosition(localPosition);
    piece.transform().setLocalRotation(engine::Quat::euler(0, yawDeg, 0));
    auto& renderer = piece.addComponent<engine::MeshRenderer>();
    renderer.size = size;
    renderer.setSharedMaterial(look);
    piece.addComponent<engine::BoxCollider>().setSize(size);
    auto& body = piece.addComponent<engine::Rigidbody>();
    body.setMass(mass);
    body.setDrag(0.2f);
    body.setAngularDrag(0.5f);
}

Explosion& explosionOn(engine::GameObject& root) {
    root.addComponent<engine::AudioSource>().playOnAwake = false;
    auto& explosion = root.addComponent<Explosion>();
    // Debris clears away once it has settled, so a long fight does not fill the arena.
    explosion.destroyAfterTime = true;
    explosion.timeToDestroy = 8.f;
    return explosion;
}

} // namespace

engine::Template shatteredBarrel(const std::string& barrel) {
    return {barrel + "Roto", [](engine::GameObject& root) {
                const auto metal = material("BarrilRoto", {0.72f, 0.17f, 0.12f, 1.f});
                const float h = kBarrelSize.y, r = kBarrelSize.x / 2;
                // Six staves around the axis and the lid on top; the copy sits at the barrel's centre.
                constexpr int staves = 6;
                for (int i = 0; i < staves; ++i) {
                    const float yaw = 360.f * static_cast<float>(i) / staves;
                    const float rad = yaw * engine::kDeg2Rad;
                    piece(root, "Duela" + std::to_string(i + 1), "Barrel",
                          {std::sin(rad) * r * 0.75f, 0, std::cos(rad) * r * 0.75f}, {0.4f, h * 0.9f, 0.08f},
                          yaw, metal, 0.5f);
                }
                piece(root, "Tapa", "Barrel", {0, h / 2 - 0.04f, 0}, {0.7f, 0.06f, 0.7f}, 0, metal, 0.5f);

                auto& fire = root.addComponent<engine::ParticleSystem>();
                fire.duration = 1.5f;
                fire.color = {1.f, 0.45f, 0.1f, 0.9f};
                fire.startSize = 0.3f;
                fire.startSpeed = 3.f;
                fire.playOnAwake = false;
                auto& explosion = explosionOn(root);
                explosion.explosion = &fire;
                explosion.objectType = Explosion::objType::barrel;
                explosion.minForce = 250.f;
                explosion.maxForce = 450.f;
                explosion.radius = kBarrelBlastRadius;
                explosion.cameraShakeDuration = 0.2f;
                explosion.cameraShakeMagnitude = 50.f;
                explosion.explosionSounds = {{"ExplosionBarril1", 1.8f}, {"ExplosionBarril2", 2.0f}};
            }};
}

engine::Template shatteredWall(const std::string& wall, Vec3 size, engine::Color color) {
    return {wall + "Rota", [size, color](engine::GameObject& root) {
                const auto wood = material("ParedRota", color);
                // Boards about a unit wide, in two rows, filling the wall's own outline.
                const int columns = std::max(1, static_cast<int>(std::lround(size.x)));
                constexpr int rows = 2;
                const Vec3 board{size.x / static_cast<float>(columns), size.y / rows, size.z};
                int n = 0;
                for (int row = 0; row < rows; ++row)
                    for (int column = 0; column < columns; ++column) {
                        ++n;
                        piece(root, "Tabla" + std::to_string(n), "Destructible",
                              {-size.x / 2 + board.x * (static_cast<float>(column) + 0.5f),
                               -size.y / 2 + board.y * (static_cast<float>(row) + 0.5f),
                               // Staggered a little off the wall's plane, so the blast from the
                               // wall's centre also throws the boards forwards and back.
                               (n % 2 == 0 ? 0.3f : -0.3f) * size.z},
                              board * 0.96f, 0, wood, 1.f);
                    }

                auto& explosion = explosionOn(root);
                explosion.objectType = Explosion::objType::wall;
                explosion.minForce = 200.f;
                explosion.maxForce = 400.f;
                explosion.radius = 3.f;
                explosion.explosionSounds = {{"MaderaRota1", 0.9f}, {"MaderaRota2", 1.1f}};
            }};
}

} // namespace templates
