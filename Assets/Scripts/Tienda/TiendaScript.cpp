#include "Tienda/TiendaScript.h"

#include <array>
#include <string>
#include <type_traits>

#include "Canvas/CanvasScript.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "CargarYGuardar/SavedFields.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/NumberFormat.h"
#include "FPS/WeaponManager.h"
#include "FPS/WeaponRanged.h"
#include "GameManager.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"
#include "Tienda/TiendaPerzonalizarEquipo.h"
#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleAsaltoPerzonalizarEquipo.h"
#include "Tienda/TiendaRifleFrancotiradorPerzonalizarEquipo.h"

namespace {

constexpr std::string_view Quien = "TiendaScript";

using Label = engine::Ref<engine::Text> TiendaScript::*;
using Objeto = engine::Ref<engine::GameObject> TiendaScript::*;

void escribir(const TiendaScript& t, Label label, const char* nombre, const std::string& texto) {
    if (engine::Text* l = Requerido(t.*label, Quien, nombre)) l->setText(texto);
}

void ocultar(const TiendaScript& t, Objeto objeto) {
    if (engine::GameObject* o = (t.*objeto).get()) o->setActive(false);
}

// One firearm's values, its panel's labels and its object in the weapon set.
struct Arma {
    int* nivel;
    int* precio;
    float* dano;
    int* cargador;
    int* balas;
    int pasoPrecio;
    float pasoDano;
    bool dosDecimales;
    std::array<Label, 5> labels;
    std::array<const char*, 5> nombres;
    engine::Ref<engine::GameObject> WeaponManager::*objeto;
    const char* nombreObjeto;
};

// A larger firearm for sale.
struct Compra {
    int precio;
    bool* comprado;
    Objeto boton;
    Objeto candado;
    Objeto candadoMejora;
};

using T = TiendaScript;

const Arma kPistola{&T::PistolaNivel,
                    &T::PrecioMejorarPistola,
                    &T::DanoPistola,
                    &T::TamanoCargador,
                    &T::BalasTotales,
                    150,
                    0.25f,
                    false,
                    {&T::PistolaNivelText, &T::PrecioMejorarPistolaText, &T::DanoPistolaText,
                     &T::TamanoCargadorText, &T::BalasTotalesText},
                    {"PistolaNivelText", "PrecioMejorarPistolaText", "DanoPistolaText", "TamanoCargadorText",
                     "BalasTotalesText"},
                    &WeaponManager::Pistola,
                    "Pistola"};
const Arma kFusil{&T::FusilNivel,
                  &T::PrecioMejorarFusil,
                  &T::DanoFusil,
                  &T::TamanoCargadorFusil,
                  &T::BalasTotalesFusil,
                  150,
                  0.2f,
                  true,
                  {&T::FusilNivelText, &T::PrecioMejorarFusilText, &T::DanoFusilText,
                   &T::TamanoCargadorFusilText, &T::BalasTotalesFusilText},
                  {"FusilNivelText", "PrecioMejorarFusilText", "DanoFusilText", "TamanoCargadorFusilText",
                   "BalasTotalesFusilText"},
                  &WeaponManager::FusilAsalto,
                  "FusilAsalto"};
const Arma kRifle{&T::RifleNivel,
                  &T::PrecioMejorarRifle,
                  &T::DanoRifle,
                  &T::TamanoCargadorRifle,
                  &T::BalasTotalesRifle,
                  200,
                  1.0f,
                  false,
                  {&T::RifleNivelText, &T::PrecioMejorarRifleText, &T::DanoRifleText,
                   &T::TamanoCargadorRifleText, &T::BalasTotalesRifleText},
                  {"RifleNivelText", "PrecioMejorarRifleText", "DanoRifleText", "TamanoCargadorRifleText",
                   "BalasTotalesRifleText"},
                  &WeaponManager::RifleFrancotirador,
                  "RifleFrancotirador"};

const Compra kCompraFusil{T::PrecioFusilAsalto, &T::FusilAsaltoComprado, &T::BotonComprarFusilAsalto,
                          &T::MetralletaBloqueada, &T::FusilBloqueadoParaMejorar};
const Compra kCompraRifle{T::PrecioRifleFrancotirador, &T::RifleFrancotiradorComprado,
                          &T::BotonComprarRifleFrancotirador, &T::RifleBloqueada,
                          &T::RifleBloqueadoParaMejorar};

const Arma* const kArmas[] = {&kPistola, &kFusil, &kRifle};
const Compra* const kCompras[] = {nullptr, &kCompraFusil, &kCompraRifle};

} // namespace

void TiendaScript::registerOperations(engine::Operations<TiendaScript>& ops) {
    ops.add("ComprarFusilAsalto", &TiendaScript::ComprarFusilAsalto);
    ops.add("ComprarRifleFrancotirador", &TiendaScript::ComprarRifleFrancotirador);
    ops.add("ComprarMejorarArma", &TiendaScript::ComprarMejorarArma);
}

void TiendaScript::awake() {
    tiendaScript = this;
}

void TiendaScript::onSceneLoaded(const engine::SceneInfo&) {
    // The firearm in hand loads its first magazine at its own start, in no fixed order against
    // ours; written now, every level begins with the shop's magazine, reserve and damage.
    for (int tipo = 1; tipo <= 3; ++tipo)
        escribirEnArma(tipo);
}

