/*
 * Builds the job and endless-mode parts of a canvas, storing what it makes in CanvasScript fields
 * and hiding what must not show at first. Controls act through lists of bindings, each naming an
 * operation on an object. The four dialogues share one full-screen panel, and one is seen only
 * while both it and that panel are active, so opening and closing switch the two together.
 * buildJobUi runs the other builders except the notification panel, and has to make the request
 * dialogue before it binds the talk control to it.
 */
#include "Scenes/Ui/JobUi.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Canvas/RecordsPanel.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"
#include "Scenes/Ui/SceneUi.h"

namespace scenes::ui::jobui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::call;
using ui::label;
using ui::placed;

using namespace scenes::ui::anchors;
// Opaque, so no label beneath a dialogue reads through it.
constexpr Color kDialogueFace{0.12f, 0.12f, 0.16f, 1.f};
// Faces go by role, not by caption: "Menú" is green in a completed dialogue but red after a game
// over, where "Reintentar" has the green.
constexpr Color kGo{0.2f, 0.5f, 0.2f, 0.9f};
constexpr Color kPlain{0.25f, 0.25f, 0.3f, 0.9f};
constexpr Color kStop{0.5f, 0.2f, 0.2f, 0.9f};

// Returns the object, since callers store, hide or parent to that. A caller that also wants the
// button passes `out`, or asks buttonOf afterwards.
GameObject& control(engine::World& world, GameObject& parent, const char* name, const char* caption,
                    const char* captionName, Vec2 anchor, Vec2 centre, Vec2 size, Color face,
                    engine::Button** out = nullptr) {
    GameObject& o = placed(world, parent, name, anchor, centre, size);
    engine::Button& b = ui::button(o, face, caption, 30, captionName);
    if (out) *out = &b;
    return o;
}

// For objects made by `control` only: it relies on the button component being there.
engine::Button& buttonOf(GameObject& o) {
    return *o.getComponent<engine::Button>();
}

// One dialogue of the panel: a face with a title, hidden.
GameObject& dialogue(engine::World& world, GameObject& panel, const char* name, const char* title,
                     const char* titleName) {
    // All dialogues take this same centred rectangle, so two active at once would lie on top of
    // each other.
    GameObject& d = placed(world, panel, name, kMiddle, {0, 0}, {1200, 620});
    d.addComponent<engine::Image>().setColor(kDialogueFace);
    label(world, d, titleName, title, kTop, {0, -70}, {1100, 80}, 44);
    // Hidden on its own account, apart from the panel: switching on the panel alone brings up the
    // dimmed backdrop with no dialogue in it.
    d.setActive(false);
    return d;
}

// A control that closes `dialogue` and the panel around it.
void closes(engine::Button& b, GameObject& dialogue, GameObject& panel) {
    // Both must go off. A dialogue left active would come back the next time the panel opens for
    // another one, and a panel left active would go on covering the HUD.
    b.onClick.push_back(call(dialogue, "SetActive", false));
    b.onClick.push_back(call(panel, "SetActive", false));
}

// Both controls close the dialogue and the panel; accepting also starts the job. Declining leaves
// everything built, so the talk control can open the same request again.
void requestDialogue(engine::World& world, GameObject& canvasObject, CanvasScript& canvas,
                     GameObject& panel) {
    GameObject& d = dialogue(world, panel, "Dialogo", "El cliente", "TituloDialogo");
    engine::Text& request = label(world, d, "DescripcionSolicitudClienteText",
                                  "Necesito un guardaespaldas, unos tipos vienen por mí. Te pagaré bien.",
                                  kMiddle, {0, 40}, {1100, 300}, 34);
    canvas.DescripcionSolicitudClienteText = &request;
    GameObject& accept = control(world, d, "BotonAceptarTrabajo", "Aceptar", "TextoAceptarTrabajo", kBottom,
                                 {160, 90}, {300, 100}, kGo);
    closes(buttonOf(accept), d, panel);
    // Appended to the list that already holds the two closing bindings, so one touch carries three
    // operations.
    buttonOf(accept).onClick.push_back(call(canvasObject, "IniciaHorda"));
    GameObject& later = control(world, d, "BotonCerrarDialogo", "Ahora no", "TextoCerrarDialogo", kBottom,
                                {-160, 90}, {300, 100}, kPlain);
    closes(buttonOf(later), d, panel);
    // buildJobUi dereferences this field when it binds the talk control, so it has to be set by
    // then.
    canvas.Dialogo = &d;
}

