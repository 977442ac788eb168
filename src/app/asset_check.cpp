/*
 * Walks `manifest.json` and looks at the files it names: JSON is parsed whole, while pictures,
 * sounds and fonts are judged by bytes from their two ends, so a large file need not be read
 * through. A JSON file under `atlases/` also leads to its page pictures. The first file that fails
 * ends the walk with an exception.
 */
#include "app/asset_check.hpp"

#include "engine/json.hpp"

#include <fmt/core.h>

namespace ladle {
namespace {

using namespace std::string_view_literals;

/// The two ends of a file, which tell what it is and whether it was cut short.
struct Ends {
    std::size_t fileSize;
    std::string head;
    std::string tail;
};

/// Holds the directory of a font.
constexpr std::size_t headSize = 4096;
// Type and checksum of the empty chunk that closes a PNG. The tail read for a picture is exactly
// these 8 bytes, so `isPng` may compare with `==`.
constexpr std::string_view pngEnd = "IEND\xae\x42\x60\x82";
// A header of 27 bytes, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65,025 =
// 65,307. A tail this long reaches back to the start of the last page.
constexpr std::size_t longestOggPage = 65'307;

bool isPng(const Ends& file) {
    return file.head.starts_with("\x89PNG") && file.tail == pngEnd;
}

bool isOgg(const Ends& file) {
    constexpr auto lastPageOfStream = "OggS\0\4"sv;
    constexpr auto continuedLastPage = "OggS\0\5"sv;
    return file.head.starts_with("OggS") &&
           (file.tail.rfind(lastPageOfStream) != std::string::npos ||
            file.tail.rfind(continuedLastPage) != std::string::npos);
}

std::size_t bigEndian(std::string_view bytes) {
    std::size_t number = 0;
    // The bytes 1 and 2 give 1 * 256 + 2 = 258. The unsigned cast keeps bytes from 128 up from
    // turning negative.
    for (const char byte : bytes)
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

/// A font begins with a directory that gives each of its tables' offset and length.
bool isFont(const Ends& file) {
    const std::string_view bytes = file.head;
    constexpr std::size_t headerSize = 12, entrySize = 16;
    if (bytes.size() < headerSize ||
        !(bytes.starts_with("\0\1\0\0"sv) || bytes.starts_with("OTTO")))
        return false;
    // Ten tables end at 12 + 16 * 10 = 172. A directory that runs past the head is refused, as its
    // entries could not be checked.
    const std::size_t directoryEnd = headerSize + entrySize * bigEndian(bytes.substr(4, 2));
    if (directoryEnd > bytes.size())
        return false;
    for (std::size_t entry = headerSize; entry < directoryEnd; entry += entrySize)
        if (bigEndian(bytes.substr(entry + 8, 4)) + bigEndian(bytes.substr(entry + 12, 4)) >
            file.fileSize)
            return false;
    return true;
}

struct Format {
    std::string_view extension;
    std::string_view description;
    bool (*matches)(const Ends& file);
    std::size_t tailSize = 0;
};

constexpr Format formats[] = {
    {".png", "a whole PNG picture", isPng, pngEnd.size()},
    {".ogg", "a whole Ogg sound", isOgg, longestOggPage},
    {".ttf", "a whole TrueType or OpenType font", isFont},
};

Ends readEnds(const Assets& shipped, const std::string& name, std::size_t tailSize) {
    const std::size_t size = shipped.sizeOf(name);
    // `min` keeps the offset at 0 for a file shorter than the tail, where the subtraction would
    // wrap.
    return {size, shipped.read(name, 0, headSize),
            shipped.read(name, size - std::min(size, tailSize))};
}

void checkBinary(const Assets& shipped, const std::string& name) {
    for (const Format& format : formats)
        if (name.ends_with(format.extension) &&
            !format.matches(readEnds(shipped, name, format.tailSize)))
            throw AssetError(
                fmt::format("{}: expected {}", shipped.path(name), format.description));
}

void checkJson(const Assets& shipped, const std::string& name) {
    const Json document = Json::load(shipped, name);
    const std::string atlasFolder = "atlases/";
    // Page names are relative to the folder: `a.png` is checked as `atlases/a.png`.
    if (name.starts_with(atlasFolder))
        for (const Json& page : document["pages"].items())
            checkBinary(shipped, atlasFolder + page.asString());
}

} // namespace

void checkAssets(const Assets& shipped) {
    for (const Json& entry : Json::load(shipped, "manifest.json").items()) {
        const std::string name = entry.asString();
        if (name.ends_with(".json"))
            checkJson(shipped, name);
        else
            checkBinary(shipped, name);
    }
}

} // namespace ladle
