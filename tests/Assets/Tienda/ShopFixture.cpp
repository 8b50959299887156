/*
 * Drives the shops of a loaded scene and reads back what they show, play and save. Lookups by name
 * go through get, which reports a missing object as a test failure and then returns a newly made
 * one, so the test carries on to its remaining checks. Balance, sound history and save file
 * outlive a single step, so tests set or clear them just before the step they judge.
 */
#include "tests/Assets/Tienda/ShopFixture.h"

#include "Engine/Audio/AudioService.h"
#include "Engine/Platform/Files.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "FPS/WeaponRanged.h"
#include "GameManager.h"
#include "Scenes/LevelScenes.h"

namespace shoptest {

void ShopTest::loadRealLevel() {
    scenes::registerLevelScenes(world());
    world().loadScene("Nivel1");
    stepFrame();
}

engine::GameObject& ShopTest::get(const std::string& name) {
    engine::GameObject* o = world().findIncludingInactive(name);
    if (!o) ADD_FAILURE() << "no " << name;
    // The new object is called "missing X", so a later lookup of X fails again instead of finding
    // it.
    return o ? *o : world().createObject("missing " + name);
}

std::string ShopTest::textOf(engine::GameObject& o) {
    auto* t = o.getComponent<engine::Text>();
    return t ? t->text() : "(no label)";
}

void ShopTest::tap(const std::string& name) {
    auto* b = get(name).getComponent<engine::Button>();
    if (!b) ADD_FAILURE() << name << " is no control";
    if (b) engine::invokeAll(b->onClick);
}

void ShopTest::giveCoins(int amount) {
    // SumaMonedas adds to the balance, so it gets the difference: with 300 held and 1000 wanted it
    // is passed 700. A GameManager must exist by now.
    GameManager::gameManager->SumaMonedas(amount - GameManager::Monedas);
}

int ShopTest::coins() const {
    return GameManager::gameManager ? GameManager::gameManager->MonedasVisibles : -1;
}

std::vector<std::string> ShopTest::sounds() {
    const auto& h = world().service<engine::AudioService>().history();
    std::vector<std::string> out;
    // Starts where the last call ended, so a call whose result is dropped discards what was played
    // before the step under test.
    for (std::size_t i = heard_; i < h.size(); ++i)
        out.push_back(h[i].clip);
    heard_ = h.size();
    return out;
}

std::string ShopTest::skinOf(const std::string& mesh) {
    auto* r = get(mesh).getComponent<engine::SkinnedMeshRenderer>();
    if (!r) ADD_FAILURE() << mesh << " has no skinned mesh renderer";
    return r && r->sharedMaterial() ? r->sharedMaterial()->name : "(none)";
}

WeaponRanged& ShopTest::firearm(const std::string& weapon) {
    auto* w = get(weapon).getComponent<WeaponRanged>();
    if (!w) ADD_FAILURE() << weapon << " has no firearm";
    return w ? *w : get(weapon).addComponent<WeaponRanged>();
}

void ShopTest::forgetSave() {
    engine::files::remove(savePath());
}

bool ShopTest::saved() const {
    return engine::files::exists(savePath());
}

CargarYGuardar::DatosAGuardar ShopTest::savedRecord() {
    std::string error;
    auto d = CargarYGuardar::DatosAGuardar::fromJson(readSave(), error);
    EXPECT_TRUE(d) << error;
    return d.value_or(CargarYGuardar::DatosAGuardar{});
}

std::vector<std::string> ShopTest::lines(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == level) out.push_back(l.text);
    return out;
}

} // namespace shoptest
