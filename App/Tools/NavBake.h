#pragma once
// Navigation meshes baked when the game is built: the `navbake` tool (App/Tools/NavBake.cpp) loads every
// game scene headless and writes a source defining registerBakedNavMeshes(), which registers each
// scene's Detour tile data under its build key, so a level starts without running Recast. Only
// the executable compiles that source; a level whose geometry at run time differs from its bake
// has another key and builds its mesh as before.

namespace app::tools {

void registerBakedNavMeshes();

} // namespace app::tools
