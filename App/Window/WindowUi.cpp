/*
 * Turns engine UI state into ImGui draw calls and SDL events into engine input. Drawing goes one
 * way: draw asks the engine for an ordered list of rectangles, and drawRect paints the parts found
 * on each object into ImGui's background list, flipping y because the two sides count it from
 * opposite edges. Input goes the other way: handleEvent converts positions to bottom-left pixels
 * and queues pointer events in the relay, whose sink feeds PointerInput, while keys go straight to
 * InputActions. The relay needs nextFrame before a frame's events, and the constructor needs a
 * live ImGui context.
 */
#include "App/Window/WindowUi.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>

#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Input/Joystick.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DrawOrder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerInput.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextLayout.h"

namespace app::window {
namespace {

// The mouse and the fingers share one id space, and the relay keeps its state per id, so finger
// ids start above the mouse's 0 to keep their presses and held queues apart.
constexpr int kMousePointer = 0;
constexpr int kFirstFingerPointer = 1;

// GetColorU32 also multiplies in the current ImGui style's alpha, so this needs a live context and
// follows a global fade.
ImU32 toImColor(engine::Color c) {
    return ImGui::GetColorU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Engine rectangles have their origin at the bottom left, ImGui's at the top left.
ImVec2 topLeft(engine::Rect r, float h) {
    // With h = 600, a rectangle at y = 100 and 50 high has yMax 150, so its top edge lands at 450
    // and its bottom edge at 500 in ImGui's downward y.
    return {r.x, h - r.yMax()};
}
ImVec2 bottomRight(engine::Rect r, float h) {
    return {r.xMax(), h - r.y};
}

// Alpha is left alone, so a translucent colour's shade stays just as translucent. A factor below 1
// darkens.
engine::Color darker(engine::Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

// The scope: the image's colour over everything outside a round window, a dark rim round the
// window and a reticle across it, thin in the middle and heavy towards the rim, open at its centre
// so the target stays in view.
void drawScope(ImDrawList& dl, ImVec2 min, ImVec2 max, engine::Color color) {
    const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    // The shorter side sets the size, so the window stays round in a wide rectangle. 1000 by 600
    // gives a radius of 276, which leaves 24 pixels above and below.
    const float radius = 0.46f * std::min(max.x - min.x, max.y - min.y);
    const ImU32 surround = toImColor(color);
    // Slices from the window's edge out to the rectangle's, broken at the rectangle's corners so
    // that each slice is convex. Without anti-aliased fill the slices meet without seams.
    std::vector<float> angles;
    // The rim circle below is given the same count, so its outline follows the polygon that the
    // slices leave open.
    constexpr int kSegments = 96;
    for (int i = 0; i < kSegments; ++i)
        angles.push_back(2.f * engine::kPi * static_cast<float>(i) / kSegments);
    // atan2 answers between -pi and pi. Adding a full turn and taking the remainder brings the
    // corners into the 0 to 2 pi range of the regular angles, without which the sort would
    // misplace them. The top left corner of a 1000 by 600 rectangle goes from about -2.60 to 3.68.
    for (ImVec2 corner : {min, ImVec2{max.x, min.y}, max, ImVec2{min.x, max.y}})
        angles.push_back(
            std::fmod(std::atan2(corner.y - c.y, corner.x - c.x) + 2.f * engine::kPi, 2.f * engine::kPi));
    std::sort(angles.begin(), angles.end());
    auto inner = [&](float a) { return ImVec2{c.x + radius * std::cos(a), c.y + radius * std::sin(a)}; };
    // Follows the ray at angle a to the first rectangle edge it meets. For 1000 by 600 that is 500
    // at angle 0 and 300 at a quarter turn. The 1e-6 limits leave out edges nearly parallel to the
    // ray, where the division would blow up.
    auto outer = [&](float a) {
        const float dx = std::cos(a), dy = std::sin(a);
        float t = FLT_MAX;
        if (dx > 1e-6f) t = std::min(t, (max.x - c.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (min.x - c.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (max.y - c.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (min.y - c.y) / dy);
        // Keeps the outer point from falling inside the round window, which would turn the slice
        // inside out.
        t = std::max(t, radius);
        return ImVec2{c.x + dx * t, c.y + dy * t};
    };
    // The draw list is shared with whatever is drawn after the scope, so its flags are put back
    // once the slices are done.
    const ImDrawListFlags flags = dl.Flags;
    dl.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // The last slice ends at the first angle plus a full turn, which closes the ring.
        const float a0 = angles[i],
                    a1 = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2.f * engine::kPi;
        // A corner can fall on a regular angle: in a square one lies at pi/4, which is also step
        // 12 of 96. The empty slice between the two is skipped.
        if (a1 - a0 < 1e-6f) continue;
        dl.AddQuadFilled(inner(a0), inner(a1), outer(a1), outer(a0), surround);
    }
    dl.Flags = flags;
    const ImU32 ink = IM_COL32(0, 0, 0, 255);
    dl.AddCircle(c, radius, ink, kSegments, 3.f);
    // The lower bounds keep the lines visible in a small scope. At radius 276 the thin part is
    // about 1.7 pixels wide, the heavy part 6.9, the gap 11 and the change to heavy comes at about
    // 152.
    const float thin = std::max(1.f, radius * 0.006f), heavy = std::max(3.f, radius * 0.025f);
    const float gap = radius * 0.04f, heavyFrom = radius * 0.55f;
    for (ImVec2 d : {ImVec2{1, 0}, ImVec2{-1, 0}, ImVec2{0, 1}, ImVec2{0, -1}}) {
        auto at = [&](float r) { return ImVec2{c.x + d.x * r, c.y + d.y * r}; };
        dl.AddLine(at(gap), at(heavyFrom), ink, thin);
        dl.AddLine(at(heavyFrom), at(radius), ink, heavy);
    }
}

// A thin cross of four arms round an open middle, so what is aimed at shows through.
void drawCross(ImDrawList& dl, ImVec2 min, ImVec2 max, ImU32 color) {
    // The arms run to the rectangle's own edges, while thickness and gap come from the shorter
    // side. In a 40 by 40 rectangle half is 20, so the gap is 6 to each side of the centre; thick
    // is 1.8 and is applied on both sides, which makes an arm 3.6 wide.
    const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float half = 0.5f * std::min(max.x - min.x, max.y - min.y);
    const float thick = std::max(1.f, half * 0.09f), gap = half * 0.3f;
    dl.AddRectFilled({c.x - thick, min.y}, {c.x + thick, c.y - gap}, color);
    dl.AddRectFilled({c.x - thick, c.y + gap}, {c.x + thick, max.y}, color);
    dl.AddRectFilled({min.x, c.y - thick}, {c.x - gap, c.y + thick}, color);
    dl.AddRectFilled({c.x + gap, c.y - thick}, {max.x, c.y + thick}, color);
}

// A filled disc with a darker rim and a darker inner ring. The rim's stroke is centred on the
// radius, so the disc takes 0.45 of the shorter side rather than half: at 100 pixels the radius is
// 45 and the 6.3 wide stroke ends at about 48, still inside the rectangle.
void drawCoin(ImDrawList& dl, ImVec2 min, ImVec2 max, engine::Color color) {
    const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float radius = 0.45f * std::min(max.x - min.x, max.y - min.y);
    dl.AddCircleFilled(c, radius, toImColor(color), 32);
    dl.AddCircle(c, radius, toImColor(darker(color, 0.65f)), 32, std::max(1.f, radius * 0.14f));
    dl.AddCircle(c, radius * 0.55f, toImColor(darker(color, 0.75f)), 24, std::max(1.f, radius * 0.1f));
}

void drawImage(ImDrawList& dl, const engine::Image& img, engine::Rect r, float h) {
    const ImVec2 min = topLeft(r, h), max = bottomRight(r, h);
    // There is no default case, so a sprite kind without one here draws nothing.
    switch (img.sprite()) {
    case engine::Sprite::Rectangle:
        dl.AddRectFilled(min, max, toImColor(img.color()), 4.f);
        break;
    case engine::Sprite::Cross:
        drawCross(dl, min, max, toImColor(img.color()));
        break;
    case engine::Sprite::Scope:
        drawScope(dl, min, max, img.color());
        break;
    case engine::Sprite::Coin:
        drawCoin(dl, min, max, img.color());
        break;
    case engine::Sprite::Knob:
        dl.AddCircleFilled({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f},
                           0.5f * std::min(max.x - min.x, max.y - min.y), toImColor(img.color()), 48);
        break;
    }
}

// One rectangle of the interface: its image, slider, stick and label, in that order.
void drawRect(const engine::DrawnRect& d, ImDrawList& dl, float h) {
    // The parts are tested independently, so one object may carry several of them, and a later one
    // paints over an earlier one. Components that are disabled are passed over.
    engine::GameObject& o = *d.object;
    const engine::Rect r = d.rect;
    if (auto* img = o.getComponent<engine::Image>(); img && img->enabled() && img->color().a > 0.f)
        drawImage(dl, *img, r, h);
    if (auto* slider = o.getComponent<engine::Slider>(); slider && slider->enabled()) {
        // x needs no conversion because both systems count it from the left; only the centre
        // line's y is flipped. The handle has a radius of at least 8 pixels, however flat the
        // slider's rectangle is.
        float x = slider->screenXOfValue(slider->value());
        float cy = h - (r.y + r.height * 0.5f);
        dl.AddRectFilled({r.x, cy - 3.f}, {r.xMax(), cy + 3.f}, IM_COL32(230, 230, 230, 200), 3.f);
        dl.AddCircleFilled({x, cy}, std::max(8.f, r.height * 0.4f), IM_COL32(255, 255, 255, 240));
    }
    if (auto* stick = o.getComponent<engine::Joystick>(); stick && stick->enabled()) {
        // The stick turns its own direction back into a screen point, so the knob shows the value
        // the stick reports and not the raw finger position.
        engine::Vec2 knob = stick->screenPointFor(stick->direction());
        dl.AddCircleFilled({knob.x, h - knob.y}, std::min(r.width, r.height) * 0.22f,
                           IM_COL32(255, 255, 255, 170));
    }
    if (auto* text = o.getComponent<engine::Text>(); text && text->enabled() && !text->text().empty()) {
        // The engine sets the lines, so what the layout checks measure is what is drawn.
        const float size = engine::TextLayout::pixelSize(*text, d.canvas->scaleFactor());
        // A rectangle without width sets no limit on the line length, so its text isn't broken for
        // lack of room.
        const engine::TextLayout layout =
            engine::TextLayout::lay(text->text(), size, r.width > 0 ? r.width : FLT_MAX);
        ImFont* font = ImGui::GetFont();
        const ImU32 colour = toImColor(text->color());
        // Centres the block of lines vertically. With h = 600, yMax = 150, height 50 and a layout
        // 20 high, the first line starts at 450 + 15 = 465. A block taller than the rectangle
        // sticks out equally at both ends.
        float y = h - r.yMax() + (r.height - layout.height()) * 0.5f;
        for (const std::string& line : layout.lines) {
            // Lines are measured one by one, so each is centred on its own width.
            const float width = engine::TextLayout::widthOf(line, size);
            dl.AddText(font, size, {r.x + (r.width - width) * 0.5f, y}, colour, line.c_str());
            y += layout.lineHeight;
        }
    }
}

} // namespace

// A pointer that already has a queue must join its end, even with an event that could pass by
// itself. Otherwise a second press in the same frame would overtake the lift that is waiting and
// reach the engine first.
void PointerRelay::push(const Event& e) {
    auto held = held_.find(e.pointerId);
    if (held != held_.end())
        held->second.push_back(e);
    else if (mayPass(e))
        pass(e);
    else
        held_[e.pointerId].push_back(e);
}

// Replays each queue until an event has to wait again. With Up, Down, Up held, the first two go
// out now; that Down marks the pointer as pressed, so the last Up stays for the following frame.
void PointerRelay::nextFrame() {
    pressedThisFrame_.clear();
    for (auto it = held_.begin(); it != held_.end();) {
        std::deque<Event>& queue = it->second;
        while (!queue.empty() && mayPass(queue.front())) {
            pass(queue.front());
            queue.pop_front();
        }
        // Emptied queues are erased because push takes the mere presence of an entry to mean that
        // something is waiting.
        it = queue.empty() ? held_.erase(it) : std::next(it);
    }
}

bool PointerRelay::mayPass(const Event& e) const {
    return e.kind != Kind::Up || !pressedThisFrame_.count(e.pointerId);
}

// Both push and nextFrame deliver through here, so a replayed press counts as a press of the
// current frame just like a fresh one.
void PointerRelay::pass(const Event& e) {
    if (e.kind == Kind::Down) pressedThisFrame_.insert(e.pointerId);
    sink_(e);
}

// The sink keeps a reference to the world, so the world must outlive this object.
WindowUi::WindowUi(engine::World& world, SDL_Window* window)
    : world_(world), window_(window), pointers_([&world](const PointerRelay::Event& e) {
          auto& in = world.service<engine::PointerInput>();
          switch (e.kind) {
          case PointerRelay::Kind::Down:
              in.pointerDown(e.pointerId, e.position);
              break;
          case PointerRelay::Kind::Move:
              in.pointerMove(e.pointerId, e.position);
              break;
          case PointerRelay::Kind::Up:
              in.pointerUp(e.pointerId, e.position);
              break;
          }
      }) {
    // A font with the Spanish letters; ImGui's own covers them too, in a smaller bitmap face.
    const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/truetype/freefont/FreeSans.ttf"};
    // The font has to be in the atlas before the first ImGui frame builds it. The first font added
    // becomes the default that drawRect gets from GetFont.
    ImGuiIO& io = ImGui::GetIO();
    for (const char* path : candidates) {
        std::error_code ec;
        // The error_code form reports an unreadable path as absent instead of throwing. The glyphs
        // are rasterised at 36 pixels and scaled to the size each text asks for.
        if (std::filesystem::exists(path, ec)) {
            io.Fonts->AddFontFromFileTTF(path, 36.f, nullptr, io.Fonts->GetGlyphRangesDefault());
            break;
        }
    }
}

// Keeps the address of the options so that a later resize can apply them again with the new size.
void WindowUi::applyScreen(const Options& o) {
    options_ = &o;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // If the drawable reports no size, the size asked for in the options stands in.
    applyScreenOptions(o, w > 0 ? w : o.screenWidth, h > 0 ? h : o.screenHeight);
}

// Scales by the ratio of drawable to window, which differs from 1 on high-density displays, then
// flips y. In an 800 by 600 window with a 1600 by 1200 drawable, (100, 50) becomes (200, 1100). A
// window of zero size scales by 1 instead of dividing by zero.
engine::Vec2 WindowUi::toScreen(float x, float y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.f;
    float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.f;
    return {x * sx, static_cast<float>(dh) - y * sy};
}

// Reads the whole keyboard state instead of tracking single events. Opposite keys cancel to 0, two
// keys for the same direction still give 1, and a diagonal gives (1, 1) without normalising.
void WindowUi::updateKeyboardMove() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    engine::Vec2 move{static_cast<float>((keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT]) -
                                         (keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT])),
                      static_cast<float>((keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP]) -
                                         (keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN]))};
    // Only a change is sent, so keys that don't alter the direction leave the engine's move as it
    // was.
    if (move == keyboardMove_) return;
    keyboardMove_ = move;
    world_.service<engine::InputActions>().setMove(move);
}

