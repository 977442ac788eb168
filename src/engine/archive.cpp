/*
 * Packs named files into a ZIP held in memory and unpacks one again, with libzip doing the format.
 * Both directions wrap the bytes in a source and open an archive on it, and failed checks become
 * `ArchiveError`. Unpacking tests each entry's name and declared size before it reads the content.
 */
#include "engine/archive.hpp"

#include "engine/owned.hpp"

#include <zip.h>

#include <memory>

namespace ladle {
namespace {

// 256 MiB, for all files of an archive together.
constexpr zip_uint64_t mostUnpackedBytes = 256 << 20;
constexpr zip_int64_t mostFiles = 4096;
/// The first of January 1980, as a ZIP file writes it.
constexpr zip_uint16_t fixedDate = 1 << 5 | 1;

using Source = Owned<zip_source_t, zip_source_free>;
using Archive = Owned<zip_t, zip_discard>;

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw ArchiveError(complaint);
}

/// It only refers to `bytes`.
Source sourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    require(source != nullptr, "out of memory");
    return source;
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    require(archive != nullptr, "it is not a whole ZIP file");
    // The archive has taken over the caller's reference.
    zip_source_keep(source.get());
    return archive;
}

// The archive reads `bytes` only when it is closed, so they must live until then. The extra
// reference is taken after the add has succeeded, because a failed add leaves the source with the
// caller.
void add(zip_t* archive, const std::string& name, std::string_view bytes) {
    const Source content = sourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0, name + " cannot be packed");
    zip_source_keep(content.get());
    zip_file_set_dostime(archive, zip_uint64_t(index), 0, fixedDate, 0);
    // PNG and Ogg data is already compressed, so it is stored as it is.
    if (name.ends_with(".png") || name.ends_with(".ogg"))
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
}

std::string contentOf(zip_source_t* source) {
    zip_stat_t facts;
    require(zip_source_stat(source, &facts) == 0 && zip_source_open(source) == 0, "it is lost");
    std::string bytes(facts.size, '\0');
    const zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    require(got == std::ssize(bytes), "it is lost");
    return bytes;
}

// Tests each part between slashes: "tables/piazza.json" passes as "tables" and "piazza.json",
// while "../a", "/a" and "a//b" fail on a part that is ".." or empty.
bool staysInside(std::string_view path) {
    const std::size_t slash = path.find('/');
    return isPlainFileName(path.substr(0, slash)) &&
           (slash == path.npos || staysInside(path.substr(slash + 1)));
}

std::string read(zip_t* archive, const zip_stat_t& entry) {
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, entry.index, 0));
    // The checksum is only compared by a read that goes past the end.
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    require(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                zip_fread(file.get(), &beyond, 1) == 0,
            std::string(entry.name) + " is damaged");
    return bytes;
}

} // namespace

std::string packArchive(const ArchiveFiles& files) {
    const Source packed = sourceOf({});
    Archive archive = open(packed, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : files)
        add(archive.get(), name, bytes);
    require(zip_close(archive.get()) == 0, "it cannot be written");
    // A successful close has already freed the archive, so the owner must let go of it. After a
    // failed close it still discards it.
    static_cast<void>(archive.release());
    return contentOf(packed.get());
}

ArchiveFiles unpackArchive(std::string_view bytes) {
    constexpr std::size_t longestName = 1024;
    // The temporary source may go at once, since the archive holds its own reference; `bytes` must
    // stay.
    const Archive archive = open(sourceOf(bytes), ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    require(count > 0 && count <= mostFiles, "it holds no files, or too many");
    ArchiveFiles files;
    zip_uint64_t room = mostUnpackedBytes;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t entry;
        require(zip_stat_index(archive.get(), index, 0, &entry) == 0, "its index is damaged");
        const std::string name = entry.name;
        // Folder entries are skipped before the name test, which would reject the empty part after
        // their last slash. They still count towards `mostFiles`.
        if (name.ends_with('/'))
            continue;
        require(name.size() <= longestName && staysInside(name), "it names a file outside itself");
        // Comparing with what is left, before the buffer is allocated, keeps the sum from
        // overflowing.
        require(entry.size <= room, "it unpacks to more than is allowed");
        room -= entry.size;
        files[name] = read(archive.get(), entry);
    }
    return files;
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero character in the set; a plain literal would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\\0"sv) == name.npos;
}

} // namespace ladle
