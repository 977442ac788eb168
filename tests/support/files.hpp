#pragma once

#include "playtest/temporary_folder.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace ladle {

/// Writes a whole file, making its folders, and gives its path back.
std::filesystem::path writeFile(const std::filesystem::path& file, std::string_view content);

/// The bytes of a file; none if it is missing.
std::string fileContent(const std::filesystem::path& file);

/// The build folder, which holds the programs and their `assets`.
std::filesystem::path buildFolder();

struct ProgramResult {
    /// The exit status, or 128 plus the signal that ended it.
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a shell command line to its end, with the programs of this build first on its PATH.
ProgramResult runProgram(const std::string& commandLine, std::string_view input = {});

} // namespace ladle
