#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace app {
// The UI parts of `show`'s output for an object: ` text="..."`, ` color=R,G,B,A`, ` interactable=0/1`.
std::string describeUi(engine::GameObject& object);
} // namespace app
