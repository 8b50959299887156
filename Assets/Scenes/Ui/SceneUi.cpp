/*
 * Creates the interface objects the scene builders are made of. A scene starts with `canvas`, then
 * hangs rectangles under it: `stretched` makes every child, `placed` feeds it a centre and a size,
 * and labels, captions and the coin icon are built on these two. `call` packs a target, an
 * operation and an argument into the binding a button holds.
 */
#include "Scenes/Ui/SceneUi.h"

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace scenes::ui {

using engine::GameObject;
using engine::Vec2;

// Equal anchors give a rectangle of fixed size; anchors {0, 0} and {1, 1} with zero offsets fill
// the parent.
GameObject& stretched(engine::World& world, GameObject& parent, const std::string& name, Vec2 anchorMin,
                      Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    GameObject& o = world.createObject(name, &parent);
    o.setLayer(engine::layers::kUi);
    o.addComponent<engine::RectTransform>().set(anchorMin, anchorMax, offsetMin, offsetMax);
    return o;
}

GameObject& placed(engine::World& world, GameObject& parent, const std::string& name, Vec2 anchor,
                   Vec2 centre, Vec2 size) {
    // A centre of {0, -110} and a size of {320, 100} give offsets {-160, -160} and {160, -60}.
    return stretched(world, parent, name, anchor, anchor, centre - size * 0.5f, centre + size * 0.5f);
}

engine::Text& label(engine::World& world, GameObject& parent, const std::string& name,
                    const std::string& text, Vec2 anchor, Vec2 centre, Vec2 size, int fontSize) {
    auto& t = placed(world, parent, name, anchor, centre, size).addComponent<engine::Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(engine::Color::white());
    return t;
}

engine::Text& withCoin(engine::Text& label) {
    GameObject& o = label.gameObject();
    // Covers 5 to 55 units in from the label's left edge, inside the label, whose text is not
    // moved.
    auto& coin =
        placed(o.world(), o, "IconoMonedas", {0, 0.5f}, {30, 0}, {50, 50}).addComponent<engine::Image>();
    coin.setSprite(engine::Sprite::Coin);
    coin.setColor({1.f, 0.8f, 0.2f, 1.f});
    coin.setRaycastTarget(false);
    return label;
}

engine::Button& button(GameObject& o, engine::Color face, const char* caption, int fontSize,
                       const std::string& captionName) {
    o.addComponent<engine::Image>().setColor(face);
    auto& b = o.addComponent<engine::Button>();
    // A null caption makes no child at all; an empty one would still make a label.
    if (caption) {
        auto& t =
            stretched(o.world(), o, captionName, {0, 0}, {1, 1}, {0, 0}, {0, 0}).addComponent<engine::Text>();
        t.setText(caption);
        t.setColor(engine::Color::white());
        t.setFontSize(fontSize);
    }
    return b;
}

// The operation is named by text, so a misspelt name still compiles.
engine::Binding call(GameObject& target, const char* operation, engine::OpArg arg) {
    return engine::Binding{engine::Ref<GameObject>(&target), operation, std::move(arg)};
}

CanvasScript& canvas(engine::World& world, bool isMenu) {
    GameObject& o = world.createObject("Canvas");
    o.setLayer(engine::layers::kUi);
    o.addComponent<engine::RectTransform>();
    auto& c = o.addComponent<engine::Canvas>();
    c.setReferenceResolution({1920, 1080});
    // Phones held sideways are mostly wider than 16:9 (20:9 and the like), tablets narrower:
    // scaled by one side alone, the columns would run off the other and into each other.
    c.setExpand(true);
    auto& script = o.addComponent<CanvasScript>();
    script.EsElMenu = isMenu;
    return script;
}

} // namespace scenes::ui