// The two job-completed dialogues: closed, or back to the menu.
GameObject& completedDialogue(engine::World& world, GameObject& canvasObject, GameObject& panel,
                              const char* name, const char* title, const char* suffix, const char* text) {
    // The suffix keeps the object names of the two dialogues apart: "TrabajoCompletado" gives
    // "TituloTrabajoCompletado", "BotonCerrarTrabajoCompletado" and "BotonMenuTrabajoCompletado".
    const std::string s = suffix;
    GameObject& d = dialogue(world, panel, name, title, ("Titulo" + s).c_str());
    label(world, d, "Texto" + s, text, kMiddle, {0, 40}, {1100, 200}, 34);
    GameObject& close = control(world, d, ("BotonCerrar" + s).c_str(), "Cerrar", ("TextoCerrar" + s).c_str(),
                                kBottom, {-160, 90}, {300, 100}, kPlain);
    closes(buttonOf(close), d, panel);
    GameObject& menu = control(world, d, ("BotonMenu" + s).c_str(), "Menú", ("TextoMenu" + s).c_str(),
                               kBottom, {160, 90}, {300, 100}, kGo);
    // Unlike the close control, this one has a single binding and does not switch off the dialogue
    // or its panel.
    buttonOf(menu).onClick.push_back(call(canvasObject, "GMIrAlMenu"));
    return d;
}

// This dialogue has no control that merely closes it: the ways out are restarting the level or
// going to the menu, both operations on the canvas object.
void gameOverDialogue(engine::World& world, GameObject& canvasObject, CanvasScript& canvas,
                      GameObject& panel) {
    GameObject& d = dialogue(world, panel, "DialogoGameOver", "Fin del juego", "TituloGameOver");
    canvas.DescripcionGameOverText =
        &label(world, d, "DescripcionGameOverText", "Tu cliente ha muerto, el trabajo ha fallado.", kMiddle,
               {0, 40}, {1100, 200}, 34);
    GameObject& retry = control(world, d, "BotonReintentar", "Reintentar", "TextoReintentar", kBottom,
                                {-160, 90}, {300, 100}, kGo);
    buttonOf(retry).onClick.push_back(call(canvasObject, "GMReiniciarNivel"));
    GameObject& menu = control(world, d, "BotonMenuGameOver", "Menú", "TextoMenuGameOver", kBottom, {160, 90},
                               {300, 100}, kStop);
    buttonOf(menu).onClick.push_back(call(canvasObject, "GMIrAlMenu"));
    canvas.DialogoGameOver = &d;
}

} // namespace

void buildNotificationPanel(engine::World& world, GameObject& parent, CanvasScript& canvas, float fromTop) {
    // Heights grow upwards from the anchor, hence the minus sign. A `fromTop` of 100 centres the
    // panel 100 units below the top edge, and being 90 high it covers 55 to 145.
    GameObject& notice = placed(world, parent, "PanelNotificacion", kTop, {0, -fromTop}, {900, 90});
    auto& backdrop = notice.addComponent<engine::Image>();
    backdrop.setColor({0.1f, 0.1f, 0.1f, 0.7f});
    // The backdrop lies over controls while it shows; as a raycast target it would take their
    // touches.
    backdrop.setRaycastTarget(false);
    canvas.PanelNotificacion = &notice;
    canvas.NotificacionText = &label(world, notice, "NotificacionText", "", kMiddle, {0, 0}, {880, 80}, 30);
    notice.setActive(false);
}