void WindowUi::handleEvent(const SDL_Event& e) {
    auto& actions = world_.service<engine::InputActions>();
    switch (e.type) {
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window_, &w, &h);
            // Until applyScreen has run there are no options to reapply, so only the size is set.
            if (options_)
                applyScreenOptions(*options_, w, h); // the safe area follows the new size
            else
                engine::Screen::setSize(w, h);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events under a special id. They are dropped because
        // the finger events below already carry them; otherwise one touch would press two
        // pointers.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            pointers_.push({e.type == SDL_MOUSEBUTTONDOWN ? PointerRelay::Kind::Down : PointerRelay::Kind::Up,
                            kMousePointer,
                            toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            pointers_.push({PointerRelay::Kind::Move, kMousePointer,
                            toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions come as fractions of the window, so they are scaled to window
        // coordinates first. In an 800 by 600 window (0.5, 0.25) becomes (400, 150), which
        // toScreen then converts like a mouse position.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        engine::Vec2 p = toScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
        // The mask keeps 16 bits, so ids run from 1 to 65536 and can't meet the mouse's 0.
        int id = kFirstFingerPointer + static_cast<int>(e.tfinger.fingerId & 0xffff);
        PointerRelay::Kind kind = e.type == SDL_FINGERDOWN ? PointerRelay::Kind::Down
                                  : e.type == SDL_FINGERUP ? PointerRelay::Kind::Up
                                                           : PointerRelay::Kind::Move;
        pointers_.push({kind, id, p});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Holding a key makes SDL repeat its press; dropping the repeats gives one press and one
        // release per stroke.
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        auto button = [&](engine::InputAction a) { down ? actions.press(a) : actions.release(a); };
        // Scancodes name positions on the keyboard, so the movement keys keep their places on
        // other layouts.
        switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_SPACE:
            button(engine::InputAction::Jump);
            break;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            button(engine::InputAction::Sprint);
            break;
        case SDL_SCANCODE_F:
        case SDL_SCANCODE_V:
            button(engine::InputAction::Melee);
            break;
        default:
            updateKeyboardMove();
            break;
        }
        break;
    }
    default:
        break;
    }
}

// The backends' NewFrame calls must come before ImGui's own, and nothing can be added after
// Render. The scene must already be in the framebuffer, since this paints over it.
void WindowUi::draw(int /*width*/, int height) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    float h = static_cast<float>(height);

    // The list's order is the paint order: later rectangles cover earlier ones.
    for (const engine::DrawnRect& d : engine::drawOrder(world_))
        drawRect(d, dl, h);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace app::window
