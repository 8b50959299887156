// The touch layout of every scene on the three shapes of screen a phone or tablet gives, with
// each of its panels open in turn: every control takes its own touch, elements that stand on
// screen together keep apart, locks and the shop hide what they cover, and every label's text
// fits its rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Canvas/CanvasScript.h"
#include "Engine/Ads/AdService.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DrawOrder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerInput.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextLayout.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using Names = std::vector<std::string>;

// Loads one scene per test parameter on each screen shape in turn and checks its interface layer
// by layer. For each entry of layersOf(), open() switches the layer's objects on, checkReach()
// probes the controls with touches, checkDrawn() inspects what is visible, and the rectangles on
// screen are stored under layer and object name before the layer is closed. Once all layers have
// been through, the kApart and kClear tables are checked against those stored rectangles, which
// allows comparing controls from layers that are never open together. The tables refer to layers
// and objects by plain strings, so a renamed one has to be changed in each table that uses it.
struct Shape {
    const char* name;
    int width, height;
    std::optional<Rect> safeArea;
};
// 16:9; 20:9 with a notch at each side and a gesture bar below; 4:3.
const Shape kShapes[] = {{"1280x720", 1280, 720, std::nullopt},
                         {"2340x1080", 2340, 1080, Rect{120, 40, 2100, 1040}},
                         {"1024x768", 1024, 768, std::nullopt}};

// One state of a scene's interface: what is opened (in order), and the object whose controls
// must then all be in reach. "anuncio" stands for a rewarded advert on show.
struct Layer {
    // Key under which the rectangles are stored and by which kApart and kClear look them up. The
    // name "tienda" also selects the list of things the shop must hide.
    const char* name;
    // Switched on from first to last and off again in reverse, so a panel is listed before the
    // dialogue shown with it.
    Names open;
    // Has to be active once the layer is open, since checkReach() skips inactive objects and fails
    // when it finds no control here.
    const char* root;
};

const Names kEndless{"HordaActualText", "HordaRecordText", "BotonTablaRecords"};

// The level's shop is opened on top of the pause panel, while the menu's stands alone, which is
// why the two "tienda" entries differ.
std::vector<Layer> layersOf(bool menu) {
    Names hud = kEndless;
    hud.push_back("PanelNotificacion");
    if (menu)
        return {{"menu", hud, "AreaSeguraMenu"},
                {"tienda", {"PanelTienda"}, "PanelTienda"},
                {"opciones", {"PanelOpciones"}, "PanelOpciones"},
                {"borrar", {"PanelBorrarPartida"}, "PanelBorrarPartida"},
                {"records", {"PanelRecords"}, "PanelRecords"},
                {"recompensa", {"PanelRecompensa"}, "PanelRecompensa"},
                {"anuncio", {"anuncio"}, "PanelAnuncio"}};
    // Added after the menu branch has returned, so these three are asked for in levels only.
    hud.insert(hud.end(), {"SumaMonedasText", "BotonHablarCliente", "SaludCliente"});
    return {{"hud", hud, "AreaSegura"},
            {"pausa", {"PanelPausa"}, "PanelPausa"},
            {"tienda", {"PanelPausa", "PanelTienda"}, "PanelTienda"},
            {"solicitud", {"PanelDialogo", "Dialogo"}, "PanelDialogo"},
            {"completado", {"PanelDialogo", "DialogoTrabajoCompletado"}, "PanelDialogo"},
            {"infinito", {"PanelDialogo", "DialogoTrabajoCompletoInfinito"}, "PanelDialogo"},
            {"gameover", {"PanelDialogo", "DialogoGameOver"}, "PanelDialogo"},
            {"records", {"PanelRecords"}, "PanelRecords"},
            {"recompensa", {"PanelRecompensa"}, "PanelRecompensa"},
            {"anuncio", {"anuncio"}, "PanelAnuncio"}};
}

