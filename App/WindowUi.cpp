/*
 * Paints the engine's canvases and any advert on show through ImGui, and feeds SDL input to the
 * engine. draw collects the root canvases, sorts them and walks each one's object tree, so paint
 * order follows sort order first and then the hierarchy. The advert is a real ImGui window, which
 * puts it above the canvases in the background list. Mouse and finger events pass through the
 * relay to PointerInput, and keys go to InputActions. beginFrame has to precede a frame's events,
 * and an ImGui context must exist before construction.
 */
#include "App/WindowUi.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "Engine/Ads/AdService.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Input/Joystick.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerInput.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace app {
namespace {

// Finger ids begin after the mouse's, since the relay separates pointers by id alone.
constexpr int kMousePointer = 0;
constexpr int kFirstFingerPointer = 1;
// The height in pixels of text with font size 14 on an unscaled canvas; other sizes are in
// proportion, so 28 gives 36.
constexpr float kBaseFontSize = 18.f;

// The current style's alpha is multiplied in as well, so this works only while an ImGui context
// exists.
ImU32 toImColor(engine::Color c) {
    return ImGui::GetColorU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Engine rectangles have their origin at the bottom left, ImGui's at the top left.
ImVec2 topLeft(engine::Rect r, float h) {
    // In a framebuffer 720 high, a rectangle from y = 20 to 70 runs from 650 down to 700 for
    // ImGui.
    return {r.x, h - r.yMax()};
}
ImVec2 bottomRight(engine::Rect r, float h) {
    return {r.xMax(), h - r.y};
}

// Paints an object before its children, so children appear on top of their parent and later
// siblings on top of earlier ones. An inactive object ends the walk for its whole subtree.
void drawTree(engine::GameObject& o, ImDrawList& dl, float h) {
    if (!o.activeInHierarchy()) return;
    // An object without a rectangle paints nothing itself, but its children are still visited.
    if (auto* rt = o.getComponent<engine::RectTransform>()) {
        engine::Rect r = rt->worldRect();
        if (auto* img = o.getComponent<engine::Image>(); img && img->enabled() && img->color().a > 0.f)
            dl.AddRectFilled(topLeft(r, h), bottomRight(r, h), toImColor(img->color()), 4.f);
        if (auto* slider = o.getComponent<engine::Slider>(); slider && slider->enabled()) {
            // The value's position is already in screen pixels, so x is used as it is and only the
            // y of the bar is flipped. The handle never gets smaller than a radius of 8.
            float x = slider->screenXOfValue(slider->value());
            float cy = h - (r.y + r.height * 0.5f);
            dl.AddRectFilled({r.x, cy - 3.f}, {r.xMax(), cy + 3.f}, IM_COL32(230, 230, 230, 200), 3.f);
            dl.AddCircleFilled({x, cy}, std::max(8.f, r.height * 0.4f), IM_COL32(255, 255, 255, 240));
        }
        if (auto* stick = o.getComponent<engine::Joystick>(); stick && stick->enabled()) {
            // The knob is placed from the stick's direction, so it shows the input in effect.
            engine::Vec2 knob = stick->screenPointFor(stick->direction());
            dl.AddCircleFilled({knob.x, h - knob.y}, std::min(r.width, r.height) * 0.22f,
                               IM_COL32(255, 255, 255, 170));
        }
        if (auto* text = o.getComponent<engine::Text>(); text && text->enabled() && !text->text().empty()) {
            // Font size 14 on a canvas scaled by 2 comes out at 36 pixels. The floor of 0.1 keeps
            // the size above zero for a canvas whose scale is still 0, and text without a root
            // canvas stays unscaled.
            float size = kBaseFontSize * static_cast<float>(text->fontSize()) / 14.f;
            if (engine::Canvas* canvas = rt->rootCanvas()) size *= std::max(canvas->scaleFactor(), 0.1f);
            ImFont* font = ImGui::GetFont();
            const char* s = text->text().c_str();
            // Measures with the same wrap width that AddText gets below, so the block is centred
            // by the extent it will have when drawn. A rectangle without width turns wrapping off.
            ImVec2 extent = font->CalcTextSizeA(size, r.width > 0 ? r.width : FLT_MAX, r.width, s);
            // The block is centred as a whole; wrapped lines inside it share a left edge.
            ImVec2 pos{r.x + (r.width - extent.x) * 0.5f, h - r.yMax() + (r.height - extent.y) * 0.5f};
            dl.AddText(font, size, pos, toImColor(text->color()), s, nullptr, r.width > 0 ? r.width : 0.f);
        }
    }
    for (engine::GameObject* child : o.children())
        drawTree(*child, dl, h);
}

} // namespace

// An existing queue takes the event whatever its kind, which keeps one pointer's events in order.
// A tap followed by a new press in the same frame leaves Up and Down waiting together.
void PointerRelay::push(const Event& e) {
    auto held = held_.find(e.pointerId);
    if (held != held_.end())
        held->second.push_back(e);
    else if (mayPass(e))
        pass(e);
    else
        held_[e.pointerId].push_back(e);
}

// The marks are cleared first, or the lifts held from the last frame could still not pass. A press
// released from a queue sets its mark again, so a lift behind it waits one more frame.
void PointerRelay::nextFrame() {
    pressedThisFrame_.clear();
    for (auto it = held_.begin(); it != held_.end();) {
        std::deque<Event>& queue = it->second;
        while (!queue.empty() && mayPass(queue.front())) {
            pass(queue.front());
            queue.pop_front();
        }
        // No empty queue stays behind, because push would go on holding back that pointer's events
        // until the next frame.
        it = queue.empty() ? held_.erase(it) : std::next(it);
    }
}

// Only a lift can be refused; presses and moves wait only behind one.
bool PointerRelay::mayPass(const Event& e) const {
    return e.kind != Kind::Up || !pressedThisFrame_.count(e.pointerId);
}

// The single way to the sink, so no press is delivered without being marked.
void PointerRelay::pass(const Event& e) {
    if (e.kind == Kind::Down) pressedThisFrame_.insert(e.pointerId);
    sink_(e);
}

// The callback refers to the world itself, which therefore has to live longer than this object.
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
    // Fonts must be added before ImGui's first frame. The first path that exists is used and
    // becomes the default font; if neither does, ImGui falls back to its built-in one.
    ImGuiIO& io = ImGui::GetIO();
    for (const char* path : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            io.Fonts->AddFontFromFileTTF(path, 36.f, nullptr, io.Fonts->GetGlyphRangesDefault());
            break;
        }
    }
}

