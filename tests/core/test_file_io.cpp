// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_io.h"
#include "storage/high_scores.h"
#include "storage/saved_game.h"
#include "support.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zt {
namespace {

namespace fs = std::filesystem;

// A write the player may not make, or that the disk cannot hold, fails and keeps the old
// file whole with nothing beside it. The writes run as an ordinary user, for root may write
// anywhere.
TEST(AtomicWrite, AFailedWriteKeepsTheOldFileWhole) {
    const test::TempDir dir;
    const std::string path = dir / "game.zht";
    ASSERT_TRUE(writeFileAtomically(path, "old"));

    const auto write = [&path](bool fullDisk) {
        return test::asOrdinaryUser([&] {
            // A file size limit makes every write past 8 bytes fail, as a full disk does; with
            // the program's start-up the write fails instead of the signal killing the game.
            if (fullDisk) {
                ignoreFileSizeLimitSignal();
                const rlimit small{8, 8};
                ::setrlimit(RLIMIT_FSIZE, &small);
            }
            return writeFileAtomically(path, "a much longer content") ? "written" : "failed";
        });
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::others_read;
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(path, fs::perms::all);
    EXPECT_EQ(write(true), "failed") << "a full disk";
    fs::permissions(path, readOnly);
    EXPECT_EQ(write(false), "failed") << "a locked file in a folder anyone may write";
    fs::permissions(path, fs::perms::all);
    fs::permissions(dir.path(), readOnly | fs::perms::owner_exec | fs::perms::others_exec);
    EXPECT_EQ(write(false), "failed") << "a read-only folder";
    EXPECT_EQ(test::readWholeFile(path), "old");
    EXPECT_EQ(dir.entries(), 1);
}

TEST(AtomicWrite, AKilledSaveLeavesTheEarlierFileWholeAndTheNextSaveClearsUp) {
    const test::TempDir dir;
    const std::string path = dir / "game.zht";
    const std::string earlier(40000, 'e'), shorter(30000, 's'), longer(60000, 'l');
    ASSERT_TRUE(writeFileAtomically(path, earlier));
    // Files that only look like leftovers: a living writer's, another file's, a stranger.
    for (const char* name :
         {".game.zht.tmp-1-abcdef", ".other.zht.tmp-999999999-abcdef", ".game.zht.tmp-x-abcdef"})
        ASSERT_TRUE(writeFileAtomically(dir / name, "keep"));

    std::mt19937 seeded(7);
    std::uniform_int_distribution<int> microseconds(0, 2000);
    for (int kill = 0; kill < 500; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::alarm(10);
            for (bool flip = false;; flip = !flip)
                writeFileAtomically(path, flip ? shorter : longer);
        }
        ::usleep(static_cast<useconds_t>(microseconds(seeded)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        const auto content = test::readWholeFile(path);
        ASSERT_TRUE(content == earlier || content == shorter || content == longer)
            << "a torn file after kill " << kill << ": " << (content ? content->size() : 0)
            << " bytes";
    }
    ASSERT_TRUE(writeFileAtomically(path, earlier));
    EXPECT_EQ(dir.entries(), 4) << "temporary files were left behind";
}

// In a sticky folder anyone may write (as /tmp), another user plants links to the player's
// notes: a save or a high score written there must leave them as they were. A link of the
// player's own, or of the folder's owner, is followed, as the system itself would. The
// player is an ordinary user; planting another user's link takes root, as CI runs.
TEST(AtomicWrite, WritesFollowOnlyLinksTheSystemWouldFollow) {
    if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
    constexpr uid_t kPlayer = 65534, kStranger = 4242, kFolderOwner = 0;
    const test::TempDir dir;
    const fs::path shared = dir.path() / "shared", home = dir.path() / "home";
    fs::create_directory(shared);
    fs::create_directory(home);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(home.c_str(), kPlayer, kPlayer), 0);
    const std::string notes = (home / "notes.txt").string();

    using Write = std::function<bool(const std::string&)>;
    const Write save = [](const std::string& path) {
        return saveGameFile(test::startedGame(), path);
    };
    const Write highScore = [](const std::string& path) {
        return enterHighScoreInFile(path, "", 3, "Ace", 5).outcome ==
               HighScoreEntry::Outcome::written;
    };
    // The name planted, whose link it is, the write, and whether the notes are replaced.
    const std::tuple<const char*, uid_t, Write, bool> rows[] = {
        {"save.zht", kStranger, save, false},
        {"Winners.txt", kStranger, highScore, false},
        {"save.zht", kPlayer, save, true},
        {"Winners.txt", kFolderOwner, highScore, true},
    };
    for (const auto& [name, owner, write, followed] : rows) {
        fs::remove_all(home);
        fs::create_directory(home);
        ASSERT_EQ(::chown(home.c_str(), kPlayer, kPlayer), 0);
        ASSERT_TRUE(writeFileAtomically(notes, "the player's notes"));
        ASSERT_EQ(::chown(notes.c_str(), kPlayer, kPlayer), 0);
        const fs::path link = shared / name;
        fs::remove(link);
        fs::create_symlink(notes, link);
        ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0);

        const std::string answer =
            test::asOrdinaryUser([&] { return write(link.string()) ? "written" : "refused"; });
        EXPECT_EQ(answer, followed ? "written" : "refused") << name << " of " << owner;
        EXPECT_EQ(test::readWholeFile(notes) == "the player's notes", !followed)
            << name << " of " << owner;
        EXPECT_TRUE(fs::is_symlink(link)) << name << " of " << owner;
        // A refused high score makes no copy of the notes either.
        EXPECT_EQ(fs::exists(notes + ".damaged"), followed && name == std::string("Winners.txt"));
    }
}

} // namespace
} // namespace zt
