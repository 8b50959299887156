/*
 * Registers the baked navigation meshes before the command line runs.
 */
#include "App/CommandLine.h"
#include "App/Tools/NavBake.h"

int main(int argc, char** argv) {
    app::tools::registerBakedNavMeshes();
    return app::runCommandLine(argc, argv);
}
