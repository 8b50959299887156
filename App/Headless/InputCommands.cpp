// The script commands that act as a finger, the keys or the advertising SDK's player would:
// each queues its input the way a device does, then runs one frame so that the input has been
// delivered (at the frame's input step) before the next line.
#include "App/Headless/InputCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "App/Headless/Harness.h"
#include "Engine/Ads/AdService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Input/ViewControl.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerInput.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scenes/GameLayers.h"

namespace app::headless {

namespace {

using engine::Vec2;
using engine::Vec3;
using Line = Harness::Line;

// How close walk-to brings the player (horizontal distance, units) and how long it tries; how
// often it finds its way again, how near a corner of the way counts as reached, and how high
// above the player's feet it looks for the target's zone.
constexpr float kBesideDistance = 1.5f;
constexpr float kWalkSeconds = 30.f;
constexpr float kReplanSeconds = 0.5f;
constexpr float kCornerReached = 0.3f;
constexpr float kZoneProbeHeight = 0.9f;

// The fire control that fire-at holds, and how far to either side of the line of fire it wants
// the way clear, for the shots that stray.
constexpr const char* kFireControl = "BotonDisparar";
constexpr float kClearance = 0.35f;

constexpr auto at = &Harness::at;

std::string formatNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", double(v));
    std::string s(buf);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\')
            out += '\\', out += ch;
        else if (ch == '\n')
            out += "\\n";
        else
            out += ch;
    }
    return out + "\"";
}

// What the harness's fingers hold between lines.
struct Fingers {
    int nextId = 1000;
    std::map<std::string, int> pressed; // press OBJECT .. release OBJECT
    int stickId = 0;                    // 0: the stick is not held
    engine::Ref<engine::Joystick> stick;
};

engine::PointerInput& pointers(Harness& h) {
    return h.world().service<engine::PointerInput>();
}
engine::InputActions& actions(Harness& h) {
    return h.world().service<engine::InputActions>();
}

