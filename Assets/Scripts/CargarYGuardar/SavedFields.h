#pragma once
// The 38 saved game-wide values, declared once. Everything about them is made from this table:
// the fields of the save record, the order and keys of the file's members, its JSON writing and
// reading, the copies to and from the game-wide statics, the values of a game without a file, and
// the records of the older save files.
//
// One row per value, in the order of the file: its type; its name, which is at once the field of
// the record, its key in the file and the name of the game-wide static it mirrors; the class that
// owns that static; the value a game without a save file starts with; and the record of the older
// save files that held it (None: none did). Expand it with a macro X(type, name, owner, noFile,
// legacy).
// clang-format off
#define BODYGUARD_SAVED_FIELDS(X) \
    X(int, Monedas, GameManager, 0, Base)                                                                        \
    X(bool, AnunciosEliminadosComprado, GameManager, false, Base)                                                \
    X(int, CalidadGrafica, GameManager, 2, Base)                                                                 \
    X(int, HordaRecord, GameManager, 0, Base)                                                                    \
    X(int, NumeroParaIniciar, CanvasScript, 0, None)                                                             \
    X(int, UltimoGuanteEquipado, TiendaPerzonalizarEquipo, 1, TiendaEquipo)                                      \
    X(bool, Guante1Comprado, TiendaPerzonalizarEquipo, true, TiendaEquipo)                                       \
    X(bool, Guante2Comprado, TiendaPerzonalizarEquipo, false, TiendaEquipo)                                      \
    X(bool, Guante3Comprado, TiendaPerzonalizarEquipo, false, TiendaEquipo)                                      \
    X(bool, FusilAsaltoComprado, TiendaScript, false, Tienda)                                                    \
    X(bool, RifleFrancotiradorComprado, TiendaScript, false, Tienda)                                             \
    X(int, PistolaNivel, TiendaScript, 1, Tienda)                                                                \
    X(int, PrecioMejorarPistola, TiendaScript, 100, Tienda)                                                      \
    X(float, DanoPistola, TiendaScript, 1.0f, Tienda)                                                            \
    X(int, TamanoCargador, TiendaScript, 10, Tienda)                                                             \
    X(int, BalasTotales, TiendaScript, 200, Tienda)                                                              \
    X(int, FusilNivel, TiendaScript, 1, Tienda)                                                                  \
    X(int, PrecioMejorarFusil, TiendaScript, 100, Tienda)                                                        \
    X(float, DanoFusil, TiendaScript, 0.7f, Tienda)                                                              \
    X(int, TamanoCargadorFusil, TiendaScript, 30, Tienda)                                                        \
    X(int, BalasTotalesFusil, TiendaScript, 150, Tienda)                                                         \
    X(int, RifleNivel, TiendaScript, 1, Tienda)                                                                  \
    X(int, PrecioMejorarRifle, TiendaScript, 100, Tienda)                                                        \
    X(float, DanoRifle, TiendaScript, 4.0f, Tienda)                                                              \
    X(int, TamanoCargadorRifle, TiendaScript, 10, Tienda)                                                        \
    X(int, BalasTotalesRifle, TiendaScript, 50, Tienda)                                                          \
    X(int, UltimoRifleFrancotiradorEquipado, TiendaRifleFrancotiradorPerzonalizarEquipo, 1, RifleFrancotirador)  \
    X(bool, RifleFrancotirador1Comprado, TiendaRifleFrancotiradorPerzonalizarEquipo, true, RifleFrancotirador)   \
    X(bool, RifleFrancotirador2Comprado, TiendaRifleFrancotiradorPerzonalizarEquipo, false, RifleFrancotirador)  \
    X(bool, RifleFrancotirador3Comprado, TiendaRifleFrancotiradorPerzonalizarEquipo, false, RifleFrancotirador)  \
    X(int, UltimoRifleAsaltoEquipado, TiendaRifleAsaltoPerzonalizarEquipo, 1, RifleAsalto)                       \
    X(bool, RifleAsalto1Comprado, TiendaRifleAsaltoPerzonalizarEquipo, true, RifleAsalto)                        \
    X(bool, RifleAsalto2Comprado, TiendaRifleAsaltoPerzonalizarEquipo, false, RifleAsalto)                       \
    X(bool, RifleAsalto3Comprado, TiendaRifleAsaltoPerzonalizarEquipo, false, RifleAsalto)                       \
    X(int, UltimaPistolaEquipado, TiendaPistolaPerzonalizarEquipo, 1, Pistola)                                   \
    X(bool, Pistola1Comprado, TiendaPistolaPerzonalizarEquipo, true, Pistola)                                    \
    X(bool, Pistola2Comprado, TiendaPistolaPerzonalizarEquipo, false, Pistola)                                   \
    X(bool, Pistola3Comprado, TiendaPistolaPerzonalizarEquipo, false, Pistola)
// clang-format on

// The records of the six save files that older versions wrote, one per file; each holds the
// saved values whose row names it.
enum class LegacyRecord { None, Base, TiendaEquipo, Tienda, RifleFrancotirador, RifleAsalto, Pistola };
