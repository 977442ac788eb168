/*
 * Unpacks archives into numbered work folders that are mounted over the assets, and stores
 * archives on disk by content hash or by plain file name. Storing goes through a draft that is
 * renamed into place; loading from either store reads the whole file back and then takes the same
 * path as bytes that come straight from the caller. The work folder is wiped when the owner starts
 * and when it ends, so nothing meant to last may be put there.
 */
#include "engine/bundles.hpp"

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace ladle {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view sceneFolder = "scenes/";
constexpr std::string_view atlasFolder = "atlases/";

// Unpacked files can be made again from their archive, so they go without the slow fsync that
// stored archives get.
enum class Durability : std::uint8_t { Scratch, SurvivesPowerCut };

void write(const fs::path& file, std::string_view bytes, Durability durability) {
    fs::create_directories(file.parent_path());
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
    // The flush has to come before the fsync, which forces out only what has already left the
    // stdio buffer.
    if (!stream || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size() ||
        std::fflush(stream.get()) != 0 ||
        (durability == Durability::SurvivesPowerCut && fsync(fileno(stream.get())) != 0))
        throw std::system_error(errno, std::generic_category(), file);
}

/// Empty when it is missing or cannot be read.
std::string readIfThere(const fs::path& file) try {
    // A temporary Assets over the file's own folder keeps the running engine's mounts out of the
    // search.
    return Assets(file.parent_path()).read(file.filename().string());
} catch (const AssetError&) {
    return {};
}

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

bool isJsonIn(std::string_view folder, std::string_view name) {
    return name.starts_with(folder) && name.ends_with(".json");
}

/// Gives whether `action` ran to its end.
template <class Action>
bool attempt(std::string_view what, Action action) try {
    action();
    return true;
} catch (const std::runtime_error& error) {
    // AssetError, std::system_error and the exceptions of std::filesystem all derive from
    // std::runtime_error, so they end here as a warning.
    log::warning("A bundle cannot be {}: {}", what, error.what());
    return false;
}

} // namespace

Bundle::Bundle(const ArchiveFiles& files, fs::path folder) : folder_(std::move(folder)) {
    for (const auto& [name, bytes] : files) {
        write(folder_ / name, bytes, Durability::Scratch);
        if (isJsonIn(sceneFolder, name))
            scenePaths_.push_back(name);
    }
    // Mounting waits until all files are written, so a failed write leaves the mounts as they
    // were.
    assets().mount(folder_);
    for (const auto& [name, bytes] : files)
        if (isJsonIn(atlasFolder, name))
            atlases().forget(fs::path(name).stem().string());
}

Bundle::~Bundle() {
    // Unmounted first, so that no lookup is led into a folder that is being deleted.
    assets().unmount(folder_.string());
    removeQuietly(folder_);
}

std::string Bundle::scenePath(std::string_view name) {
    return fmt::format("{}{}.json", sceneFolder, name);
}

Bundles::Bundles(const fs::path& dataFolder)
    : cacheFolder_(dataFolder / "bundles"), contentFolder_(dataFolder / "DLC"),
      workFolder_(dataFolder / "bundles-in-use") {
    // Clears what is left of a run that ended without reaching the destructor.
    removeQuietly(workFolder_);
    instance = this;
}

Bundles::~Bundles() {
    // Each bundle unmounts its own folder as it goes, which must happen before the work folder is
    // removed.
    loaded_.clear();
    removeQuietly(workFolder_);
    instance = nullptr;
}

Handle<Bundle> Bundles::load(std::string_view bytes) {
    // The count rises even when a load fails, so each load in a run gets a folder name of its own.
    const fs::path folder = workFolder_ / std::to_string(++loads_);
    if (attempt("loaded",
                [&] { loaded_.push_back(std::make_unique<Bundle>(unpackArchive(bytes), folder)); }))
        return *loaded_.back();
    // A constructor that throws does not reach its destructor, so a half-unpacked folder has to be
    // removed here.
    removeQuietly(folder);
    return nullptr;
}

void Bundles::unload(Handle<Bundle> bundle) {
    std::erase_if(loaded_,
                  [meant = bundle.get()](const auto& held) { return held.get() == meant; });
}

bool Bundles::cache(std::string_view bytes) {
    return attempt("cached", [&] { writeWhole(cachedFile(BundleHash::of(bytes)), bytes); });
}

Handle<Bundle> Bundles::loadCached(const BundleHash& hash) {
    const std::string bytes = readIfThere(cachedFile(hash));
    // The hash is worked out again from the bytes just read, so a damaged file is refused before
    // it is unpacked.
    return !bytes.empty() && BundleHash::of(bytes) == hash ? load(bytes) : nullptr;
}

void Bundles::dropCached(const BundleHash& hash) {
    removeQuietly(cachedFile(hash));
}

bool Bundles::save(std::string_view fileName, std::string_view bytes) {
    return attempt("saved", [&] {
        if (!isPlainFileName(fileName))
            throw std::runtime_error(fmt::format("\"{}\" is not a plain file name", fileName));
        // Unpacked only to see that it can be: a throw here comes before the write, and a file
        // already saved under that name stays.
        static_cast<void>(unpackArchive(bytes));
        writeWhole(contentFolder_ / fileName, bytes);
    });
}

bool Bundles::isSaved(std::string_view fileName) const {
    const std::string bytes = readSaved(fileName);
    return !bytes.empty() && attempt("loaded", [&] { static_cast<void>(unpackArchive(bytes)); });
}

Handle<Bundle> Bundles::loadSaved(std::string_view fileName) {
    const std::string bytes = readSaved(fileName);
    return bytes.empty() ? nullptr : load(bytes);
}

fs::path Bundles::cachedFile(const BundleHash& hash) const {
    return cacheFolder_ / (hash.text() + ".zip");
}

std::string Bundles::readSaved(std::string_view fileName) const {
    return isPlainFileName(fileName) ? readIfThere(contentFolder_ / fileName) : "";
}

void Bundles::writeWhole(const fs::path& file, std::string_view bytes) const {
    // A rename replaces its target in one step, but only within one file system; draft and targets
    // all lie under the data folder. All writes share this one draft, so they must not overlap.
    const fs::path draft = workFolder_ / "draft";
    write(draft, bytes, Durability::SurvivesPowerCut);
    fs::create_directories(file.parent_path());
    fs::rename(draft, file);
}

std::string fileNameOf(std::string_view address) {
    const std::string_view path = address.substr(0, address.find('?'));
    // The query is cut first because it may hold slashes: "a/b.zip?v=1/2" gives "b.zip". Without a
    // slash, npos + 1 wraps to 0 and the whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string fileStemOf(std::string_view address) {
    return fs::path(fileNameOf(address)).stem();
}

} // namespace ladle
