/*
 * Checks a web address, then logs it in a headless run or passes it to a launcher. The checks come
 * first, so headless runs refuse the same addresses as window runs. The mode and the spawner are
 * shared by the whole process and have no lock.
 */
#include "Engine/Platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "Engine/Core/Log.h"

extern char** environ;

namespace engine {

namespace {

bool spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // Returns the error code itself instead of setting errno, hence strerror(rc).
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        Log::error("browser: " + argv[0] + " could not be started: " + std::strerror(rc));
        return false;
    }
    // Reaped beside the game so it leaves no zombie; xdg-open may wait for the browser.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait; giving up then would leave the child unreaped.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool g_headless = true;
Browser::Spawner& spawner() {
    static Browser::Spawner s;
    return s;
}

} // namespace

bool Browser::open(std::string_view url) {
    const std::string address(url);
    bool control = false;
    // Unsigned, because UTF-8 bytes above 0x7f could be negative as plain char and pass for
    // control characters.
    for (unsigned char ch : address)
        control = control || ch < 0x20 || ch == 0x7f;
    if (address.empty() || address.front() == '-' || control) {
        Log::error("browser: refused to open the address \"" +
                   (control ? std::string("(control characters)") : address) + "\"");
        return false;
    }
    if (g_headless) {
        Log::info("browser: would open " + address);
        return true;
    }
    Log::info("browser: opening " + address);
    const std::vector<std::string> argv{"xdg-open", address};
    return spawner() ? spawner()(argv) : spawnDetached(argv);
}

void Browser::setHeadless(bool headless) {
    g_headless = headless;
}
bool Browser::headless() {
    return g_headless;
}

Browser::Spawner Browser::setSpawner(Spawner s) {
    Spawner previous = std::move(spawner());
    spawner() = std::move(s);
    return previous;
}

} // namespace engine
