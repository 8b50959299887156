#pragma once
// The shops as the scenes build them: the real menu (no weapon set) or the real first level
// (weapon set, gloves and models), on the game-core fixture's data folder. Controls are touched
// through their bindings, as a tap would.
#include <string>
#include <string_view>
#include <vector>

#include "CargarYGuardar/CargarYGuardar.h"
#include "Engine/Core/GameObject.h"
#include "tests/Assets/GameCoreFixture.h"

class WeaponRanged;

namespace shoptest {

class ShopTest : public gamecore::GameCoreTest {
protected:
    // The real "Nivel1" (the fixture stands the menu in for it otherwise).
    void loadRealLevel();
    engine::GameObject& get(const std::string& name);
    std::string text(const std::string& name) { return textOf(get(name)); }
    static std::string textOf(engine::GameObject& o);
    bool active(const std::string& name) { return get(name).activeSelf(); }
    void tap(const std::string& name);
    // Sets the balance as a save would have it, labels and all.
    void giveCoins(int coins);
    int coins() const;
    // The clips played since the last call.
    std::vector<std::string> sounds();
    // The name of the material a skinned mesh shows ("Color2Guantes").
    std::string skinOf(const std::string& mesh);
    WeaponRanged& firearm(const std::string& weapon);
    // Removes the save file, so a test can tell whether the next step saves.
    void forgetSave();
    bool saved() const;
    CargarYGuardar::DatosAGuardar savedRecord();
    std::vector<std::string> lines(engine::LogLevel level) const;

private:
    std::size_t heard_ = 0;
};

} // namespace shoptest
