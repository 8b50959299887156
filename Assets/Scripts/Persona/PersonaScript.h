#pragma once
// The client figure's health and request. Each hit that the hit box lets through lands half a
// second later: the difficulty's loss comes off the health, the figure flashes red, the health
// label is written, and the gate opens again 0.7 s later. At 0 the client dies and the canvas's
// game over follows. At its start the figure writes its request, with the job's pay, into the
// dialogue; the request cycles through four texts over the level starts of a run.
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Rendering/Renderer.h"
#include "RunStatics.h"

class DetectorSaludPersona;

class PersonaScript : public engine::Behaviour {
private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Renderer> _renderer;

public:
    // ---- set in the scene
    float Salud = 0; // shown as a percentage
    float PorcentajeDeSaludQueSeResta = 0;
    engine::Ref<engine::GameObject> DetectorSaludPersona; // the hit box, with its gate

private:
    static inline int NumeroDialogoRandom = 0;
    int DineroParaElDialogo = 0;

public:
    static inline const RunStatics runStatics{NumeroDialogoRandom};

    static constexpr const char* kRequestText2 =
        "Ayudame compa, unos malandros quiren patear mis nalgas poligonales, te pagare ";
    static constexpr const char* kRequestText4 = "Tú eres el guardaespaldas, verdad? Ayúdame cabrón porque "
                                                 "me quieren dar un beso con lenguita, te pagaré ";
    static constexpr const char* kRequestText6 = "Por fin llegaste hermanote, protégeme porque unos malditos "
                                                 "quieres robarme los calcetines del raio macuin, te pagare ";
    static constexpr const char* kRequestText8 = "Que pasa bro, necesito que me cuides las espaldas de unos "
                                                 "monos que quieres golpear mis bolitas, te pagaré ";
    static constexpr const char* kRequestTextEndless =
        "Hola compa, preparado para la oleada de enemigos infinitos, recuerda protegerme las nachas :)";

    void awake() override;
    void start() override;

    // The hit, started by the gate's "TiempoQuitaSalud" message.
    engine::Routine TiempoQuitaSalud();
    // An enemy's contact ended: a hit still waiting is dropped, the gate opens 0.7 s later.
    void DetenerTodo();
    // Free for a binding in the scene: a hit that bypasses the gate.
    void QuitaSaludPersona();
    void DefinirDialogos();
    engine::Routine CountDownSalud();
    engine::Routine VisualFeedback();

    static void registerOperations(engine::Operations<PersonaScript>& ops);

private:
    ::DetectorSaludPersona* gate() const;
    void setColour(engine::Color c);
};
