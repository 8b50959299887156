#include "FPS/WeaponSkins.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Requerido.h"

namespace {

constexpr std::string_view Quien = "WeaponSkins";

using Mesh = std::pair<const engine::Ref<engine::GameObject>*, const char*>;
using Materials = std::array<const std::shared_ptr<engine::Material>*, 3>;

void aplicar(int Numero, std::initializer_list<Mesh> meshes, const Materials& materials, const char* item) {
    if (Numero < 1 || Numero > 3) return;
    const std::shared_ptr<engine::Material>& material = *materials[static_cast<std::size_t>(Numero - 1)];
    if (!material) {
        engine::Log::error(std::string(Quien) + ": falta el material " + std::to_string(Numero) + " de " +
                           item + " en la escena");
        return;
    }
    for (const auto& [mesh, name] : meshes) {
        engine::GameObject* o = Requerido(*mesh, Quien, name);
        if (!o) continue;
        if (auto* r = o->getComponent<engine::SkinnedMeshRenderer>())
            r->setSharedMaterial(material);
        else
            engine::Log::error(std::string(Quien) + ": " + name + " no tiene SkinnedMeshRenderer");
    }
}

} // namespace

void WeaponSkins::awake() {
    weaponSkins = this;
}

void WeaponSkins::CambiarColorGuantes(int Numero) {
    aplicar(Numero,
            {{&GuantesCuchillo, "GuantesCuchillo"},
             {&GuantesPistola, "GuantesPistola"},
             {&GuantesRifleAsalto, "GuantesRifleAsalto"},
             {&GuantesRifleFrancotirador, "GuantesRifleFrancotirador"}},
            {&Color1Guantes, &Color2Guantes, &Color3Guantes}, "los guantes");
}

void WeaponSkins::CambiarColorPistola(int Numero) {
    aplicar(Numero, {{&Pistola, "Pistola"}}, {&Color1Pistola, &Color2Pistola, &Color3Pistola}, "la pistola");
}

void WeaponSkins::CambiarColorRifleAsalto(int Numero) {
    aplicar(Numero, {{&RifleAsalto, "RifleAsalto"}},
            {&Color1RifleAsalto, &Color2RifleAsalto, &Color3RifleAsalto}, "el rifle de asalto");
}

void WeaponSkins::CambiarColorRifleFrancotirador(int Numero) {
    aplicar(Numero, {{&RifleFrancotirador, "RifleFrancotirador"}},
            {&Color1RifleFrancotirador, &Color2RifleFrancotirador, &Color3RifleFrancotirador},
            "el rifle de francotirador");
}
