#pragma once
// The intro shown the first time in a run that a scene carrying it starts: a dark background
// with a logo and a text that fade in, stay and fade out, then the background fades out and the
// intro object goes. At every later start in the same run the intro object removes itself at
// once. All its waits are of game time, so it stands still while paused.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "RunStatics.h"

class FadeIntroScript : public engine::Behaviour {
public:
    // Set by the first intro of the run; never saved, never cleared.
    static inline bool IntroVista = false;
    static inline const RunStatics runStatics{IntroVista};

private:
    engine::Ref<engine::Image> _image; // the background, on the intro object itself

public:
    // ---- set in the scene
    engine::Ref<engine::Image> ImagenLogo;
    engine::Ref<engine::Text> TextoLogo;

    void awake() override;
    void start() override;

private:
    engine::Routine TiempoParaAparecerLogo();
    engine::Routine TiempoParaAparecerTexto();
    engine::Routine TiempoParaDesapareceFondo();
    engine::Routine TiempoParaDesapareceLogo();
    engine::Routine TiempoParaDesapareceText();
};
