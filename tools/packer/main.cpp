// packer OUTPUT FOLDER...: packs each folder as OUTPUT/<its name>.zip, and lists their hashes in
// OUTPUT/manifest.json.

#include "engine/archive.hpp"
#include "engine/assets.hpp"
#include "engine/bundle_hash.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <span>

namespace {

using namespace ladle;
namespace fs = std::filesystem;

// Keys are paths relative to the folder, so an archive does not depend on where the folder lies.
// Directories are walked but not stored, thus an empty one leaves no trace.
ArchiveFiles filesIn(const fs::path& folder) {
    const Assets source(folder);
    ArchiveFiles files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (const std::string name = entry.path().lexically_relative(folder);
            entry.is_regular_file())
            files[name] = source.read(name);
    return files;
}

void write(const fs::path& file, const std::string& bytes) {
    // Binary mode keeps newline bytes in an archive from being translated on some platforms, which
    // would make the file differ from its hash.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void pack(const fs::path& output, std::span<char*> folders) {
    fs::create_directories(output);
    BundleManifest manifest;
    for (const char* given : folders) {
        // Resolves "." and a trailing slash, for which `filename` would give no usable name, and
        // throws if the folder does not exist.
        const fs::path folder = fs::canonical(given);
        const std::string name = folder.filename();
        const std::string bytes = packArchive(filesIn(folder));
        write(output / (name + ".zip"), bytes);
        manifest.emplace(name, BundleHash::of(bytes));
    }
    // Written last, so a folder that fails to pack ends the run before the manifest is replaced.
    write(output / "manifest.json", formatBundleManifest(manifest));
}

} // namespace

int main(int count, char** arguments) try {
    // The program's own name counts too, so 3 means an output and one folder.
    if (count < 3)
        throw std::runtime_error("usage: packer OUTPUT FOLDER...");
    pack(arguments[1], {arguments + 2, arguments + count});
} catch (const std::exception& error) {
    fmt::print(stderr, "packer: {}\n", error.what());
    return 1;
}
