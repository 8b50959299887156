// Whole-file access in the data folder: reads, writes, the atomic replace and setting files aside.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../Core/CoreFixture.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

namespace {
namespace fs = std::filesystem;
namespace files = engine::files;

class FilesTest : public ::testing::Test {
protected:
    std::vector<std::string> errors() const { return coretest::errorLines(log); }
    coretest::TempFolder temp;
    // Initialised from temp, so it must stay declared after it: members are built in declaration
    // order.
    fs::path dir = temp.path;
    engine::LogCapture log;
};

TEST_F(FilesTest, TextRoundTripsExactly) {
    // The explicit length carries the string past its zero byte, where construction from a bare
    // literal would stop.
    const std::string content("line one\r\nline two\n\0binary\xff\n", 27);
    EXPECT_TRUE(files::writeText(dir / "a.txt", content));
    EXPECT_EQ(files::readText(dir / "a.txt"), content);
    // Shorter than what the file held, so a write that failed to truncate would leave the old tail
    // and show here.
    EXPECT_TRUE(files::writeText(dir / "a.txt", "short"));
    EXPECT_EQ(files::readText(dir / "a.txt"), "short");
    // An empty file reads as an empty text, which is a different answer from the nullopt of a
    // missing one.
    EXPECT_TRUE(files::writeText(dir / "empty.txt", ""));
    EXPECT_EQ(files::readText(dir / "empty.txt"), "");
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(FilesTest, MissingFilesAreNoErrorButFailedWritesAre) {
    EXPECT_FALSE(files::exists(dir / "nothing"));
    EXPECT_EQ(files::readText(dir / "nothing"), std::nullopt);
    EXPECT_FALSE(files::remove(dir / "nothing"));
    EXPECT_EQ(errors(), std::vector<std::string>{});

    // Neither kind of write creates missing parent folders; each fails and logs one error, hence
    // two lines.
    EXPECT_FALSE(files::writeText(dir / "no" / "such" / "folder.txt", "x"));
    EXPECT_FALSE(files::replaceAtomically(dir / "no" / "such" / "folder.txt", "x"));
    EXPECT_EQ(errors().size(), 2u);

    ASSERT_TRUE(files::writeText(dir / "gone.txt", "x"));
    EXPECT_TRUE(files::exists(dir / "gone.txt"));
    EXPECT_TRUE(files::remove(dir / "gone.txt"));
    EXPECT_FALSE(files::exists(dir / "gone.txt"));
}

TEST_F(FilesTest, AtomicReplaceLeavesNothingBeside) {
    fs::path save = dir / "save.dat";
    EXPECT_TRUE(files::replaceAtomically(save, "first"));
    EXPECT_TRUE(files::replaceAtomically(save, "second, longer"));
    EXPECT_EQ(files::readText(save), "second, longer");
    // One entry in the folder means that neither replace left its temporary behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);

    // When the rename cannot happen the old content stays, and the half-way file goes.
    fs::create_directories(dir / "folder" / "inside");
    // A plain file cannot be renamed over a folder, so this fails at the last step, after the
    // content has been written elsewhere.
    EXPECT_FALSE(files::replaceAtomically(dir / "folder", "content"));
    EXPECT_TRUE(fs::is_directory(dir / "folder" / "inside"));
    // The two entries are save.dat and folder; a leftover temporary would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    EXPECT_EQ(errors().size(), 1u);
}

// A file that already holds the bytes is left alone (the same file, no temporary made); one
// changed byte replaces it.
TEST_F(FilesTest, AtomicReplaceWithTheSameBytesWritesNothing) {
    fs::path save = dir / "save.dat";
    ASSERT_TRUE(files::replaceAtomically(save, "coins 10"));
    // The inode number tells whether the name still stands for the same file: a rename puts
    // another file behind it, while a skipped write leaves the number as it was.
    struct ::stat before {};
    ASSERT_EQ(::stat(save.c_str(), &before), 0);
    EXPECT_TRUE(files::replaceAtomically(save, "coins 10"));
    struct ::stat same {};
    ASSERT_EQ(::stat(save.c_str(), &same), 0);
    EXPECT_EQ(same.st_ino, before.st_ino);
    // The three differ from "coins 10" by a byte at equal length, by one byte more and by one byte
    // less, so comparing only lengths or only the common start would miss one of them.
    for (const char* changed : {"coins 11", "coins 10 ", "coins 1"}) {
        SCOPED_TRACE(changed);
        EXPECT_TRUE(files::replaceAtomically(save, changed));
        struct ::stat after {};
        ASSERT_EQ(::stat(save.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino);
        EXPECT_EQ(files::readText(save), changed);
        // Each round compares with the file it has just replaced. A freed inode number may be
        // given out again, so comparing with the very first file could fail by chance.
        before = after;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(FilesTest, ReadingSaysWhyThereIsNoText) {
    using engine::files::ReadFailure;
    ASSERT_TRUE(files::writeText(dir / "four", "1234"));
    fs::create_directory(dir / "folder");
    fs::create_symlink("loop", dir / "loop"); // exists, yet no open gets through it
    // The cap is inclusive: the four bytes of "four" pass with a cap of 4 and are TooLarge with 3.
    struct Case {
        const char* name;
        std::size_t cap;
        ReadFailure failure;
    } cases[] = {
        {"four", 4, ReadFailure::None},      {"four", 3, ReadFailure::TooLarge},
        {"absent", 4, ReadFailure::Missing}, {"loop", 4, ReadFailure::CannotOpen},
        {"folder", 4, ReadFailure::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at most " + std::to_string(c.cap));
        const files::ReadResult r = files::readFile(dir / c.name, c.cap);
        EXPECT_EQ(r.failure, c.failure);
        // Text comes only with ReadFailure::None; a file over its cap gives no shortened text.
        EXPECT_EQ(r.text, c.failure == ReadFailure::None ? std::optional<std::string>("1234") : std::nullopt);
    }
    // /dev/zero has no size to look at first: it is read only as far as the cap.
    EXPECT_EQ(files::readFile("/dev/zero", 1 << 16).failure, ReadFailure::TooLarge);
}

TEST_F(FilesTest, CopyAsideKeepsTheBytesAndLeavesTheFile) {
    fs::path file = dir / "datos.json";
    ASSERT_TRUE(files::writeText(file, "now"));
    // The copy holds the text passed in, not what the file holds now: "as read" goes aside while
    // the file still says "now". The second call finds number 1 taken and moves on to 2.
    EXPECT_EQ(files::copyAside(file, "as read", "damaged"), dir / "datos.json.damaged-1");
    EXPECT_EQ(files::copyAside(file, "again", "damaged"), dir / "datos.json.damaged-2");
    EXPECT_EQ(files::readText(file), "now");
    EXPECT_EQ(files::readText(dir / "datos.json.damaged-1"), "as read");
    EXPECT_EQ(files::readText(dir / "datos.json.damaged-2"), "again");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 3);
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// A link planted where the temporary file used to be is never written through.
TEST_F(FilesTest, AtomicReplaceWritesThroughNoLink) {
    fs::path save = dir / "save.dat", outside = dir / "outside.txt";
    ASSERT_TRUE(files::writeText(outside, "not yours"));
    // Opening this name for writing would follow the link and overwrite outside.txt.
    fs::create_symlink(outside, dir / "save.dat.tmp");
    EXPECT_TRUE(files::replaceAtomically(save, "saved"));
    EXPECT_EQ(files::readText(save), "saved");
    EXPECT_EQ(files::readText(outside), "not yours");
    EXPECT_TRUE(fs::is_symlink(dir / "save.dat.tmp"));
}

// Two runs saving to one folder at once: every save of both succeeds, and the file is always
// one whole save.
TEST_F(FilesTest, TwoProcessesReplacingOneFileNeverFail) {
    fs::path save = dir / "save.dat";
    // Each side writes 4096 copies of its own letter, so a mixed or shortened file equals neither
    // string.
    const std::string mine(4096, 'p'), theirs(4096, 'c');
    // Run by both processes after the fork, each counting in its own copy of the variables.
    auto failures = [&](const std::string& content) {
        int failed = 0;
        for (int i = 0; i < 150; ++i)
            if (!files::replaceAtomically(save, content)) ++failed;
        return failed;
    };
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit ends the child here, without running destructors or exit handlers inherited from the
    // parent, and keeps it from carrying on with the remaining tests. Its exit status is the only
    // way its result reaches the parent.
    if (child == 0) _exit(failures(theirs) == 0 ? 0 : 1);
    EXPECT_EQ(failures(mine), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto content = files::readText(save);
    EXPECT_TRUE(content == mine || content == theirs);
    // With both writers finished, 300 saves must have left a single entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(FilesTest, StaleTemporariesOfEndedRunsAreRemoved) {
    fs::path save = dir / "save.dat";
    // Carries this process's own pid, so it counts as belonging to a run that is still going.
    const std::string own = "save.dat.tmp." + std::to_string(::getpid()) + ".3";
    struct Case {
        std::string name;
        bool stays;
    } cases[] = {
        {"save.dat.tmp", false},             // the fixed name of earlier versions
        {"save.dat.tmp.999999999.0", false}, // a run that has ended (no pid goes that high)
        {own, true},                         // this run's own
        {"save.dat.tmp.1.0", true},          // a run still going
        {"save.dat.tmp.x.0", true},          // not a temporary name of ours
        {"other.dat.tmp.999999999.0", true}, // another file's
        {"save.dat", true},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(files::writeText(dir / c.name, "x"));
    // A link whose target does not exist: the cleanup has to remove the link itself.
    fs::create_symlink(dir / "nowhere", dir / "save.dat.tmp.999999998.1");
    files::removeStaleTemporaries(save);
    for (const Case& c : cases)
        EXPECT_EQ(files::exists(dir / c.name), c.stays) << c.name;
    // is_symlink looks at the link, whereas a check that follows it would report nothing there
    // even if the link had stayed.
    EXPECT_FALSE(fs::is_symlink(dir / "save.dat.tmp.999999998.1"));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// A writer killed at any moment leaves the whole old content or the whole new one.
TEST_F(FilesTest, AtomicReplaceKilledMidwayLeavesOldOrNew) {
    fs::path save = dir / "save.dat";
    // A mebibyte each, which gives the kill a longer write to land in.
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    ASSERT_TRUE(files::replaceAtomically(save, a));
    // The delay before the kill grows from 2 ms in round 0 to 18.5 ms in round 11, so the writer
    // is stopped at different points.
    for (int round = 0; round < 12; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop; only SIGKILL ends it. It alternates b and a because a
        // replace with the bytes already there writes nothing, and repeating one content would
        // leave the kill nothing to interrupt.
        if (child == 0) {
            for (int i = 0;; ++i)
                files::replaceAtomically(save, i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(2000 + 1500 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that the writer is gone before the file is read, and
        // leaves no zombie behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        auto content = files::readText(save);
        // The name must never be without a file, not even between two replaces.
        ASSERT_TRUE(content);
        EXPECT_TRUE(*content == a || *content == b) << "torn file of " << content->size() << " bytes";
    }
}

TEST_F(FilesTest, SetAsideNeverOverwrites) {
    fs::path file = dir / "settings.json";
    ASSERT_TRUE(files::writeText(file, "one"));
    // Unlike copyAside, this moves the file, so its own name is free afterwards.
    EXPECT_EQ(files::setAside(file, "damaged"), dir / "settings.json.damaged-1");
    EXPECT_FALSE(files::exists(file));

    // Taken names are skipped, whatever stands there: a file, a folder, a link to nowhere.
    ASSERT_TRUE(files::writeText(file, "two"));
    fs::create_directory(dir / "settings.json.damaged-2");
    fs::create_symlink(dir / "nowhere", dir / "settings.json.damaged-3");
    // Numbers 1 to 3 are taken by a file, a folder and a dangling link, so the search ends at 4.
    EXPECT_EQ(files::setAside(file, "damaged"), dir / "settings.json.damaged-4");
    EXPECT_EQ(files::readText(dir / "settings.json.damaged-1"), "one");
    EXPECT_EQ(files::readText(dir / "settings.json.damaged-4"), "two");
    EXPECT_TRUE(fs::is_symlink(dir / "settings.json.damaged-3"));
    EXPECT_TRUE(fs::is_directory(dir / "settings.json.damaged-2"));
    EXPECT_EQ(errors(), std::vector<std::string>{});

    // Setting aside a file that is not there is an error and logs a line, whereas reading or
    // removing one is silent.
    EXPECT_EQ(files::setAside(dir / "absent", "damaged"), std::nullopt);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(FilesTest, DataFolderDefaultsUnderTheXdgDataHome) {
    // An empty XDG_DATA_HOME counts as unset: both cases fall back to .local/share under HOME.
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/tmp/xdg", "/home/ana", "/tmp/xdg/bodyguard"},
        {"", "/home/ana", "/home/ana/.local/share/bodyguard"},
        {nullptr, "/home/ana", "/home/ana/.local/share/bodyguard"},
    };
    // Optionals keep unset apart from empty, and the strings are copies because the setenv calls
    // below may invalidate what getenv returned.
    std::optional<std::string> savedXdg, savedHome;
    if (const char* v = std::getenv("XDG_DATA_HOME")) savedXdg = v;
    if (const char* v = std::getenv("HOME")) savedHome = v;
    for (const Case& c : cases) {
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(files::defaultDataDir(), c.expected);
    }
    // The environment belongs to the whole process, so later tests would see the changed values.
    // The loop above uses EXPECT, not ASSERT, so a failed case still gets here.
    if (savedXdg)
        ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (savedHome)
        ::setenv("HOME", savedHome->c_str(), 1);
    else
        ::unsetenv("HOME");

    // Missing parents are created too.
    EXPECT_TRUE(files::ensureDir(dir / "deep" / "er"));
    EXPECT_TRUE(fs::is_directory(dir / "deep" / "er"));
    EXPECT_TRUE(files::ensureDir(dir / "deep" / "er")); // already there
    ASSERT_TRUE(files::writeText(dir / "plain", "x"));
    // A plain file standing at the path is a failure, not an existing folder.
    EXPECT_FALSE(files::ensureDir(dir / "plain"));
}

} // namespace
