// The first Normal job of each level, played by the real executable on a fresh save as a new
// player would: from the menu, Normal, then back to the menu, until the level comes round (so it
// meets the enemy kind that a first run meets there); walk to the client, take the job and guard
// it with the starting pistol and a perfect aim. The job is won with over a third of the pistol's
// rounds left.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/Assets/GameCoreFixture.h"

namespace {

constexpr int kStartingRounds = 210; // the pistol's magazine of 10 and its 200 in reserve

std::string scriptFor(int level) {
    std::ostringstream s;
    s << "frames 3\nwait 4\n"; // the intro of the run takes the touches while it plays
    for (int earlier = 1; earlier < level; ++earlier)
        s << "tap BotonDificultad1\nwait 1\nexpect-scene Nivel" << earlier
          << "\ntap BotonPausa\ntap BotonMenu\nwait 1\nexpect-scene Menu\n";
    s << "tap BotonDificultad1\nwait 1\nexpect-scene Nivel" << level
      << "\nwalk-to Clientes\n"
         "expect-active BotonHablarCliente 1\n"
         "tap BotonHablarCliente\n"
         "tap BotonAceptarTrabajo\n"
         // Shots only at what the pistol surely hits: within 20 m, its spread stays on a body.
         "fire-at Enemy 300 20\n"
         "expect-text EnemigosRestantesText \"Enemigos Restantes: 0\"\n"
         "expect-active DialogoTrabajoCompletado 1\n"
         "show ammoText\n"
         "show SaludClienteText\n"
         "quit\n";
    return s.str();
}

class FirstJobRunTest : public gamecore::GameCoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstJobRunTest, IsWonWithOverAThirdOfThePistolsRoundsLeft) {
    const auto script = dataDir / "job.script", out = dataDir / "job.out";
    std::ofstream(script) << scriptFor(GetParam());
    const std::string cmd = std::string(BODYGUARD_BINARY) + " --headless --data-dir '" + dataDir.string() +
                            "' --script '" + script.string() + "' > '" + out.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    const std::string output = readRaw(out);
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;

    const std::string label = "show: ammoText active=1 text=\"";
    const std::size_t at = output.find(label);
    int loaded = -1, reserve = -1;
    ASSERT_NE(at, std::string::npos) << output;
    ASSERT_EQ(std::sscanf(output.c_str() + at + label.size(), "%d / %d", &loaded, &reserve), 2) << output;
    const int left = loaded + reserve;
    EXPECT_GE(left, 0.35 * kStartingRounds) << "rounds left: " << left;
    std::cout << "Nivel" << GetParam() << ": " << left << " of " << kStartingRounds << " rounds left\n";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FirstJobRunTest, ::testing::Range(1, 7),
                         [](const auto& level) { return "Nivel" + std::to_string(level.param); });

} // namespace