// Each item hangs at a fixed step below `first`. With `first` at {330, -200} the points stand at
// -200, the record at -250 and the table control at -315; the record's lower edge is then at -273
// and the control's upper edge at -283, so they do not touch.
void buildEndlessLabels(engine::World& world, GameObject& parent, CanvasScript& canvas, Vec2 anchor,
                        Vec2 first) {
    engine::Text& points = label(world, parent, "HordaActualText", "Puntos: 0", anchor, first, {400, 46}, 30);
    points.gameObject().setActive(false);
    canvas.HordaActualText = &points;
    engine::Text& record =
        label(world, parent, "HordaRecordText", "Record: 0", anchor, first + Vec2{0, -50}, {400, 46}, 30);
    record.gameObject().setActive(false);
    canvas.HordaRecordText = &record;
    // Filled in by `control` and bound near the end of the function, because the panel it opens
    // does not exist yet.
    engine::Button* tableButton = nullptr;
    GameObject& table = control(world, parent, "BotonTablaRecords", "Récords", "TextoTablaRecords", anchor,
                                first + Vec2{0, -115}, {260, 64}, kPlain, &tableButton);
    table.setActive(false);
    canvas.BotonTablaRecords = &table;

    // The records table of the platform stands in here: the record kept on this device.
    GameObject& canvasObject = canvas.gameObject();
    // Its parent is the canvas object and not `parent`, so the backdrop also dims the margins
    // outside the safe area.
    GameObject& panel = ui::stretched(world, canvasObject, "PanelRecords", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.addComponent<engine::Image>().setColor({0, 0, 0, 0.55f});
    panel.addComponent<engine::Panel>();
    GameObject& box = placed(world, panel, "CuadroRecords", kMiddle, {0, 0}, {900, 420});
    box.addComponent<engine::Image>().setColor(kDialogueFace);
    label(world, box, "TituloRecords", "Récords", kTop, {0, -60}, {860, 70}, 44);
    // The component sits on the object that is switched on and off, and its text is a separate
    // label from the HordaRecordText in the column.
    auto& records = panel.addComponent<RecordsPanel>();
    records.recordText = &label(world, box, "RecordText", "Record: 0", kMiddle, {0, 20}, {860, 80}, 40);
    engine::Button* close = nullptr;
    control(world, box, "BotonCerrarRecords", "Cerrar", "TextoCerrarRecords", kMiddle, {0, -110}, {320, 100},
            kPlain, &close);
    close->onClick.push_back(call(panel, "SetActive", false));
    tableButton->onClick.push_back(call(panel, "SetActive", true));
    panel.setActive(false);
}

// A null `pausePanel` leaves out only the restart control; everything else is still built.
void buildJobUi(engine::World& world, GameObject& canvasObject, GameObject& hud, CanvasScript& canvas,
                GameObject* pausePanel) {
    // Narrow enough to stay clear of the weapon panel at the right on a 16:9 screen.
    canvas.EnemigosRestantesText =
        &label(world, hud, "EnemigosRestantesText", "Enemigos Restantes: ", kTop, {0, -60}, {500, 56}, 32);

    // Covers 30 to 700 units in from the right edge of the HUD area and 150 to 210 down from its
    // top.
    GameObject& health = placed(world, hud, "SaludCliente", kTopRight, {-365, -180}, {670, 60});
    auto& healthFace = health.addComponent<engine::Image>();
    healthFace.setColor({0, 0, 0, 0.5f});
    healthFace.setRaycastTarget(false);
    canvas.SaludClienteText =
        &label(world, health, "SaludClienteText", "Salud Cliente: 100%", kMiddle, {0, 0}, {650, 56}, 32);
    health.setActive(false);
    canvas.SaludCliente = &health;

    // Under the coins, clear of the watch-advert control below them.
    buildEndlessLabels(world, hud, canvas, kTopLeft, {330, -200});

    engine::Button* talk = nullptr;
    GameObject& talkControl = control(world, hud, "BotonHablarCliente", "Hablar", "TextoHablarCliente",
                                      kBottom, {0, 250}, {360, 110}, kGo, &talk);
    talkControl.setActive(false);
    canvas.BotonHablarCliente = &talkControl;

    // Drawn over the whole HUD: while a dialogue is open nothing else takes a touch.
    GameObject& panel = ui::stretched(world, canvasObject, "PanelDialogo", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Only dims the HUD, which stays visible around the dialogue; the dialogue's own face is
    // opaque.
    panel.addComponent<engine::Image>().setColor({0, 0, 0, 0.55f});
    panel.addComponent<engine::Panel>();
    requestDialogue(world, canvasObject, canvas, panel);
    // No binding here opens this dialogue, the endless one or the game-over one. They are reached
    // through the fields kept in the canvas, and whoever shows one must switch on PanelDialogo as
    // well.
    canvas.DialogoTrabajoCompletado =
        &completedDialogue(world, canvasObject, panel, "DialogoTrabajoCompletado", "Trabajo completado",
                           "TrabajoCompletado", "Tu cliente está a salvo. Aquí tienes tu pago.");
    canvas.DialogoTrabajoCompletoInfinito =
        &completedDialogue(world, canvasObject, panel, "DialogoTrabajoCompletoInfinito", "Oleada superada",
                           "TrabajoCompletoInfinito", "Acabaste con todos los enemigos.");
    gameOverDialogue(world, canvasObject, canvas, panel);
    panel.setActive(false);
    canvas.PanelDialogo = &panel;
    // Bound this late because both targets must exist first. The pair mirrors `closes`: the panel
    // and the dialogue inside it are switched on together.
    talk->onClick.push_back(call(panel, "SetActive", true));
    talk->onClick.push_back(call(*canvas.Dialogo, "SetActive", true));

    if (pausePanel) {
        GameObject& restart = control(world, *pausePanel, "BotonReiniciar", "Reiniciar", "TextoReiniciar",
                                      kMiddle, {-350, -300}, {300, 90}, kStop);
        // The restart leaves the game-time speed alone: the control resumes the game itself.
        buttonOf(restart).onClick.push_back(call(canvasObject, "JuegoContinuar"));
        // Comes second in the list, after the binding that resumes the game.
        buttonOf(restart).onClick.push_back(call(canvasObject, "GMReiniciarNivel"));
    }
}

} // namespace scenes::ui::jobui
