#pragma once
// An exclusive hold on a data folder, so two copies of the game never save over each other's
// progress: a lock (flock) on the file "bodyguard.lock" in it, held while the object lives. The
// system lets go of it when the process ends in any way, a kill included, so a lock file left
// behind never stands in the way of the next start.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "bodyguard.lock";

    enum class State {
        Held,       // this process holds the folder
        Busy,       // another process holds it
        Unavailable // no lock could be taken at all (no such folder, a read-only one): see reason()
    };

    // Tries once, at once; never waits.
    explicit FolderLock(const std::filesystem::path& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::string& reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};

} // namespace engine
