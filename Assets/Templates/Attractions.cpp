/*
 * Builds the attractions' objects out of primitive shapes, colliders, particle bursts and scripts.
 * Each builder receives a bare root object, hangs its shapes and effects under it as children, and
 * adds the script last, once the children it points to exist. The functions at the end pair a name
 * with a builder: the rat, cheese and cookie hand out one shared template each, while a donkey
 * template is made anew for each call because it carries its own positions.
 */
#include "Templates/Attractions.h"

#include <string>

#include "Burro/BurroScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Galleta/ObjetoRompibleScript.h"
#include "Rata/RataScript.h"
#include "Templates/Shapes.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

// The child is made in the parent's own world and placed in local space, so the offsets in the
// builders are relative to the parent and follow wherever the root is put.
GameObject& part(GameObject& parent, const std::string& name, Vec3 at) {
    GameObject& o = parent.world().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

// A burst of `color` in a child that is off until its owner switches it on.
GameObject& particles(GameObject& parent, const std::string& name, Vec3 at, Color color, float duration) {
    GameObject& o = part(parent, name, at);
    auto& fx = o.addComponent<engine::ParticleSystem>();
    fx.duration = duration;
    fx.color = color;
    fx.startSize = 0.08f;
    fx.startSpeed = 2.f;
    o.setActive(false);
    return o;
}

void buildRata(GameObject& root) {
    root.setTag("Enemy");
    // The root's origin is the rat's floor level: a box 0.35 high centred at 0.17 starts at
    // -0.005, practically on the ground.
    auto& box = root.addComponent<engine::BoxCollider>();
    box.setSize({0.4f, 0.35f, 0.7f});
    box.setCenter({0, 0.17f, 0});
    // The three shapes share one child, so the script reaches the whole drawn rat through a single
    // pointer. The collider and the particles stay outside it.
    GameObject& body = part(root, "CuerpoRata", {});
    const Color grey{0.45f, 0.42f, 0.40f, 1};
    addShape(part(body, "LomoRata", {0, 0.12f, 0}), MeshShape::Sphere, {0.28f, 0.22f, 0.5f}, grey);
    addShape(part(body, "CabezaRata", {0, 0.13f, 0.3f}), MeshShape::Sphere, {0.16f, 0.14f, 0.2f}, grey);
    addShape(part(body, "ColaRata", {0, 0.06f, -0.45f}), MeshShape::Box, {0.03f, 0.03f, 0.45f},
             {0.85f, 0.6f, 0.6f, 1});
    GameObject& fx = particles(root, "ParticulasRata", {0, 0.2f, 0}, {0.8f, 0.1f, 0.1f, 1}, 1.f);
    auto& rat = root.addComponent<RataScript>();
    rat.MeshRenderer = &body;
    rat.EfectoParticulasPrefab = &fx;
}

void buildQueso(GameObject& root) {
    addShape(part(root, "PedazoQueso", {0, 0.15f, 0}), MeshShape::Box, {0.5f, 0.3f, 0.4f},
             {0.98f, 0.82f, 0.2f, 1});
}

void buildGalleta(GameObject& root) {
    root.setTag("Enemy");
    // A flat disc; the points stand it on its edge.
    auto& look = root.addComponent<engine::MeshRenderer>();
    look.shape = MeshShape::Cylinder;
    look.size = {0.5f, 0.12f, 0.5f};
    look.material().color = {0.72f, 0.5f, 0.26f, 1};
    // The box is thicker than the disc it stands for: 0.3 against 0.12 along the disc's axis,
    // which is 0.09 more on either face.
    root.addComponent<engine::BoxCollider>().setSize({0.5f, 0.3f, 0.5f});
    GameObject& fx = particles(root, "ParticulasGalleta", {}, {0.55f, 0.36f, 0.18f, 1}, 1.f);
    root.addComponent<ObjetoRompibleScript>().EfectoParticulasPrefab = &fx;
}

void buildBurro(GameObject& root, Vec3 home, const std::vector<Vec3>& poses,
                const std::vector<Vec3>& angles) {
    root.setLayer(engine::layers::kIgnoreRaycast); // the donkey's volume never stops a bullet
    root.transform().setPosition(home);
    auto& volume = root.addComponent<engine::BoxCollider>();
    volume.setTrigger(true);
    volume.setSize(templates::kDonkeyVolume);
    // The box is centred on its position, so it is raised by half its height: 2 / 2 = 1 makes it
    // span 0 to 2 above the donkey's feet.
    volume.setCenter({0, templates::kDonkeyVolume.y / 2, 0});

    GameObject& body = part(root, "RenderBurro", {});
    const Color coat{0.55f, 0.52f, 0.5f, 1}, dark{0.25f, 0.23f, 0.22f, 1};
    addShape(part(body, "TroncoBurro", {0, 0.95f, 0}), MeshShape::Box, {0.5f, 0.5f, 1.1f}, coat);
    addShape(part(body, "CabezaBurro", {0, 1.35f, 0.65f}), MeshShape::Box, {0.3f, 0.35f, 0.5f}, coat);
    addShape(part(body, "OrejaBurro1", {-0.1f, 1.65f, 0.55f}), MeshShape::Box, {0.06f, 0.3f, 0.08f}, dark);
    addShape(part(body, "OrejaBurro2", {0.1f, 1.65f, 0.55f}), MeshShape::Box, {0.06f, 0.3f, 0.08f}, dark);
    for (int i = 0; i < 4; ++i) {
        // Odd i goes to +x and the first two legs to the front: i = 0 gives (-0.18, 0.35, 0.4) and
        // i = 3 gives (0.18, 0.35, -0.4). A leg 0.7 high centred at 0.35 runs from the ground to
        // 0.7, where the trunk begins (0.95 - 0.25).
        const Vec3 at{i % 2 ? 0.18f : -0.18f, 0.35f, i < 2 ? 0.4f : -0.4f};
        addShape(part(body, "PataBurro" + std::to_string(i + 1), at), MeshShape::Box, {0.12f, 0.7f, 0.12f},
                 dark);
    }

    GameObject& sparkle = particles(root, "Particulas", {0, 1.2f, 0}, {0.3f, 0.9f, 1.f, 1}, 1.f);
    // Dereferenced without a check because particles() has just added this component.
    auto& sparkleFx = *sparkle.getComponent<engine::ParticleSystem>();
    sparkleFx.loop = true;
    sparkleFx.playOnAwake = false; // it starts with the second pose
    GameObject& blast = particles(root, "Explosion", {0, 1, 0}, {1.f, 0.55f, 0.1f, 1}, 1.5f);
    blast.getComponent<engine::ParticleSystem>()->startSpeed = 5.f;

    auto& show = root.addComponent<BurroScript>();
    show.Particulas = &sparkle;
    show.Explosion = &blast;
    show.RenderBurro = &body;
    show.Posicion = poses;
    show.Rotacion = angles;
}

} // namespace

namespace templates {

const engine::Template& rat() {
    static const engine::Template t{"Rata", buildRata};
    return t;
}

const engine::Template& cheese() {
    static const engine::Template t{"Queso", buildQueso};
    return t;
}

const engine::Template& cookie() {
    static const engine::Template t{"Galleta", buildGalleta};
    return t;
}

engine::Template donkey(Vec3 home, std::vector<Vec3> poses, std::vector<Vec3> angles) {
    // The lambda owns the vectors, moved in from the parameters, so the template can outlive the
    // call that made it. It only reads them, so each copy it builds gets the same poses.
    return {"Burro", [home, poses = std::move(poses), angles = std::move(angles)](GameObject& root) {
                buildBurro(root, home, poses, angles);
            }};
}

} // namespace templates
