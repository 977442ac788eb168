/*
 * Makes a uniquely named folder with mkdtemp, which writes the final name over the template in
 * place, and ignores errors when removing it, so the destructor does not throw.
 */
#include "playtest/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ladle {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "ladle-lane-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace ladle
