#pragma once
// Opening a web address in the system's browser. In a window run the address goes to xdg-open
// as its one and only argument, started directly (posix_spawnp), never through a shell, so no
// character of the address can change what is run. Headless runs (the default, so tests never
// start a browser; the window driver turns it off) only log the address.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
public:
    // Starts `argv[0]` with `argv` and reports whether it could be started. Replaceable for tests.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // An empty address, one that starts with '-' (it would read as an option) or one holding
    // control characters is refused with an error line. Returns whether it was handed on.
    static bool open(std::string_view url);

    static void setHeadless(bool headless);
    static bool headless();
    // Returns the previous spawner; an empty one restores the real one.
    static Spawner setSpawner(Spawner spawner);
};

} // namespace engine