// Takes the real drawable size, which can exceed the requested one on dense displays, and falls
// back to the options where SDL reports zero.
void WindowUi::applyScreen(const Options& o) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    applyScreenOptions(o, w > 0 ? w : o.screenWidth, h > 0 ? h : o.screenHeight);
}

// At a density of 2, the point (10, 10) in a window 300 high maps to (20, 580): scaled to the 600
// pixel drawable, then counted from the bottom.
engine::Vec2 WindowUi::toScreen(float x, float y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.f;
    float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.f;
    return {x * sx, static_cast<float>(dh) - y * sy};
}

// Builds the direction from the keys held now, so releasing one of two opposite keys brings the
// other back into effect at once.
void WindowUi::updateKeyboardMove() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    engine::Vec2 move{static_cast<float>((keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT]) -
                                         (keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT])),
                      static_cast<float>((keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP]) -
                                         (keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN]))};
    // Keys that leave the direction unchanged send nothing.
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
            engine::Screen::setSize(w, h);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches that SDL repeats as mouse events are left out, since the finger cases deliver
        // them under their own ids.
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
        int w = 0, h = 0;
        // Touch coordinates are fractions from 0 to 1, while toScreen expects window coordinates,
        // hence the multiplication by the window size.
        SDL_GetWindowSize(window_, &w, &h);
        engine::Vec2 p = toScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
        int id = kFirstFingerPointer + static_cast<int>(e.tfinger.fingerId & 0xffff);
        PointerRelay::Kind kind = e.type == SDL_FINGERDOWN ? PointerRelay::Kind::Down
                                  : e.type == SDL_FINGERUP ? PointerRelay::Kind::Up
                                                           : PointerRelay::Kind::Move;
        pointers_.push({kind, id, p});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat would otherwise press an action again and again while its key is held.
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        auto button = [&](engine::InputAction a) { down ? actions.press(a) : actions.release(a); };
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
        // Any other key, pressed or released, makes the movement be worked out again; for keys
        // that don't steer, that changes nothing.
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

void WindowUi::draw(int width, int height) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Lies behind all ImGui windows, which is why the advert covers what is drawn here.
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    float h = static_cast<float>(height);

    // Only roots are gathered. A nested canvas is reached through its parent's tree, and listing
    // it here too would paint it twice.
    std::vector<engine::Canvas*> canvases;
    for (const auto& o : world_.objects())
        if (auto* c = o->getComponent<engine::Canvas>();
            c && c->isRoot() && o->activeInHierarchy() && !o->isDestroyed())
            canvases.push_back(c);
    // Lower sort orders are painted first. The stable sort leaves equal ones in object order, so
    // they don't flicker between frames.
    std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        return a->sortOrder() < b->sortOrder();
    });
    for (engine::Canvas* c : canvases)
        drawTree(c->gameObject(), dl, h);

    // Has to happen between NewFrame and Render, since it creates an ImGui window.
    drawAdvert(width, height);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void WindowUi::drawAdvert(int width, int height) {
    // There may be no advert service, or none on show; either way the canvases stay uncovered.
    auto* ads = world_.findService<engine::ads::AdService>();
    if (!ads) return;
    // Shared ownership keeps the advert alive to the end of this method, even when a button below
    // closes it.
    std::shared_ptr<engine::ads::Advert> shown = ads->onShow();
    if (!shown) return;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({static_cast<float>(width), static_cast<float>(height)});
    // The part after ## serves as the window's id and isn't shown. Begin must be matched by the
    // End below, so nothing returns in between.
    ImGui::Begin("##advert", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetWindowFontScale(1.5f);
    bool rewarded = shown->kind() == engine::ads::AdKind::Rewarded;
    ImGui::TextUnformatted(rewarded ? "Anuncio con recompensa" : "Anuncio");
    ImGui::Spacing();
    // True in the frame the button is clicked. The reward is given before the advert is closed,
    // and only by this button: closing a rewarded advert with the other one gives nothing.
    if (rewarded && ImGui::Button("Ver hasta el final", {320, 90})) {
        const auto& cfg = ads->config();
        ads->rewardShown(cfg.rewardType, cfg.rewardAmount);
        ads->closeShown();
    }
    if (ImGui::Button("Cerrar", {320, 90})) ads->closeShown();
    ImGui::End();
}

} // namespace app
