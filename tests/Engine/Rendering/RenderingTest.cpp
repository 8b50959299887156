#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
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
    r.material().color.a = 0.5f;
    EXPECT_EQ(r.color(), Color(1, 1, 1, 0.5f));

    EXPECT_TRUE(r.isVisible());
    r.setEnabled(false);
    EXPECT_FALSE(r.isVisible());
    r.setEnabled(true);
    o.setActive(false);
    EXPECT_FALSE(r.isVisible());
    EXPECT_TRUE(r.enabled());
}

TEST(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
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
