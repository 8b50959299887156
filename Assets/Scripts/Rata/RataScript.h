#pragma once
// A rat: it runs to the cheese and circles it, now one way, now the other, turning smoothly to
// face the way it moves. Any hit kills it: it pays, stops, and is switched off 2.5 s later.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"

class RataScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target; // the cheese, set by the rat manager
    engine::Ref<engine::GameObject> MeshRenderer;
    engine::Ref<engine::GameObject> EfectoParticulasPrefab; // inactive until the rat dies

    float velocidadMovimiento = 3;  // units a second
    float velocidadPatrullaje = 45; // degrees a second about the cheese
    float distanciaPatrullaje = 1;  // at or within this the rat circles
    float velocidadRotacion = 10;   // share of the remaining turn made per second
    float tiempoMinimoCambio = 1;
    float tiempoMaximoCambio = 2;

private:
    float temporizadorCambio = 0;
    float direccionPatrullaje = 1;
    // A rat pays once, also when two hits land in one physics step, before its tag is read again.
    bool dead_ = false;
    engine::LogOnce noTarget_;

public:
    void start() override;
    void update() override;

    void AsignarNuevaDireccionYTiempo();
    // Any hit kills the rat: the amount is not used.
    void QuitaSalud(float SaludARestar);
    engine::Routine TiempoMuerteReaparicion();

    static void registerOperations(engine::Operations<RataScript>& ops);
};
