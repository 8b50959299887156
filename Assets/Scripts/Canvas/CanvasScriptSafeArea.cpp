// The canvas keeps its listed panels inside the screen's safe area: fitted once at creation, then
// checked twice a second of real time, so a turned device is followed even while paused.
#include "Canvas/CanvasScript.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Screen.h"

void CanvasScript::ApplySafeAreaToPanels() {
    if (safeAreaPanels.empty()) return;
    const engine::Rect area = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // A screen or safe area without size would give anchors of no use (NaN or a panel of nothing):
    // the panels stay where they are until a usable one comes.
    if (w <= 0 || h <= 0 || area.width <= 0 || area.height <= 0) {
        engine::Log::info("CanvasScript: the safe area has no size; the panels are not fitted");
        return;
    }
    const engine::Vec2 anchorMin{area.x / w, area.y / h};
    const engine::Vec2 anchorMax{(area.x + area.width) / w, (area.y + area.height) / h};
    for (const engine::Ref<engine::RectTransform>& panel : safeAreaPanels) {
        engine::RectTransform* rect = panel.get();
        if (!rect) continue;
        rect->setAnchorMin(anchorMin);
        rect->setAnchorMax(anchorMax);
    }
}

engine::Routine CanvasScript::CheckSafeAreaRoutine() {
    for (;;) {
        co_await engine::WaitRealSeconds{0.5};
        const engine::Rect area = engine::Screen::safeArea();
        if (area.x != lastSafeArea.x || area.y != lastSafeArea.y || area.width != lastSafeArea.width ||
            area.height != lastSafeArea.height) {
            lastSafeArea = area;
            ApplySafeAreaToPanels();
        }
    }
}