Vec2 centreOf(engine::GameObject& o, const Line& line) {
    const auto* rt = o.getComponent<engine::RectTransform>();
    if (!rt) throw ScriptError(at(line) + o.name() + " is not an interface object (it has no RectTransform)");
    const engine::Rect r = rt->worldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The object a finger is to touch: an interface object that is on screen. An inactive one cannot
// be touched; that is worth a line in the log, not a script error, since scripts check it.
engine::GameObject* touchable(Harness& h, const Line& line) {
    engine::GameObject& o = h.object(line.args[0], line);
    centreOf(o, line);
    if (o.activeInHierarchy()) return &o;
    engine::Log::info(line.command + " " + o.name() + ": the object is not active; nothing is touched");
    return nullptr;
}

engine::Joystick* findJoystick(Harness& h) {
    if (engine::GameObject* named = h.world().find("Joystick"))
        if (auto* j = named->getComponent<engine::Joystick>()) return j;
    for (const auto& o : h.world().objects())
        if (o->activeInHierarchy())
            if (auto* j = o->getComponent<engine::Joystick>()) return j;
    return nullptr;
}

engine::GameObject& findPlayer(Harness& h, const Line& line) {
    if (engine::GameObject* p = h.world().findWithTag("Player")) return *p;
    if (engine::GameObject* p = h.world().find("Player")) return *p;
    throw ScriptError(at(line) + "no player in the scene (an active object tagged or named Player)");
}

engine::ViewControl* viewControlOf(engine::GameObject& player) {
    for (const auto& c : player.components())
        if (auto* v = dynamic_cast<engine::ViewControl*>(c.get())) return v;
    return nullptr;
}

bool isUnder(const engine::GameObject& o, const engine::GameObject& ancestor) {
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The view: the player controller's, else the camera tagged MainCamera below the player, else the
// player itself.
engine::Transform& viewOf(Harness& h, engine::GameObject& player) {
    if (engine::ViewControl* v = viewControlOf(player))
        if (engine::Transform* t = v->viewTransform()) return *t;
    for (engine::GameObject* cam : h.world().findAllWithTag("MainCamera"))
        if (isUnder(*cam, player)) return cam->transform();
    return player.transform();
}

// Holds the stick at `value` (each axis -1..1); (0, 0) lets go. Without a joystick the move
// action carries the value instead.
void holdStick(Harness& h, Fingers& f, engine::Joystick* joystick, Vec2 value) {
    engine::PointerInput& in = pointers(h);
    if (!joystick) {
        actions(h).setMove(value);
        return;
    }
    const bool letGo = value == Vec2{};
    if (f.stickId && (letGo || f.stick.get() != joystick)) {
        in.pointerUp(f.stickId, f.stick ? f.stick->screenPointFor(f.stick->rawInput()) : Vec2{});
        f.stickId = 0;
        f.stick.reset();
    }
    if (letGo) return;
    if (!f.stickId) {
        f.stickId = f.nextId++;
        f.stick = joystick;
        in.pointerDown(f.stickId, joystick->screenPointFor({}));
    }
    in.pointerMove(f.stickId, joystick->screenPointFor(value));
}

// A finger that goes down and comes off at once, at `p`.
// A finger's tap lasts at least a frame: down in one frame, up (and the click) in the next, so
// controls that act while held (the reload request) see the press.
void touchAt(Harness& h, Fingers& f, Vec2 p) {
    const int id = f.nextId++;
    pointers(h).pointerDown(id, p);
    h.stepFrames(1);
    pointers(h).pointerUp(id, p);
}

// Where a shot at `o` should go: the middle of its first collider in use, else its position.
Vec3 aimPoint(const engine::GameObject& o) {
    for (const engine::Collider* c : o.getComponents<engine::Collider>())
        if (c->enabled()) return o.transform().transformPoint(c->center());
    return o.transform().position();
}

// The active objects with `tag` that are not part of the player, nearest to `eye` first.
std::vector<engine::GameObject*> targetsByDistance(Harness& h, const std::string& tag,
                                                   engine::GameObject& player, Vec3 eye) {
    std::vector<std::pair<float, engine::GameObject*>> found;
    for (engine::GameObject* o : h.world().findAllWithTag(tag))
        if (!isUnder(*o, player)) found.emplace_back(Vec3::distance(aimPoint(*o), eye), o);
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::GameObject*> out;
    for (const auto& [d, o] : found)
        out.push_back(o);
    return out;
}

void turnViewTo(engine::GameObject& player, engine::Transform& view, const engine::GameObject& target) {
    Vec3 dir = aimPoint(target) - view.position();
    if (engine::Transform* parent = view.parent()) dir = parent->inverseTransformDirection(dir);
    const float yaw = std::atan2(dir.x, dir.z) * engine::kRad2Deg;
    const float pitch = std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z)) * engine::kRad2Deg;
    if (engine::ViewControl* v = viewControlOf(player))
        v->setView(yaw, pitch);
    else
        view.setLocalRotation(engine::Quat::angleAxis(yaw, Vec3::up()) *
                              engine::Quat::angleAxis(pitch, Vec3::left()));
}

void aim(Harness& h, const Line& line) {
    Harness::expectArgs(line, 1, 1);
    engine::GameObject& player = findPlayer(h, line);
    engine::Transform& view = viewOf(h, player);
    const std::vector<engine::GameObject*> targets =
        targetsByDistance(h, line.args[0], player, view.position());
    if (!targets.empty()) turnViewTo(player, view, *targets.front());
    h.stepFrames(1);
}

bool struckIs(const engine::RaycastHit& hit, const engine::GameObject& target) {
    return isUnder(hit.collider->gameObject(), target) || (hit.object && isUnder(*hit.object, target));
}

// Whether a shot from `eye` at `target` strikes it however the shot strays: the line to its
// middle and the lines beside it, kClearance to either side, meet nothing else short of it.
bool inLineOfFire(Vec3 eye, const engine::GameObject& target) {
    const Vec3 to = aimPoint(target) - eye;
    const float distance = to.length();
    if (distance < 1e-4f) return true;
    engine::RaycastHit hit;
    // What a shot passes through (the client's body, talk zones) does not stand in the way.
    if (!engine::Physics::raycast(eye, to, hit, distance + 1.f, scenes::kShotMask) || !struckIs(hit, target))
        return false;
    const Vec3 side = Vec3::cross(Vec3::up(), to).normalized() * kClearance;
    for (const Vec3 beside : {to + side, to - side})
        if (engine::Physics::raycast(eye, beside, hit, hit.distance, scenes::kShotMask) && !struckIs(hit, target))
            return false;
    return true;
}

