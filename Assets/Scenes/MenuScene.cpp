#include "Scenes/MenuScene.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scenes/CoreObjects.h"
#include "Tienda/TiendaScript.h"

namespace {

using engine::Vec2;

engine::RectTransform& place(engine::GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.setAnchorMin(anchor);
    rect.setAnchorMax(anchor);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return rect;
}

engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name, std::string text,
                    Vec2 anchor, Vec2 position, Vec2 size, int fontSize) {
    auto& o = world.createObject(std::move(name), &parent);
    place(o, anchor, position, size);
    auto& t = o.addComponent<engine::Text>();
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    return t;
}

// A button with its caption as a child label, calling `operation` on the canvas when tapped.
engine::Button& button(engine::World& world, engine::GameObject& canvas, std::string name,
                       std::string caption, std::string captionName, Vec2 anchor, Vec2 position,
                       std::string operation, engine::OpArg arg = {}) {
    auto& o = world.createObject(std::move(name), &canvas);
    place(o, anchor, position, {420, 90});
    o.addComponent<engine::Image>().setColor({0.15f, 0.15f, 0.15f, 0.9f});
    auto& b = o.addComponent<engine::Button>();
    b.onClick.push_back({&canvas, std::move(operation), std::move(arg)});
    auto& t =
        label(world, o, std::move(captionName), std::move(caption), {0.5f, 0.5f}, {0, 0}, {400, 80}, 30);
    t.setColor(engine::Color::white());
    return b;
}

} // namespace

void buildMenuScene(engine::World& world) {
    auto& camera = world.createObject("MainCamera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 1, -10});
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::AudioListener>();

    crearObjetosBase(world);
    world.createObject("TiendaScript").addComponent<TiendaScript>();

    auto& canvasObject = world.createObject("Canvas");
    canvasObject.addComponent<engine::RectTransform>();
    canvasObject.addComponent<engine::Canvas>().setReferenceResolution({1920, 1080});
    auto& canvas = canvasObject.addComponent<CanvasScript>();
    canvas.EsElMenu = true;

    const Vec2 topLeft{0, 1}, topRight{1, 1}, centre{0.5f, 0.5f};
    canvas.MonedasText =
        &label(world, canvasObject, "MonedasText", ": 0", topLeft, {220, -60}, {360, 70}, 40);
    canvas.MonedasTiendaText =
        &label(world, canvasObject, "MonedasTiendaText", ": 0", topRight, {-220, -60}, {360, 70}, 40);

    auto& quitarAnuncios = button(world, canvasObject, "BotonComprarQuitarAnuncios", "Eliminar Anuncios",
                                  "TextoEliminarAnuncios", centre, {0, 300}, "GMComprarQuitarAnuncios");
    canvas.BotonComprarQuitarAnuncios = &quitarAnuncios;
    canvas.TextoEliminarAnuncios =
        quitarAnuncios.gameObject().findChild("TextoEliminarAnuncios")->getComponent<engine::Text>();

    button(world, canvasObject, "BotonCalidad0", "Calidad Baja", "TextoCalidad0", centre, {-460, 150},
           "CambiarLosGraficos", 0);
    button(world, canvasObject, "BotonCalidad2", "Calidad Media", "TextoCalidad2", centre, {0, 150},
           "CambiarLosGraficos", 2);
    button(world, canvasObject, "BotonCalidad4", "Calidad Alta", "TextoCalidad4", centre, {460, 150},
           "CambiarLosGraficos", 4);
    button(world, canvasObject, "BotonSilenciar", "Silenciar", "TextoSilenciar", centre, {0, 0},
           "GMSilenciarJuego");
    button(world, canvasObject, "BotonBorrarPartida", "Borrar Partida", "TextoBorrarPartida", centre,
           {0, -150}, "GMBorrarPartida");
    button(world, canvasObject, "BotonPoliticas", "Políticas de Privacidad", "TextoPoliticas", centre,
           {0, -300}, "GMAbrirLink");
}
