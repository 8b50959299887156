#pragma once
// Puts a colour skin on the first-person gloves or on one of the three weapon models. The meshes
// and the three materials of each item are set in the scene; the skin shops say which item and
// which skin number, and the applier decides nothing and remembers nothing.
#include <memory>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "RunStatics.h"

class WeaponSkins : public engine::Behaviour {
public:
    static inline engine::Ref<WeaponSkins> weaponSkins;
    static inline const RunStatics runStatics{weaponSkins};

    // ---- set in the scene; every mesh object carries a SkinnedMeshRenderer of its own
    engine::Ref<engine::GameObject> GuantesCuchillo;
    engine::Ref<engine::GameObject> GuantesPistola;
    engine::Ref<engine::GameObject> GuantesRifleAsalto;
    engine::Ref<engine::GameObject> GuantesRifleFrancotirador;
    std::shared_ptr<engine::Material> Color1Guantes;
    std::shared_ptr<engine::Material> Color2Guantes;
    std::shared_ptr<engine::Material> Color3Guantes;
    engine::Ref<engine::GameObject> Pistola;
    std::shared_ptr<engine::Material> Color1Pistola;
    std::shared_ptr<engine::Material> Color2Pistola;
    std::shared_ptr<engine::Material> Color3Pistola;
    engine::Ref<engine::GameObject> RifleAsalto;
    std::shared_ptr<engine::Material> Color1RifleAsalto;
    std::shared_ptr<engine::Material> Color2RifleAsalto;
    std::shared_ptr<engine::Material> Color3RifleAsalto;
    engine::Ref<engine::GameObject> RifleFrancotirador;
    std::shared_ptr<engine::Material> Color1RifleFrancotirador;
    std::shared_ptr<engine::Material> Color2RifleFrancotirador;
    std::shared_ptr<engine::Material> Color3RifleFrancotirador;

    void awake() override;

    // Skin `Numero` (1..3) on every mesh of the item, hidden ones included; any other number
    // touches nothing. A missing mesh, renderer or material is a log line, and the other meshes
    // still take the skin.
    void CambiarColorGuantes(int Numero);
    void CambiarColorPistola(int Numero);
    void CambiarColorRifleAsalto(int Numero);
    void CambiarColorRifleFrancotirador(int Numero);
};