// fire-at TAG SECONDS [DISTANCE]: for that long, each frame the view turns to the nearest active
// object with the tag (within the distance) that a shot can reach, and fire is held while there is
// one and let go while there is none, as a player with a perfect aim who never fires at a wall
// would do.
void fireAt(Harness& h, Fingers& f, const Line& line) {
    Harness::expectArgs(line, 2, 3);
    const float seconds = Harness::number(line.args[1], line);
    if (seconds < 0 || seconds > Harness::kMaxSeconds)
        throw ScriptError(at(line) + "fire-at takes a time from 0 to " +
                          std::to_string(static_cast<int>(Harness::kMaxSeconds)) + " seconds");
    const float reach =
        line.args.size() == 3 ? Harness::number(line.args[2], line) : engine::Physics::infinity;
    if (reach <= 0) throw ScriptError(at(line) + "fire-at takes a distance above 0");
    engine::GameObject& player = findPlayer(h, line);
    engine::GameObject& fire = h.object(kFireControl, line);
    const Vec2 firePoint = centreOf(fire, line);
    engine::Ref<engine::GameObject> playerRef(player);
    const int id = f.nextId++;
    bool held = false;
    const int frames = Harness::framesFor(seconds, h.frameTime());
    for (int frame = 0; frame < frames && !h.quitRequested() && playerRef; ++frame) {
        engine::Transform& view = viewOf(h, *playerRef);
        const Vec3 eye = view.position();
        engine::GameObject* target = nullptr;
        for (engine::GameObject* o : targetsByDistance(h, line.args[0], *playerRef, eye))
            if (Vec3::distance(aimPoint(*o), eye) <= reach && inLineOfFire(eye, *o)) {
                target = o;
                break;
            }
        if (target) turnViewTo(*playerRef, view, *target);
        if (target && !held) pointers(h).pointerDown(id, firePoint);
        if (!target && held) pointers(h).pointerUp(id, firePoint);
        held = target != nullptr;
        h.stepFrames(1);
    }
    if (held) pointers(h).pointerUp(id, firePoint);
    h.stepFrames(1);
}

Vec3 flat(Vec3 v) {
    v.y = 0;
    return v.length() > 1e-5f ? v.normalized() : Vec3{};
}

// Whether the player stands in a trigger volume of `target` itself (a client's talk zone).
bool inZoneOf(const engine::GameObject& player, const engine::GameObject& target) {
    const Vec3 centre = player.transform().position() + Vec3{0, kZoneProbeHeight, 0};
    for (const engine::Collider* c : engine::Physics::overlapSphere(centre, 0.05f, engine::LayerMask::all,
                                                                    engine::QueryTriggerInteraction::Collide))
        if (c->isTrigger() && &c->gameObject() == &target) return true;
    return false;
}

// The corners of the way from `from` to `to` on the scene's navigation mesh, the first (where
// the walk starts) left out; empty without a mesh or a way, and the walk then heads straight on.
std::vector<Vec3> wayTo(Harness& h, Vec3 from, Vec3 to) {
    const engine::NavMesh* nav = h.world().findService<engine::NavMesh>();
    if (!nav || !nav->isBuilt()) return {};
    std::vector<Vec3> corners = nav->calculatePath(from, to);
    if (!corners.empty()) corners.erase(corners.begin());
    return corners;
}

Vec3 horizontal(Vec3 v) {
    v.y = 0;
    return v;
}

void walkTo(Harness& h, Fingers& f, const Line& line) {
    Harness::expectArgs(line, 1, 1);
    engine::GameObject& player = findPlayer(h, line);
    engine::GameObject& target = h.object(line.args[0], line);
    if (isUnder(target, player)) throw ScriptError(at(line) + "walk-to needs an object away from the player");
    engine::Ref<engine::GameObject> playerRef(player), targetRef(target);
    engine::Ref<engine::Joystick> joystick = findJoystick(h);
    const int limit = static_cast<int>(std::ceil(kWalkSeconds / h.frameTime()));
    const int replanFrames = std::max(1, static_cast<int>(kReplanSeconds / h.frameTime()));
    std::vector<Vec3> way;
    bool beside = false;
    for (int frame = 0; frame < limit && !h.quitRequested(); ++frame) {
        if (!playerRef || !targetRef) break;
        const Vec3 here = playerRef->transform().position(), there = targetRef->transform().position();
        if (horizontal(there - here).length() <= kBesideDistance || inZoneOf(*playerRef, *targetRef)) {
            beside = true;
            break;
        }
        // The way is found again now and then, since the player slides along what it brushes.
        if (frame % replanFrames == 0) way = wayTo(h, here, there);
        while (!way.empty() && horizontal(way.front() - here).length() <= kCornerReached)
            way.erase(way.begin());
        const Vec3 to = horizontal((way.empty() ? there : way.front()) - here);
        if (to.length() < 1e-4f) {
            way.clear();
            continue;
        }
        const engine::Transform& view = viewOf(h, *playerRef);
        const Vec3 dir = to.normalized();
        Vec2 push{Vec3::dot(dir, flat(view.right())), Vec3::dot(dir, flat(view.forward()))};
        if (push.length() > 1e-5f) push = push.normalized();
        holdStick(h, f, joystick.get(), push);
        h.stepFrames(1);
    }
    holdStick(h, f, joystick.get(), {});
    h.stepFrames(1);
    if (!beside)
        engine::Log::error("walk-to " + line.args[0] + ": the player did not get beside it within " +
                           formatNumber(kWalkSeconds) + " s");
}