// The longest texts the game writes into its labels while it runs.
const std::map<std::string, std::string> kRuntimeTexts = {
    {"EnemigosRestantesText", "Enemigos Restantes: 35"},
    {"HordaActualText", "Puntos: 5000"},
    {"HordaRecordText", "Record: 5000"},
    {"SumaMonedasText", "         +350"},
    {"VerAnuncioText", "Cargando Anuncios"},
    {"NotificacionText", "Habla con la persona para iniciar el trabajo"},
    {"DescripcionGameOverText",
     "Llegaste bastante lejos o no? Puedes revisar tu puntuación en la tabla de récords :)"},
    {"PrecioMejorarPistolaText", "Mejorar por 9100 monedas"},
    {"TamanoCargadorText", "Tamaño Cargador: 190"},
};

// The objects a weapon's lock covers while the weapon is not owned.
const Names kLocks{"MetralletaBloqueada", "RifleBloqueada", "FusilBloqueadoParaMejorar",
                   "RifleBloqueadoParaMejorar"};

// Pairs that stand on screen together in a layer and must not overlap: the first against each of
// the rest.
struct Apart {
    // Selects the kind of scene: true for the menu, false for the levels. Entries of the other
    // kind are skipped.
    bool menu;
    const char* layer;
    const char* one;
    // Each is compared with the first object, not with its neighbours in this list. Overlap works
    // both ways, so a pair needs listing from one side only.
    Names others;
};
const Names kMenuControls{
    "MonedasText",   "PanelNotificacion", "BotonComprarQuitarAnuncios", "BotonCalidad0",  "BotonCalidad2",
    "BotonCalidad4", "BotonSilenciar",    "BotonBorrarPartida",         "BotonPoliticas", "BotonTienda",
    "VerAnuncio",    "BotonDificultad1",  "BotonDificultad5",           "BotonOpciones"};
// Each object named here must be active while its layer is open, because a missing rectangle is
// itself reported as a failure.
const std::vector<Apart> kApart = {
    {false,
     "hud",
     "PanelNotificacion",
     {"SaludCliente", "EnemigosRestantesText", "PanelArmas", "MonedasText", "BotonPausa", "BotonTablaRecords",
      "VerAnuncio"}},
    {false, "hud", "EnemigosRestantesText", {"PanelArmas", "MonedasText", "BotonPausa", "HordaActualText"}},
    {false, "hud", "SaludCliente", {"PanelArmas", "EnemigosRestantesText"}},
    {false, "hud", "BotonTablaRecords", {"VerAnuncio", "HordaRecordText", "ComprarBurro"}},
    {false, "hud", "VerAnuncio", {"ComprarBurro", "Joystick"}},
    {false, "hud", "ComprarBurro", {"Joystick"}},
    {false,
     "pausa",
     "BotonTienda",
     {"PanelNotificacion", "BotonReiniciar", "BotonMenu", "BotonContinuar", "sliderPausa"}},
    {false, "tienda", "MonedasTiendaText", {"BotonCerrarTienda", "TituloRifleNivelText"}},
    {true, "menu", "HordaActualText", kMenuControls},
    {true, "menu", "HordaRecordText", kMenuControls},
    {true, "menu", "BotonTablaRecords", kMenuControls},
    {true, "tienda", "MonedasTiendaText", {"BotonCerrarTienda", "TituloRifleNivelText"}},
};

// Controls that erase or throw away progress, against the close controls of the panels that open
// over their layer: a second tap after a close must not land on them.
struct Clear {
    bool menu;
    const char* layer;
    // Its rectangle comes from the layer above, while those of the close controls come from their
    // own layers, so the two need not be on screen at the same time.
    const char* destructive;
    std::vector<std::pair<const char*, const char*>> closes; // layer, control
};
const std::vector<Clear> kClear = {
    {true,
     "menu",
     "BotonBorrarPartida",
     {{"tienda", "BotonCerrarTienda"},
      {"opciones", "BotonCerrarOpciones"},
      {"borrar", "BotonBorrarNo"},
      {"records", "BotonCerrarRecords"},
      {"recompensa", "BotonCerrarRecompensa"},
      {"anuncio", "BotonCerrarAnuncio"},
      {"anuncio", "BotonVerHastaElFinal"}}},
    {false, "pausa", "BotonReiniciar", {{"tienda", "BotonCerrarTienda"}}},
    {false, "pausa", "BotonMenu", {{"tienda", "BotonCerrarTienda"}}},
};

