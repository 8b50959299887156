#pragma once
// Object templates: functions that build an object tree under a given root. Instantiating one
// (World::instantiate) builds the copy, places it, and runs its creation callbacks before the
// call returns, like any new object.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class World;

struct Template {
    std::string name;
    // Fills in `root` (already named after the template): components, fields, children.
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace engine