void adCommand(Harness& h, const Line& line) {
    if (line.args.empty()) throw ScriptError(at(line) + "ad takes close, fail [TEXT] or reward TYPE AMOUNT");
    engine::ads::AdService& ads = h.world().service<engine::ads::AdService>();
    const std::string& event = line.args[0];
    std::optional<std::string> refused;
    if (event == "close") {
        Harness::expectArgs(line, 1, 1);
        refused = ads.closeShown();
    } else if (event == "fail") {
        Harness::expectArgs(line, 1, 2);
        refused = ads.failShown(line.args.size() == 2 ? line.args[1] : "");
    } else if (event == "reward") {
        Harness::expectArgs(line, 3, 3);
        refused = ads.rewardShown(line.args[1], Harness::number(line.args[2], line));
    } else {
        throw ScriptError(at(line) + "ad takes close, fail [TEXT] or reward TYPE AMOUNT, not " + event);
    }
    if (refused) throw ScriptError(at(line) + "ad " + event + ": " + *refused);
    h.stepFrames(1);
}

engine::InputAction buttonOf(const std::string& command) {
    return command == "jump" ? engine::InputAction::Jump : engine::InputAction::Melee;
}

} // namespace

std::string formatColor(engine::Color c) {
    return formatNumber(c.r) + "," + formatNumber(c.g) + "," + formatNumber(c.b) + "," + formatNumber(c.a);
}

std::string describeBounds(const engine::GameObject& object) {
    const std::optional<engine::Bounds> b = engine::renderedBounds(object);
    if (!b) return "";
    return " bounds=" + formatNumber(b->min.x) + "," + formatNumber(b->min.y) + "," + formatNumber(b->min.z) + "," +
           formatNumber(b->max.x) + "," + formatNumber(b->max.y) + "," + formatNumber(b->max.z);
}

std::string describeUi(engine::GameObject& object) {
    std::string out;
    const auto* text = object.getComponent<engine::Text>();
    if (text) out += " text=" + quoted(text->text());
    if (text)
        out += " color=" + formatColor(text->color());
    else if (const auto* image = object.getComponent<engine::Image>())
        out += " color=" + formatColor(image->color());
    else if (const auto* renderer = object.getComponent<engine::Renderer>())
        out += " color=" + formatColor(renderer->color());
    if (const auto* button = object.getComponent<engine::Button>())
        out += " interactable=" + std::string(button->interactable() ? "1" : "0");
    out += describeRect(object);
    return out;
}

std::string describeRect(const engine::GameObject& object) {
    const auto* rt = object.getComponent<engine::RectTransform>();
    if (!rt || !rt->rootCanvas() || !object.activeInHierarchy()) return "";
    const engine::Rect r = rt->worldRect();
    auto whole = [](float v) { return std::to_string(std::lround(v)); };
    return " rect=" + whole(r.x) + "," + whole(float(engine::Screen::height()) - r.yMax()) + "," +
           whole(r.width) + "," + whole(r.height);
}

