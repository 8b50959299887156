/*
 * Gives each test a world of its own with a temporary data folder, and takes both away afterwards.
 * buildLevel puts the canvas, the player rig, the notification panel and the floor into it; the
 * input helpers pass touches to the pointer service, and plays reads the audio history.
 */
#include "tests/Assets/FPS/FpsFixture.h"

#include <algorithm>
#include <random>
#include <string>

#include "Engine/Audio/AudioService.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/PointerInput.h"
#include "FPS/WeaponManager.h"
#include "Scenes/Ui/JobUi.h"
#include "Scenes/Ui/SceneUi.h"

namespace fpstest {

void resetFpsStatics() {
    CanvasScript::canvasScript.reset();
    WeaponManager::weaponManager.reset();
}

FpsTest::FpsTest() {
    // Two random numbers in the name keep tests that run at the same time out of each other's
    // folder.
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() /
              ("bodyguard-fps-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
    resetFpsStatics();
    world = std::make_unique<engine::World>(engine::WorldOptions{dataDir, 7});
}

// The world goes first, since its objects may still use the handles and the folder. Removal
// reports failure through ec instead of throwing, which in a destructor would end the program.
FpsTest::~FpsTest() {
    world.reset();
    resetFpsStatics();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void FpsTest::buildLevel(bool bringToLife) {
    canvas = &scenes::ui::canvas(*world, false);
    canvasObject = &canvas->gameObject();
    rig = scenes::rig::buildPlayerRig(*world, *canvasObject, {0, 0.02f, 0});
    scenes::ui::jobui::buildNotificationPanel(*world, *canvasObject, *canvas,
                                              200); // every canvas's start shows it
    // One unit thick and centred at -0.5, so its top is at height 0, just under the rig's start at
    // 0.02.
    box("Suelo", {0, -0.5f, 0}, {200, 1, 200});
    if (bringToLife) world->stepFrame(dt);
}

engine::GameObject& FpsTest::box(const char* name, engine::Vec3 at, engine::Vec3 size, const char* tag) {
    engine::GameObject& o = world->createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>().setSize(size);
    return o;
}

void FpsTest::press(int id, engine::Vec2 at) {
    world->service<engine::PointerInput>().pointerDown(id, at);
}
void FpsTest::drag(int id, engine::Vec2 to) {
    world->service<engine::PointerInput>().pointerMove(id, to);
}
void FpsTest::lift(int id, engine::Vec2 at) {
    world->service<engine::PointerInput>().pointerUp(id, at);
}

int FpsTest::plays(std::string_view clip) const {
    const auto& h = world->service<engine::AudioService>().history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.clip == clip; }));
}

} // namespace fpstest
