// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"
#include "storage/file_io.h"
#include "support.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

namespace zt {
namespace {

const std::string kTablePath = std::string(ZT_DATA_DIR) + "/strings.txt";

// The shipped table with one line replaced (or removed when `text` is null).
std::map<int, std::string> shippedWith(int id, const char* text) {
    auto table = parseStringTable(*test::readWholeFile(kTablePath), "strings.txt");
    if (text)
        table[id] = text;
    else
        table.erase(id);
    return table;
}

TEST(Catalogue, DamagedTablesNameTheFileAndId) {
    const std::string longPrice = "cheap" + std::string(900, 'x');
    // The id, its new text (null: the entry is missing) and the complaint.
    const std::tuple<int, const char*, const char*> cases[] = {
        {301, longPrice.c_str(), "id 301 \"cheapxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not"},
        {205, nullptr, "id 205 is missing"},
        {101, "", "id 101 is empty"},
        {301, "cheap", "id 301 \"cheap\" is not a number"},
        {400, "100000", "id 400 is below its low price"},
        {109, "Lan \"Wundo\"", "id 109 holds a double quote or a line break"}, // unsaveable
    };
    for (const auto& [id, text, complaint] : cases) {
        try {
            catalogueFromTable(shippedWith(id, text), "strings.txt");
            ADD_FAILURE() << "id " << id << " was accepted";
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find("strings.txt: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(complaint), std::string::npos) << e.what();
        }
    }
}

// Whatever sits where the table should be, the game answers at once, naming the file and
// what is wrong: a pipe with no writer, a device, a huge file, a line of megabytes.
TEST(Catalogue, OnlyARegularTableOfASaneSizeIsRead) {
    const test::TempDir dir;
    const std::string table = *test::readWholeFile(kTablePath);
    const std::string path = dir / "strings.txt";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { ::mkfifo(path.c_str(), 0600); }, path + " is not a regular file"},
        {[&] { std::filesystem::create_symlink("/dev/zero", path); },
         path + " is not a regular file"},
        {[&] { std::filesystem::create_directory(path); }, path + " is not a regular file"},
        {[] {}, path + " is missing"},
        {[&] { writeFileAtomically(path, table + std::string(300 * 1024, '#')); },
         path + " is larger than 256 KiB"},
        {[&] { writeFileAtomically(path, "# a comment\n201 " + std::string(5000, 'x') + "\n"); },
         path + ": line 2 is longer than 1000 characters"},
    };
    for (const auto& [plant, complaint] : cases) {
        std::filesystem::remove(path);
        plant();
        const auto start = std::chrono::steady_clock::now();
        try {
            loadCatalogue(path);
            ADD_FAILURE() << complaint << ": accepted";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.what(), complaint);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << complaint;
    }
}

} // namespace
} // namespace zt
