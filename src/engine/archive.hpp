#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ladle {

/// An archive is damaged, too large, or names a file outside itself.
struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of each file, by a name such as "tables/piazza.json".
using ArchiveFiles = std::map<std::string, std::string>;

/// A ZIP file. The same files always give the same bytes.
[[nodiscard]] std::string packArchive(const ArchiveFiles& files);

/// Every name that it gives stays inside the folder that it is joined to. Throws `ArchiveError`.
[[nodiscard]] ArchiveFiles unpackArchive(std::string_view bytes);

/// Whether `name` can only mean an entry of the folder that it is joined to.
[[nodiscard]] bool isPlainFileName(std::string_view name);

} // namespace ladle
