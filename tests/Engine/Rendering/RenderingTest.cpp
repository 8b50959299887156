/*
 * Checks renderers, rendered bounds, the main camera, particle systems and the quality level by
 * what a caller can read back. Each test builds its own World, adds components to objects in it
 * and, where start-up matters, sets them up before awakePending(). The placement and bounds tests
 * share legParts() as their figure and expectNear() for positions that went through float
 * rotations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/MultiPartRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

TEST(RendererTest, OwnMaterialColourLeavesOtherRenderersOfTheSharedMaterialAlone) {
    World world;
    auto piel = std::make_shared<Material>(Material{"Piel", Color(0.8f, 0.6f, 0.5f)});
    auto& a = world.createObject("Enemigo1").addComponent<MeshRenderer>();
    auto& b = world.createObject("Enemigo2").addComponent<SkinnedMeshRenderer>();
    a.setSharedMaterial(piel);
    b.setSharedMaterial(piel);

    // The first material() call gives this renderer a private copy of piel, so the write lands
    // there and b and piel keep the old colour. Reading color() makes no copy: b has been read
    // that way and still follows piel further down.
    a.material().color = Color::red();
    EXPECT_EQ(a.color(), Color::red());
    EXPECT_EQ(b.color(), Color(0.8f, 0.6f, 0.5f));
    EXPECT_EQ(piel->color, Color(0.8f, 0.6f, 0.5f));
    EXPECT_TRUE(a.hasOwnMaterial());
    EXPECT_EQ(a.sharedMaterial()->name, "Piel (Instance)");
    EXPECT_EQ(&a.material(), a.sharedMaterial().get()); // the same copy from then on

    // A change to the shared material shows on every renderer still using it.
    piel->color = Color::green();
    EXPECT_EQ(b.color(), Color::green());
    EXPECT_EQ(a.color(), Color::red());

    // Setting a material drops the own copy.
    auto skin = std::make_shared<Material>(Material{"Color2Guantes", Color::black()});
    a.setSharedMaterial(skin);
    EXPECT_FALSE(a.hasOwnMaterial());
    EXPECT_EQ(a.color(), Color::black());
    a.material().color = Color::white();
    EXPECT_EQ(skin->color, Color::black());
}

// The shown colour is baseColor times the tint, channel by channel: (0.4, 0.6, 0.2) under red (1,
// 0, 0) gives (0.4, 0, 0), and white changes nothing. color() reports the tint alone.
TEST(RendererTest, TheTintColoursTheSurfaceAndWhiteShowsItAsItIs) {
    World world;
    auto orco = std::make_shared<Material>(Material{.name = "Orco1", .baseColor = Color(0.4f, 0.6f, 0.2f)});
    auto& r = world.createObject("Orco").addComponent<MeshRenderer>();
    r.setSharedMaterial(orco);
    EXPECT_EQ(r.shownColor(), Color(0.4f, 0.6f, 0.2f));
    r.material().color = Color::red(); // a hit flash
    EXPECT_EQ(r.shownColor(), Color(0.4f, 0, 0));
    r.material().color = Color::white(); // its end: the surface again, not a white body
    EXPECT_EQ(r.shownColor(), Color(0.4f, 0.6f, 0.2f));
    EXPECT_EQ(r.color(), Color::white());
}

TEST(RendererTest, WithoutMaterialDrawsWhiteAndVisibilityFollowsFlagAndObject) {
    World world;
    GameObject& o = world.createObject("Galleta");
    auto& r = o.addComponent<MeshRenderer>();
    world.awakePending();
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    EXPECT_EQ(r.color(), Color::white());
    EXPECT_EQ(r.shownColor(), Color::white());
    // With no shared material set, material() still yields one to write to. It starts white, so
    // changing alpha alone gives (1, 1, 1, 0.5).
    r.material().color.a = 0.5f;
    EXPECT_EQ(r.color(), Color(1, 1, 1, 0.5f));

    EXPECT_TRUE(r.isVisible());
    r.setEnabled(false);
    EXPECT_FALSE(r.isVisible());
    r.setEnabled(true);
    // The component's flag and the object's state are separate: an inactive object hides the
    // renderer, yet enabled() still reports the flag as set.
    o.setActive(false);
    EXPECT_FALSE(r.isVisible());
    EXPECT_TRUE(r.enabled());
}

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A leg from a hip joint at 1 m, and a foot hanging from it, on a root joint at the feet.
std::vector<RenderPart> legParts() {
    // Entries hold name, parent index, joint, then the shape's centre, form, size and colour.
    // Joints and centres are in the figure's own space at rest, not relative to the parent: the
    // foot's centre stays at height 0.05 although its parent joint is at height 1.
    return {{"Raiz", -1, {0, 0, 0}},
            {"Pierna", 0, {0, 1, 0}, {0, 0.5f, 0}, MeshShape::Box, {0.2f, 1, 0.2f}, Color(0.5f, 1, 1)},
            {"Pie", 1, {0, 0, 0}, {0, 0.05f, 0.1f}, MeshShape::Box, {0.2f, 0.1f, 0.3f}}};
}

TEST(MultiPartRendererTest, PartsHangFromTheirJointsAndAllTakeTheTint) {
    World world;
    GameObject& o = world.createObject("Figura");
    o.transform().setPosition({10, 0, 0});
    o.transform().setEulerAngles({0, 90, 0});
    auto& f = o.addComponent<MultiPartRenderer>();
    f.setParts(legParts());
    world.awakePending();
    std::vector<PlacedShape> shapes;
    f.placeShapes(shapes);
    ASSERT_EQ(shapes.size(), 2u); // the root joint draws nothing
    expectNear(shapes[0].position, o.transform().transformPoint({0, 0.5f, 0}));
    expectNear(shapes[1].position, o.transform().transformPoint({0, 0.05f, 0.1f}));

    // The hip turned forward swings the foot with it; the root lifted carries everything.
    f.pose()[1].turn = Quat::euler(-90, 0, 0);
    f.pose()[0].move = {0, 0.5f, 0};
    f.material().color = Color::red();
    shapes.clear();
    f.placeShapes(shapes);
    // The foot's centre lies (0, -0.95, 0.1) from the hip, and the turn makes that (0, 0.1, 0.95).
    // The lift puts the hip at height 1.5, so the foot ends at (0, 1.6, 0.95). The leg's (0, -0.5,
    // 0) becomes (0, 0, 0.5) likewise.
    expectNear(shapes[0].position, o.transform().transformPoint({0, 1.5f, 0.5f}));
    expectNear(shapes[1].position, o.transform().transformPoint({0, 1.6f, 0.95f}));
    EXPECT_LT(Quat::angle(shapes[1].rotation, o.transform().rotation() * Quat::euler(-90, 0, 0)), 0.01f);
    EXPECT_EQ(shapes[0].color, Color(0.5f, 0, 0));
    EXPECT_EQ(shapes[1].color, Color::red());

    f.resetPose();
    shapes.clear();
    f.placeShapes(shapes);
    expectNear(shapes[1].position, o.transform().transformPoint({0, 0.05f, 0.1f}));
}

TEST(MultiPartRendererTest, APartHungFromALaterOneIsAnErrorLineAndHangsFromTheFigure) {
    World world;
    auto& f = world.createObject("Figura").addComponent<MultiPartRenderer>();
    LogCapture log;
    // A parent needs a lower index than its child. Mano is part 0 and names part 1, so setParts()
    // logs an error and stores -1, which means the figure itself, but keeps the part.
    f.setParts({{"Mano", 1, {0, 1, 0}, {0, 1, 0}, MeshShape::Sphere, {0.1f, 0.1f, 0.1f}}, {"Brazo", -1}});
    EXPECT_TRUE(log.contains("part 'Mano' hangs from a part that does not come before it", LogLevel::Error));
    EXPECT_EQ(f.parts()[0].parent, -1);
    EXPECT_EQ(f.findPart("Brazo"), 1);
    EXPECT_EQ(f.findPart("Pie"), -1);
}

TEST(RenderedBoundsTest, TheBoxOfWhatIsDrawnAtAndBelowAnObject) {
    World world;
    GameObject& o = world.createObject("Cuerpo");
    o.transform().setPosition({0, 0, 5});
    auto& f = o.addComponent<MultiPartRenderer>();
    f.setParts(legParts());
    GameObject& hat = world.createObject("Sombrero", &o);
    hat.transform().setLocalPosition({0, 2, 0});
    hat.transform().setLocalEulerAngles({0, 45, 0});
    auto& box = hat.addComponent<MeshRenderer>();
    box.size = {1, 0.2f, 1};
    world.awakePending();

    auto b = renderedBounds(o);
    ASSERT_TRUE(b.has_value());
    // Half the width is 0.5 * cos 45 + 0.5 * sin 45 = sqrt(0.5), about 0.707. That is wider than
    // leg and foot, so the hat sets x, z and the top at 2 + 0.1, while the figure sets only the
    // bottom at 0.
    const float corner = std::sqrt(0.5f); // a unit box turned 45 degrees
    expectNear(b->min, {-corner, 0, 5 - corner});
    expectNear(b->max, {corner, 2.1f, 5 + corner});
    b = renderedBounds(hat);
    ASSERT_TRUE(b.has_value());
    expectNear(b->min, {-corner, 1.9f, 5 - corner});

    // What is not drawn counts for nothing.
    f.setEnabled(false);
    box.setEnabled(false);
    EXPECT_FALSE(renderedBounds(o).has_value());
    box.setEnabled(true);
    o.setActive(false);
    EXPECT_FALSE(renderedBounds(o).has_value());
}

TEST(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    // Three decoys come first, each failing one condition (tag, active object, enabled camera), so
    // simply taking the first camera found would give the wrong answer.
    GameObject& untagged = world.createObject("Otra");
    untagged.addComponent<Camera>();
    GameObject& hidden = world.createObject("Escondida");
    hidden.setTag("MainCamera");
    hidden.addComponent<Camera>();
    hidden.setActive(false);
    GameObject& off = world.createObject("Apagada");
    off.setTag("MainCamera");
    off.addComponent<Camera>().setEnabled(false);
    GameObject& view = world.createObject("Vista");
    view.setTag("MainCamera");
    Camera& main = view.addComponent<Camera>();
    world.awakePending();
    EXPECT_EQ(Camera::main(), &main);
    view.setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(ParticleSystemTest, PlaysForItsDurationInGameTime) {
    World world;
    GameObject& o = world.createObject("Fogonazo");
    auto& p = o.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.duration = 1.f;
    world.awakePending();
    EXPECT_FALSE(p.isPlaying());

    p.play();
    world.stepSeconds(0.5f);
    world.clock().timeScale = 0; // a pause holds it
    world.stepSeconds(3.f);
    EXPECT_TRUE(p.isPlaying());
    world.clock().timeScale = 1;
    // Played time is now 0.5 + 0.4 = 0.9 of 1 second, as the paused 3 seconds add nothing. Without
    // the restart the next 0.9 would end it; with it, the end falls in the last step, at 1.1.
    world.stepSeconds(0.4f);
    p.play(); // again from the start of its duration
    world.stepSeconds(0.9f);
    EXPECT_TRUE(p.isPlaying());
    world.stepSeconds(0.2f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.playCount(), 2);

    p.loop = true;
    p.play();
    world.stepSeconds(5.f);
    EXPECT_TRUE(p.isPlaying());
    p.stop();
    EXPECT_FALSE(p.isPlaying());
}

TEST(ParticleSystemTest, PlaysOnActivationStopsOnDeactivationAndIgnoresPlayWhileInactive) {
    World world;
    GameObject& o = world.createObject("Particulas");
    auto& p = o.addComponent<ParticleSystem>();
    p.loop = true;
    o.setActive(false);
    // playOnAwake keeps its default here. Nothing starts while the object is inactive, and an
    // explicit play() is turned down with an Info line; activation is what starts it.
    world.awakePending();
    LogCapture log;
    p.play();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(log.contains("Particulas", LogLevel::Info));
    o.setActive(true);
    EXPECT_TRUE(p.isPlaying());
    o.setActive(false);
    EXPECT_FALSE(p.isPlaying());
}

TEST(QualitySettingsTest, SixLevelsAndOutOfRangeIsIgnored) {
    World world;
    EXPECT_EQ(QualitySettings::qualityLevel(), QualitySettings::defaultLevel);
    QualitySettings::setQualityLevel(4, true);
    EXPECT_EQ(QualitySettings::qualityLevel(), 4);
    LogCapture log;
    // Valid levels are 0 to 5, so 6 is the first past the end. A bad value is not clamped: each
    // logs one line and level 4 stays.
    for (int bad : {-1, 6, 100})
        QualitySettings::setQualityLevel(bad, true);
    EXPECT_EQ(QualitySettings::qualityLevel(), 4);
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains("quality level 6", LogLevel::Error));
    QualitySettings::setQualityLevel(0, false);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
    EXPECT_EQ(QualitySettings::levelName(5), "Ultra");
    EXPECT_EQ(QualitySettings::levelName(6), "");
}

} // namespace
