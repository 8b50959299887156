#include "App/CommandLine.h"
#include "App/Tools/NavBake.h"

int main(int argc, char** argv) {
    app::registerBakedNavMeshes();
    return app::runCommandLine(argc, argv);
}
