/*
 * Changes static variables, calls RunStatics::resetAll and checks that their starting values are
 * back, first on a small struct of its own and then on the game's real statics.
 */
#include "RunStatics.h"

#include <gtest/gtest.h>

#include "GameManager.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

struct Declared {
    static inline int Contador = 7;
    static inline bool Activo = true;
    // Contador and Activo already hold 7 and true when this object is constructed, and those are
    // the values resetAll must bring back.
    static inline const RunStatics runStatics{Contador, Activo};
};

using RunStaticsTest = gamecore::GameCoreTest;

TEST_F(RunStaticsTest, ResetAllRestoresTheDeclaredValues) {
    Declared::Contador = -3;
    Declared::Activo = false;
    RunStatics::resetAll();
    EXPECT_EQ(Declared::Contador, 7);
    EXPECT_TRUE(Declared::Activo);
}

// Every saved value is listed by its owner: a run after another starts from the empty record.
TEST_F(RunStaticsTest, EverySavedValueAndThePerRunStateComeBack) {
    loadMenu();
    distinctValues().copyToCurrentValues();
    GameManager::Silenciar = true;
    GameManager::TiempoDeJuego = 99;
    GameManager::PrimerAnuncioVisto = GameManager::CuartoAnuncioVisto = true;
    // These two checks confirm that loading the menu moved both statics off their starting state;
    // otherwise the matching checks after the reset would prove nothing.
    ASSERT_TRUE(GameManager::gameManager);
    ASSERT_FALSE(CargarYGuardar::primeraVez);

    RunStatics::resetAll();
    EXPECT_EQ(current(), CargarYGuardar::DatosAGuardar{});
    EXPECT_FALSE(GameManager::Silenciar);
    EXPECT_EQ(GameManager::TiempoDeJuego, 0);
    EXPECT_FALSE(GameManager::PrimerAnuncioVisto || GameManager::CuartoAnuncioVisto);
    EXPECT_FALSE(GameManager::gameManager);
    EXPECT_TRUE(CargarYGuardar::primeraVez);
}

} // namespace
