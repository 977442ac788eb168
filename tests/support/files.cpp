/*
 * Small file helpers for the tests, and a way to run a command line in a temporary folder that
 * catches its output and exit status.
 */
#include "support/files.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ladle {

std::filesystem::path writeFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the content is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string fileContent(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::filesystem::path buildFolder() {
    // Taken from the running program itself, so the working directory does not matter; it needs
    // Linux's `/proc`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

ProgramResult runProgram(const std::string& commandLine, std::string_view input) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "in", input);
    // The parentheses make the redirections cover the whole command line, not just its last
    // command.
    const std::string script =
        fmt::format("cd '{}' && PATH='{}':$PATH && ({}) <in >out 2>err", folder.path().string(),
                    buildFolder().string(), commandLine);
    const int status = std::system(script.c_str());
    // A signal 9 gives 128 + 9 = 137. The output is read before `folder` is destroyed.
    return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            .output = fileContent(folder.path() / "out"),
            .errors = fileContent(folder.path() / "err")};
}

} // namespace ladle
