/*
 * Stamps each opening from one shared counter, starting at 1.
 */
#include "Engine/UI/Panel.h"

namespace engine {

void Panel::onEnable() {
    openedAt_ = ++openings_;
}

} // namespace engine
