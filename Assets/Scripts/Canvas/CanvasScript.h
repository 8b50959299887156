#pragma once
// The controller of a scene's on-screen interface, one per scene (the menu's too). It holds the
// three touch-input flags the weapons read every frame, the labels, panels and controls that the
// other parts of the game write, and the operations the scene's controls are bound to.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "RunStatics.h"

class CanvasScript : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasScript> canvasScript;
    // The number of the next level scene ("Nivel" followed by it); saved.
    static inline int NumeroParaIniciar = 0;
    static inline const RunStatics runStatics{canvasScript, NumeroParaIniciar};

    // ---- set in the scene
    bool EsElMenu = false;
    bool Dispara = false;
    bool Apunta = false;
    bool Recarga = false;
    engine::Ref<engine::Text> MonedasText;
    engine::Ref<engine::Text> MonedasTiendaText;
    engine::Ref<engine::Text> SumaMonedasText;
    engine::Ref<engine::Button> BotonRecargar;
    engine::Ref<engine::GameObject> PanelArmas;
    engine::Ref<engine::GameObject> SaludCliente;
    engine::Ref<engine::Text> SaludClienteText;
    engine::Ref<engine::Text> EnemigosRestantesText;
    engine::Ref<engine::GameObject> BotonHablarCliente;
    engine::Ref<engine::GameObject> PanelNotificacion;
    engine::Ref<engine::Text> NotificacionText;
    engine::Ref<engine::GameObject> PanelDialogo;
    engine::Ref<engine::Text> DescripcionSolicitudClienteText;
    engine::Ref<engine::GameObject> Dialogo;
    engine::Ref<engine::GameObject> DialogoTrabajoCompletado;
    engine::Ref<engine::GameObject> DialogoTrabajoCompletoInfinito;
    engine::Ref<engine::GameObject> DialogoGameOver;
    engine::Ref<engine::Text> DescripcionGameOverText;
    engine::Ref<engine::Text> HordaActualText;
    engine::Ref<engine::Text> HordaRecordText;
    engine::Ref<engine::GameObject> BotonTablaRecords;
    engine::Ref<engine::Button> BotonComprarQuitarAnuncios;
    engine::Ref<engine::Text> TextoEliminarAnuncios;
    engine::Ref<engine::Slider> sliderPausa;
    engine::Ref<engine::Slider> sliderOpciones;
    float SliderValue = 0;
    engine::Ref<engine::GameObject> FPSController;
    engine::Ref<engine::GameObject> PanelRecompensa;
    engine::Ref<engine::Button> VerAnuncio;
    engine::Ref<engine::Text> VerAnuncioText;
    engine::Ref<engine::GameObject> ComprarBurro;
    std::vector<engine::Ref<engine::RectTransform>> safeAreaPanels;

    // ---- engine callbacks
    void awake() override;

    // ---- forwarding to the game manager
    void GMIrAlMenu();
    void GMSilenciarJuego();
    void GMBorrarPartida();
    void GMAbrirLink();
    void GMComprarQuitarAnuncios();
    void CambiarLosGraficos(int CalidadSeleccionada);

    // ---- play controls: fire, aim, reload, grenade, weapon choice, sensitivity sliders, pause
    //      and resume, and the start that applies the stored sensitivity (CanvasScriptControls.cpp)
    void start() override;
    void DisparaGatilloArma();
    void SueltaGatilloArma();
    void ApuntaArma();
    void DesapuntaArmamanual();
    void DisparaApuntando();
    void PresionaRecargaArma();
    void SueltaRecargaArma();
    engine::Routine TiempoDesapuntarParaRecargar();
    void LanzaGranada();
    void WMEquipaArma(int Numero);
    void ChangeSliderPausa(float valor);
    void ChangeSliderOpciones(float valor);
    void JuegoPausado();
    void JuegoContinuar();
    static void registerControls(engine::Operations<CanvasScript>& ops);
    // ---- end of play controls

    // ---- the flow: difficulty and level choice, job start, game over, restart, donkey, tap
    //      bonus and watch-advert (CanvasScriptFlow.cpp)
    void DefineDificultad(int NumeroDificultad);
    engine::Routine TiempoSeleccionaNivel();
    void IniciaHorda();
    engine::Routine TiempoDesaparece();
    // Called when the client dies: the game-over dialogue 2.5 s later.
    void GameOver();
    engine::Routine TiempoPantallaGameOver();
    void GMReiniciarNivel();
    void ComprarBurroBailarin();
    void TrucoPoliticas();
    void RewardedAdvertShowRewardedAd();
    static constexpr int kDonkeyPrice = 70;
    static constexpr int kTrickTaps = 15;
    static constexpr int kTrickPrize = 10000;
    static void registerFlow(engine::Operations<CanvasScript>& ops);
    // ---- end of the flow

    static void registerOperations(engine::Operations<CanvasScript>& ops);

private:
    // ---- safe-area fitting (CanvasScriptSafeArea.cpp)
    void ApplySafeAreaToPanels();
    engine::Routine CheckSafeAreaRoutine();

    // The first step of the start: the talk notification (CanvasScriptFlow.cpp).
    void showTalkNotice();

    engine::Rect lastSafeArea;
    int Cont = 0;
};