namespace {

// Fingers on the screen: taps, held presses, drags and slider moves on interface objects.
void registerTouchCommands(Harness& h, const std::shared_ptr<Fingers>& f) {
    h.registerCommand("tap", [f](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 1, 1);
        if (engine::GameObject* o = touchable(hs, line)) touchAt(hs, *f, centreOf(*o, line));
        hs.stepFrames(1);
    });
    h.registerCommand("press", [f](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 1, 1);
        if (f->pressed.count(line.args[0]))
            throw ScriptError(at(line) + line.args[0] + " is already pressed");
        if (engine::GameObject* o = touchable(hs, line)) {
            const int id = f->nextId++;
            f->pressed[line.args[0]] = id;
            pointers(hs).pointerDown(id, centreOf(*o, line));
        }
        hs.stepFrames(1);
    });
    h.registerCommand("release", [f](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 1, 1);
        auto it = f->pressed.find(line.args[0]);
        if (it == f->pressed.end()) throw ScriptError(at(line) + line.args[0] + " is not pressed");
        engine::GameObject& o = hs.object(line.args[0], line);
        pointers(hs).pointerUp(it->second, centreOf(o, line));
        f->pressed.erase(it);
        hs.stepFrames(1);
    });
    h.registerCommand("drag", [f](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 3, 3);
        const Vec2 delta{Harness::number(line.args[1], line), Harness::number(line.args[2], line)};
        if (engine::GameObject* o = touchable(hs, line)) {
            const Vec2 p = centreOf(*o, line);
            const int id = f->nextId++;
            pointers(hs).pointerDown(id, p);
            pointers(hs).pointerMove(id, p + delta);
            hs.stepFrames(1);
            // The finger comes off in the next frame, so the drag stands alone in this one.
            pointers(hs).pointerUp(id, p + delta);
            return;
        }
        hs.stepFrames(1);
    });
    h.registerCommand("slider", [f](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 2, 2);
        const float value = Harness::number(line.args[1], line);
        engine::GameObject& o = hs.object(line.args[0], line);
        auto* slider = o.getComponent<engine::Slider>();
        if (!slider) throw ScriptError(at(line) + line.args[0] + " is not a slider");
        if (touchable(hs, line)) touchAt(hs, *f, {slider->screenXOfValue(value), centreOf(o, line).y});
        hs.stepFrames(1);
    });
}

// The player's own controls: the stick, the move action and the keys.
void registerMovementCommands(Harness& h, const std::shared_ptr<Fingers>& f) {
    h.registerCommand("stick", [f](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 2, 2);
        const Vec2 value{Harness::number(line.args[0], line), Harness::number(line.args[1], line)};
        engine::Joystick* joystick = findJoystick(hs);
        if (!joystick) throw ScriptError(at(line) + "no joystick in the scene");
        holdStick(hs, *f, joystick, value);
        hs.stepFrames(1);
    });
    h.registerCommand("move", [](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 2, 2);
        actions(hs).setMove({Harness::number(line.args[0], line), Harness::number(line.args[1], line)});
        hs.stepFrames(1);
    });
    for (const char* name : {"jump", "melee"}) {
        h.registerCommand(name, [](Harness& hs, const Line& line) {
            Harness::expectArgs(line, 0, 0);
            actions(hs).press(buttonOf(line.command));
            actions(hs).release(buttonOf(line.command));
            hs.stepFrames(1);
        });
    }
    h.registerCommand("sprint", [](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 1, 1);
        if (line.args[0] == "on")
            actions(hs).press(engine::InputAction::Sprint);
        else if (line.args[0] == "off")
            actions(hs).release(engine::InputAction::Sprint);
        else
            throw ScriptError(at(line) + "sprint takes on or off");
        hs.stepFrames(1);
    });
}

// Commands that act on the scene as a whole: aiming at a tag, walking up to an object, the
// advertising player's events and the text check.
void registerSceneCommands(Harness& h, const std::shared_ptr<Fingers>& f) {
    h.registerCommand("aim", aim);
    h.registerCommand("fire-at", [f](Harness& hs, const Line& line) { fireAt(hs, *f, line); });
    h.registerCommand("walk-to", [f](Harness& hs, const Line& line) { walkTo(hs, *f, line); });
    h.registerCommand("ad", adCommand);
    h.registerCommand("expect-text", [](Harness& hs, const Line& line) {
        Harness::expectArgs(line, 2, 2);
        engine::GameObject& o = hs.object(line.args[0], line);
        const auto* text = o.getComponent<engine::Text>();
        if (!text) throw ScriptError(at(line) + line.args[0] + " has no text label");
        if (text->text() != line.args[1])
            throw ExpectFailed(line.args[0] + " text=" + quoted(text->text()) + ", expected " +
                               quoted(line.args[1]));
    });
}

} // namespace

void registerInputCommands(Harness& h) {
    auto f = std::make_shared<Fingers>();
    registerTouchCommands(h, f);
    registerMovementCommands(h, f);
    registerSceneCommands(h, f);
}

} // namespace app::headless