// What the shop, opaque, keeps out of sight and out of reach while it is open.
const Names kUnderLevelShop{"MonedasText", "BotonArma0", "BotonArma3", "BotonReiniciar", "BotonMenu"};

// Rectangles must share more than half a unit on both axes to count, so rounding at touching edges
// is forgiven. With one ending at x = 100, another starting at 99.5 does not overlap it (99.5 +
// 0.5 is not below 100), but one starting at 99 does, provided they also meet in y.
bool overlap(Rect a, Rect b) {
    constexpr float kSlack = 0.5f;
    return a.x + kSlack < b.xMax() && b.x + kSlack < a.xMax() && a.y + kSlack < b.yMax() &&
           b.y + kSlack < a.yMax();
}

// The inner rectangle may stick out by up to half a unit on each side: an outer span of 0 to 100
// still holds -0.5 to 100.5.
bool holds(Rect outer, Rect inner) {
    constexpr float kSlack = 0.5f;
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// For failure messages only. The casts cut off fractions, so 12.9 prints as 12 and two edges that
// differ slightly can look equal.
std::string str(Rect r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) +
           "x" + std::to_string(int(r.height));
}

// The climb starts at the object itself, so a root counts as being under itself and a control
// placed directly on it is found.
bool isUnder(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

class TouchLayout : public gamecore::GameCoreTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool menu() const { return std::string(GetParam()) == "Menu"; }

    GameObject& get(const std::string& name) {
        // Panels that are still closed must be found too, because open() looks them up here before
        // switching them on. A missing name fails the test and yields a fresh object, so the
        // returned reference is valid.
        GameObject* o = world().findIncludingInactive(name);
        if (!o) ADD_FAILURE() << "no " << name;
        return o ? *o : world().createObject("missing " + name);
    }

    void load(const Shape& shape) {
        engine::World& w = world();
        scenes::registerLevelScenes(w); // the real Nivel1, not the fixture's stand-in
        engine::ads::AdConfig ads;
        // With no loading delay the advert can be ready after the frame that open() steps before
        // showing it.
        ads.loadDelaySeconds = 0;
        w.service<engine::ads::AdService>().configure(ads);
        engine::Screen::setSize(shape.width, shape.height);
        // The screen settings outlast a shape, so a shape without a safe area has to clear the one
        // before it. Otherwise the 1024x768 pass would run with the 2340x1080 notch insets.
        if (shape.safeArea)
            engine::Screen::setSafeArea(*shape.safeArea);
        else
            engine::Screen::clearSafeArea();
        w.loadScene(GetParam());
        stepFrame();
        stepFrame();
        // Both the touch probes and the draw order look at the whole world, so an intro left
        // active would take part in the checks of every layer.
        if (GameObject* intro = w.find("CanvasIntro")) intro->setActive(false);
        // Set after the first frames, so that texts the scene writes during them do not replace
        // these. Labels that a scene lacks are skipped.
        for (const auto& [name, text] : kRuntimeTexts)
            if (GameObject* o = w.findIncludingInactive(name)) o->getComponent<engine::Text>()->setText(text);
        for (const auto& o : w.objects()) {
            auto* t = o->getComponent<engine::Text>();
            // Finding the prefix at position 0 means the name starts with it, so all the colour
            // price labels get this text.
            if (t && o->name().rfind("PrecioColor", 0) == 0) t->setText("Comprado y Equipado");
        }
    }

    // Opens the layer's objects; returns what closes them again.
    std::function<void()> open(const Layer& layer) {
        // Holds only what was inactive before, so closing leaves on whatever the scene itself had
        // on.
        std::vector<GameObject*> opened;
        bool advert = false;
        for (const std::string& name : layer.open) {
            if (name == "anuncio") {
                // "anuncio" is no object to switch on: the advert is shown through the canvas
                // script, and the frame comes first so that it has loaded.
                stepFrame(); // the rewarded advert has loaded by now
                CanvasScript::canvasScript->RewardedAdvertShowRewardedAd();
                EXPECT_TRUE(world().find("PanelAnuncio")) << "no advert on show";
                advert = true;
                continue;
            }
            GameObject& o = get(name);
            // Must be asked before the next line switches the object on, or nothing would ever be
            // recorded for closing.
            if (!o.activeSelf()) opened.push_back(&o);
            o.setActive(true);
        }
        // The list is captured by value because this function outlives open(). It keeps raw
        // pointers, so it must run before another scene is loaded.
        return [this, opened, advert] {
            for (auto it = opened.rbegin(); it != opened.rend(); ++it)
                (*it)->setActive(false);
            if (advert) world().service<engine::ads::AdService>().closeShown();
            // One frame with the layer closed, so that the next layer starts from the updated
            // interface.
            stepFrame();
        };
    }

    // Every control under the layer's root takes the touches at its centre and just inside its
    // corners, or, locked, none of them reaches anything.
    void checkReach(const Layer& layer) {
        GameObject& root = get(layer.root);
        auto& pointers = world().service<engine::PointerInput>();
        int controls = 0;
        for (const auto& o : world().objects()) {
            if (!o->activeInHierarchy() || !isUnder(*o, root)) continue;
            engine::Component* handler = nullptr;
            // The first active handler on the object is the one a touch is expected to reach.
            // Objects without one are not controls and are passed over.
            for (const auto& c : o->components())
                if (!handler && engine::activeHandler(c.get())) handler = c.get();
            if (!handler) continue;
            ++controls;
            const Rect r = o->getComponent<engine::RectTransform>()->worldRect();
            const GameObject* lock = nullptr;
            for (const std::string& name : kLocks) {
                // find() is used here, not the lookup that includes inactive objects, so a lock
                // that is switched off does not count. A lock must hold the control's whole
                // rectangle. One that covers just part of it leaves the control's own handler
                // expected at all five points, and so shows up as a failure.
                GameObject* l = world().find(name);
                if (l && holds(l->getComponent<engine::RectTransform>()->worldRect(), r)) lock = l;
            }
            // Keeps the corner points inside small controls as well: a 100 by 40 button gets
            // min(3, 25, 10) = 3, an 8 by 8 one gets 2.
            const float inset = std::min({3.f, r.width / 4, r.height / 4});
            const Vec2 points[] = {{r.x + r.width / 2, r.y + r.height / 2},
                                   {r.x + inset, r.y + inset},
                                   {r.xMax() - inset, r.y + inset},
                                   {r.x + inset, r.yMax() - inset},
                                   {r.xMax() - inset, r.yMax() - inset}};
            for (Vec2 p : points) {
                engine::Component* got = pointers.handlerAt(p);
                // Under a lock the right answer is no handler at all, neither the control's nor
                // that of something behind it.
                const engine::Component* want = lock ? nullptr : handler;
                EXPECT_EQ(got, want) << o->name() << " at " << p.x << "," << p.y << " of " << str(r)
                                     << " reaches " << (got ? got->gameObject().name() : "nothing")
                                     << (lock ? " (locked by " + lock->name() + ")" : "");
            }
        }
        // Without this, a root that is closed or empty would pass with nothing probed.
        EXPECT_GT(controls, 0) << "no controls under " << layer.root;
    }

    // Every label drawn, with its text at its size, inside its rectangle; the locks opaque; and
    // what an open panel is to hide covered by something opaque drawn after it.
    void checkDrawn(const Layer& layer, const Names& hidden) {
        const std::vector<engine::DrawnRect> drawn = engine::drawOrder(world());
        // Later entries are drawn on top, so only those after i can cover it. One opaque image has
        // to hold the whole rectangle; two that each cover half do not count.
        auto coveredFrom = [&](std::size_t i) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                if (auto* img = drawn[j].object->getComponent<engine::Image>();
                    img && img->enabled() && img->color().a >= 0.999f && holds(drawn[j].rect, drawn[i].rect))
                    return true;
            return false;
        };
        int labels = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const GameObject& o = *drawn[i].object;
            const std::string& name = o.name();
            const bool covered = coveredFrom(i);
            // Only entries of the draw order are judged, so a name that is not drawn at all raises
            // no complaint: it is out of sight already.
            if (std::find(hidden.begin(), hidden.end(), name) != hidden.end()) {
                EXPECT_TRUE(covered) << name << " shows through in " << layer.name;
            }
            if (std::find(kLocks.begin(), kLocks.end(), name) != kLocks.end()) {
                EXPECT_GE(o.getComponent<engine::Image>()->color().a, 0.999f) << name << " lets through";
            }
            const auto* text = o.getComponent<engine::Text>();
            // A label that is covered or fully transparent cannot be read, so its fit does not
            // matter and it is not counted as in sight.
            if (!text || !text->enabled() || covered || text->color().a == 0) continue;
            ++labels;
            const Rect r = drawn[i].rect;
            // The canvas scale turns the font size into screen pixels, the unit of the drawn
            // rectangle. The text is then laid out within that width, so a long label may wrap and
            // fail by its height instead.
            const float size = engine::TextLayout::pixelSize(*text, drawn[i].canvas->scaleFactor());
            const engine::TextLayout layout = engine::TextLayout::lay(text->text(), size, r.width);
            EXPECT_TRUE(layout.fits(r.size())) << name << " \"" << text->text() << "\" needs " << layout.width
                                               << "x" << layout.height() << " in " << str(r);
        }
        // Guards against passing because every label was skipped.
        EXPECT_GT(labels, 0) << "no labels in sight";
    }
};

