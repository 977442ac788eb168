/*
 * Finds assets by name in a stack of folders, where the one mounted last wins over those below it
 * and the base folder comes last. The size and the content are looked up through the same `path`.
 */
#include "engine/assets.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace ladle {
namespace {

std::string join(const std::string& folder, std::string_view name) {
    return folder + '/' + std::string(name);
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

// Mounting a folder again moves it to the top instead of listing it twice.
void Assets::mount(std::string extraFolder) {
    unmount(extraFolder);
    folders_.push_back(std::move(extraFolder));
}

void Assets::unmount(std::string_view extraFolder) {
    // The search starts at the second folder, so the base folder cannot be removed.
    folders_.erase(std::remove(folders_.begin() + 1, folders_.end(), extraFolder), folders_.end());
}

bool Assets::exists(std::string_view name) const {
    return isFile(path(name));
}

std::string Assets::path(std::string_view name) const {
    for (std::size_t layer = folders_.size() - 1; layer > 0; --layer)
        if (std::string file = join(folders_[layer], name); isFile(file))
            return file;
    // The base path is returned untested, so the file may not exist.
    return join(folder(), name);
}

std::size_t Assets::sizeOf(std::string_view name) const {
    const std::string file = path(name);
    std::error_code failure;
    const std::size_t size = std::filesystem::file_size(file, failure);
    if (failure)
        throw AssetError(file + ": the file is missing");
    return size;
}

std::string Assets::read(std::string_view name, std::size_t from, std::size_t most) const {
    const std::size_t size = sizeOf(name);
    // With a size of 10, `from` 8 and `most` 5 give 2 bytes; a `from` past the end gives none.
    std::string bytes(std::min(most, size - std::min(from, size)), '\0');
    std::ifstream stream(path(name), std::ios::binary);
    if (!stream.seekg(std::streamoff(from)).read(bytes.data(), std::ssize(bytes)))
        throw AssetError(path(name) + ": the file cannot be read");
    return bytes;
}

} // namespace ladle
