// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets that meet real files share: a private folder for the run, emptied
// before each input, and a file read back whole.
#include "tests/whole_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace zt::fuzz {

class Scratch {
  public:
    Scratch() {
        std::string name = (std::filesystem::temp_directory_path() / "zt-fuzz-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        root_ = name;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // The folder, emptied.
    const std::filesystem::path& fresh() {
        std::error_code ignored;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            std::filesystem::remove_all(entry.path(), ignored);
        return root_;
    }

  private:
    std::filesystem::path root_;
};

// One for the whole run, removed when the run ends.
inline Scratch& scratch() {
    static Scratch folder;
    return folder;
}

// The files the fuzzer checks are read whole, as the tests read them.
using test::readWholeFile;

} // namespace zt::fuzz