void TiendaScript::start() {
    for (const Compra* c : {&kCompraFusil, &kCompraRifle})
        if (*c->comprado) {
            ocultar(*this, c->boton);
            ocultar(*this, c->candado);
            ocultar(*this, c->candadoMejora);
        }
    ActualizarMejorasPistola();
    ActualizarMejorasFusil();
    ActualizarRifleFrancotirador();
}

void TiendaScript::ComprarFusilAsalto() {
    comprar(2);
}

void TiendaScript::ComprarRifleFrancotirador() {
    comprar(3);
}

void TiendaScript::comprar(int Tipo) {
    const Compra& c = *kCompras[Tipo - 1];
    if (*c.comprado) {
        ocultar(*this, c.boton);
        ocultar(*this, c.candado);
        return;
    }
    GameManager* gm = Requerido(GameManager::gameManager, Quien, "el GameManager");
    if (!gm || gm->MonedasVisibles < c.precio) {
        SoundManager::Reproducir(&SoundManager::SonidoError);
        return;
    }
    SoundManager::Reproducir(&SoundManager::SonidoKaching);
    *c.comprado = true;
    gm->RestaMonedas(c.precio);
    ocultar(*this, c.boton);
    ocultar(*this, c.candado);
    ocultar(*this, c.candadoMejora);
    CargarYGuardar::Guardar();
}

void TiendaScript::ComprarMejorarArma(int Tipo) {
    if (Tipo < 1 || Tipo > 3) return;
    const Arma& a = *kArmas[Tipo - 1];
    GameManager* gm = Requerido(GameManager::gameManager, Quien, "el GameManager");
    if (!gm || gm->MonedasVisibles < *a.precio) {
        SoundManager::Reproducir(&SoundManager::SonidoError);
        return;
    }
    gm->RestaMonedas(*a.precio);
    *a.nivel += 1;
    *a.precio += a.pasoPrecio;
    *a.cargador += 3;
    *a.balas += 5;
    *a.dano += a.pasoDano; // single precision, drift and all: what is saved and what the firearm gets
    CargarYGuardar::Guardar();
    SoundManager::Reproducir(&SoundManager::SonidoKaching);
    actualizar(Tipo);
}

void TiendaScript::ActualizarMejorasPistola() {
    actualizar(1);
}

void TiendaScript::ActualizarMejorasFusil() {
    actualizar(2);
}

void TiendaScript::ActualizarRifleFrancotirador() {
    actualizar(3);
}

void TiendaScript::actualizar(int Tipo) {
    const Arma& a = *kArmas[Tipo - 1];
    // The assault rifle's damage drifts in single precision (1.5000001 after four upgrades); two
    // fixed decimals hide it.
    const engine::NumberFormat& numeros = engine::NumberFormat::current();
    const std::string dano = a.dosDecimales ? numeros.fixed(*a.dano, 2) : numeros.general(*a.dano);
    const std::string textos[] = {"Nivel " + std::to_string(*a.nivel),
                                  "Mejorar por " + std::to_string(*a.precio) + " monedas",
                                  "Daño por Bala: " + dano, "Tamaño Cargador: " + std::to_string(*a.cargador),
                                  "Balas Totales: " + std::to_string(*a.balas)};
    for (std::size_t i = 0; i < 5; ++i)
        escribir(*this, a.labels[i], a.nombres[i], textos[i]);
    escribirEnArma(Tipo);
}

void TiendaScript::escribirEnArma(int Tipo) {
    const Arma& a = *kArmas[Tipo - 1];
    WeaponManager* wm = WeaponManager::weaponManager.get();
    if (!wm) {
        // A scene without the weapon set (the menu) has no firearm to write; the values are kept.
        if (!avisadoArmas_)
            engine::Log::info(std::string(Quien) + ": no hay WeaponManager en la escena; las mejoras se "
                                                   "escriben en las armas al jugar");
        avisadoArmas_ = true;
        return;
    }
    engine::GameObject* o = (wm->*a.objeto).get();
    WeaponRanged* arma = o ? o->getComponent<WeaponRanged>() : nullptr;
    if (!arma) {
        if (!avisadoArmas_)
            engine::Log::error(std::string(Quien) + ": el WeaponManager no tiene el arma de fuego " +
                               a.nombreObjeto + "; sus mejoras no llegan al arma");
        avisadoArmas_ = true;
        return;
    }
    arma->damage = *a.dano;
    arma->bulletsPerMag = *a.cargador;
    arma->maxAmmo = *a.balas;
}

void TiendaScript::TiendaBorrarPartida() {
    // A new game's weapon values: the no-file value of every saved row this class owns.
    const auto d = CargarYGuardar::DatosAGuardar::ValoresSinArchivo();
#define BODYGUARD_RESET_SHOP(type, name, owner, noFile, legacy)                                              \
    if constexpr (std::is_same_v<owner, TiendaScript>) owner::name = d.name;
    BODYGUARD_SAVED_FIELDS(BODYGUARD_RESET_SHOP)
#undef BODYGUARD_RESET_SHOP
}
