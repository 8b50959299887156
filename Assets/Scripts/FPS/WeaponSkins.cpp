/*
 * Turns a skin number into a material and puts it on the meshes of one item. The four public
 * methods differ only in the meshes, materials and name they pass to apply(), which does the
 * checking, the logging and the assignment. Callers reach the component through the static
 * reference set in awake().
 */
#include "FPS/WeaponSkins.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Requerido.h"

namespace {

constexpr std::string_view kWho = "WeaponSkins";

using Mesh = std::pair<const engine::Ref<engine::GameObject>*, const char*>;
using Materials = std::array<const std::shared_ptr<engine::Material>*, 3>;

// `item` is the stem of the material fields (Color1Guantes: "Guantes").
void apply(int Numero, std::initializer_list<Mesh> meshes, const Materials& materials, const char* item) {
    // Must come before the lookup: numbers 1 to 3 become indexes 0 to 2, and 0 or 4 would read
    // outside the array.
    if (Numero < 1 || Numero > 3) return;
    const std::shared_ptr<engine::Material>& material = *materials[static_cast<std::size_t>(Numero - 1)];
    // Checked before any mesh is touched, so a missing material leaves the whole item in its
    // present skin.
    if (!material) {
        engine::Log::error(std::string(kWho) + ": Color" + std::to_string(Numero) + item + " is missing");
        return;
    }
    for (const auto& [mesh, name] : meshes) {
        engine::GameObject* o = Requerido(*mesh, kWho, name);
        if (!o) continue;
        if (auto* r = o->getComponent<engine::SkinnedMeshRenderer>())
            r->setSharedMaterial(material);
        else
            engine::Log::error(std::string(kWho) + ": " + name + " has no SkinnedMeshRenderer");
    }
}

} // namespace

void WeaponSkins::awake() {
    weaponSkins = this;
}

// The four glove meshes change in one call, so the gloves match whichever set is on show.
void WeaponSkins::CambiarColorGuantes(int Numero) {
    apply(Numero,
          {{&GuantesCuchillo, "GuantesCuchillo"},
           {&GuantesPistola, "GuantesPistola"},
           {&GuantesRifleAsalto, "GuantesRifleAsalto"},
           {&GuantesRifleFrancotirador, "GuantesRifleFrancotirador"}},
          {&Color1Guantes, &Color2Guantes, &Color3Guantes}, "Guantes");
}

void WeaponSkins::CambiarColorPistola(int Numero) {
    apply(Numero, {{&Pistola, "Pistola"}}, {&Color1Pistola, &Color2Pistola, &Color3Pistola}, "Pistola");
}

void WeaponSkins::CambiarColorRifleAsalto(int Numero) {
    apply(Numero, {{&RifleAsalto, "RifleAsalto"}},
          {&Color1RifleAsalto, &Color2RifleAsalto, &Color3RifleAsalto}, "RifleAsalto");
}

void WeaponSkins::CambiarColorRifleFrancotirador(int Numero) {
    apply(Numero, {{&RifleFrancotirador, "RifleFrancotirador"}},
          {&Color1RifleFrancotirador, &Color2RifleFrancotirador, &Color3RifleFrancotirador},
          "RifleFrancotirador");
}