TEST_P(TouchLayout, EveryControlTakesItsOwnTouchAndEveryLabelFits) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        load(shape);
        // Declared inside the shape loop, so rectangles from one screen size are never compared
        // with those of another.
        std::map<std::string, std::map<std::string, Rect>> rects; // layer, object
        for (const Layer& layer : layersOf(menu())) {
            SCOPED_TRACE(layer.name);
            const std::function<void()> close = open(layer);
            checkReach(layer);
            const bool shop = std::string(layer.name) == "tienda";
            // The menu's shop has only the coin label to hide, while the level's also has to cover
            // the weapon buttons and the pause panel's restart and menu buttons.
            checkDrawn(layer, !shop ? Names{} : menu() ? Names{"MonedasText"} : kUnderLevelShop);
            for (const auto& o : world().objects()) {
                const auto* rt = o->getComponent<engine::RectTransform>();
                // Taken while the layer is open, since closing it would drop its objects from the
                // active ones. If two active objects share a name, the later one's rectangle is
                // kept.
                if (rt && o->activeInHierarchy()) rects[layer.name][o->name()] = rt->worldRect();
            }
            close();
        }
        auto rectOf = [&](const std::string& layer, const std::string& name) {
            // An unknown layer name creates an empty entry here, so a misspelt layer is reported
            // through the missing object. The failure does not stop the test, and the remaining
            // pairs are still compared.
            auto& in = rects[layer];
            if (!in.count(name)) ADD_FAILURE() << name << " is not on screen in " << layer;
            return in.count(name) ? in[name] : Rect{};
        };
        for (const Apart& a : kApart) {
            if (a.menu != menu()) continue;
            for (const std::string& other : a.others) {
                EXPECT_FALSE(overlap(rectOf(a.layer, a.one), rectOf(a.layer, other)))
                    << a.one << " " << str(rectOf(a.layer, a.one)) << " overlaps " << other << " "
                    << str(rectOf(a.layer, other)) << " in " << a.layer;
            }
        }
        for (const Clear& c : kClear) {
            if (c.menu != menu()) continue;
            for (const auto& [layer, close] : c.closes) {
                // The two rectangles come from different layers: for the menu, BotonBorrarPartida
                // as placed in "menu" is set against BotonCerrarTienda as placed in "tienda",
                // where a second quick tap would land.
                EXPECT_FALSE(overlap(rectOf(c.layer, c.destructive), rectOf(layer, close)))
                    << c.destructive << " lies under " << close << " of " << layer;
            }
        }
    }
}

// No name generator is given, so gtest numbers the cases in this order: Menu is 0 and Nivel6 is 6.
INSTANTIATE_TEST_SUITE_P(Scenes, TouchLayout,
                         ::testing::Values("Menu", "Nivel1", "Nivel2", "Nivel3", "Nivel4", "Nivel5",
                                           "Nivel6"));

} // namespace
