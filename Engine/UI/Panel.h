#pragma once
// An open panel: a shop, a pause menu, a dialogue, a confirmation. While it is active it owns the
// touches of its rectangle and is drawn over the rest of its canvas:
// - it is drawn, and touched, after everything else of its canvas, whatever its place in the
//   tree; of two open panels the one opened later is on top, and a panel inside another is
//   always over the one around it;
// - a touch inside its rectangle reaches only its own controls (and those of panels over it),
//   never a control drawn beneath it, even where its face is transparent or missing;
// - a touch on its face, away from its controls, stops at the panel: no handler above it gets it.
// So a control added to the tree after the panel never covers one of the panel's controls.
#include <cstdint>

#include "Engine/Core/Behaviour.h"

namespace engine {

class Panel : public Behaviour {
public:
    // Rises with every opening (activation); later openings are drawn on top.
    std::uint64_t openedAt() const { return openedAt_; }

    void onEnable() override;

private:
    static inline std::uint64_t openings_ = 0;
    std::uint64_t openedAt_ = 0;
};

} // namespace engine
