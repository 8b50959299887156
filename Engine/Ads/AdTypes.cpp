/*
 * Puts an error's code and its message into one text.
 */
#include "Engine/Ads/AdTypes.h"

namespace engine::ads {

std::string AdError::toString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message;
}

} // namespace engine::ads
