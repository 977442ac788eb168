/*
 * Packs sprites onto page images and writes the JSON index that finds them again. Each sheet is
 * paginated on its own: its sprites become cells, the cells are packed into pages, and each page
 * is drawn, saved and entered in the index. A cell's id is the sprite's index within its sheet, so
 * cells are meaningful only together with that sheet. Page numbers run on across the sheets of a
 * group.
 */
#include "atlas.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace ladle::baker {
namespace {

using Json = nlohmann::ordered_json;
/// Each sprite's room on a page, margins included. `id` is the sprite's index.
using Cells = std::vector<stbrp_rect>;

// Step between the widths that tightened tries. A smaller one may waste less of a page but costs
// more packing runs.
constexpr int pageWidthStep = 64;

Sprite whiteSprite() {
    // The place given here appears in the error message if a sheet has a sprite with the id
    // "white" too.
    const Bitmap picture(4, 4, {255, 255, 255, 255});
    return {{.id = "white", .place = "the baker", .width = 4, .height = 4, .scale = 1},
            picture.whole(),
            picture};
}

// All sheets share one index object keyed by id, so a repeated id would overwrite the earlier
// entry. The map keeps the place where each id came first, for the message.
void refuseRepeatedIds(const std::vector<std::vector<Sprite>>& sheets) {
    std::map<std::string, std::string> places;
    for (const std::vector<Sprite>& sheet : sheets) {
        for (const auto& [frame, kept, picture] : sheet) {
            if (const auto [first, isNew] = places.emplace(frame.id, frame.place); !isNew) {
                throw std::runtime_error(fmt::format("{}: the id \"{}\" is already taken by {}",
                                                     frame.place, frame.id, first->second));
            }
        }
    }
}

/// Places as many cells as fit on a page of that width; true if all did.
bool pack(Cells& cells, int width) {
    // One node per texel of width lets the packer work with exact widths instead of rounding them
    // up.
    std::vector<stbrp_node> skyline(width);
    stbrp_context context;
    stbrp_init_target(&context, width, maxPageSide, skyline.data(), width);
    // Sets x, y and was_packed in each cell and leaves the cells in their order, on which paginate
    // relies.
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));
}

Area extent(const Cells& cells) {
    Area area;
    for (const stbrp_rect& cell : cells) {
        area.width = std::max(area.width, cell.x + cell.w);
        area.height = std::max(area.height, cell.y + cell.h);
    }
    return area;
}

/// The same page, rearranged at whichever width wastes least.
Cells tightened(Cells page) {
    const auto texels = [](Area area) { return area.width * area.height; };
    // Each trial is a copy, so a width at which some cell finds no room changes nothing. Only a
    // strictly smaller area replaces the page; on a tie the earlier arrangement stays.
    for (int width = pageWidthStep; width <= maxPageSide; width += pageWidthStep) {
        Cells trial = page;
        if (pack(trial, width) && texels(extent(trial)) < texels(extent(page)))
            page = trial;
    }
    return page;
}

// An empty sheet gives no pages. Otherwise every cell, margins included, must fit on an empty page
// of maxPageSide, so that each round places at least one and the loop ends.
std::vector<Cells> paginate(const std::vector<Sprite>& sprites) {
    Cells waiting;
    for (int i = 0; i < std::ssize(sprites); ++i) {
        waiting.push_back({.id = i,
                           .w = sprites[i].kept.width + 2 * spriteMargin,
                           .h = sprites[i].kept.height + 2 * spriteMargin});
    }
    std::vector<Cells> pages;
    while (!waiting.empty()) {
        pack(waiting, maxPageSide);
        // Packed cells move to the front, and `left` is the rest. Being stable, this keeps the ids
        // ascending, so a page's first cell has its lowest id, which the search for sprite 0 below
        // needs.
        const auto left = std::ranges::stable_partition(waiting, &stbrp_rect::was_packed);
        pages.push_back(tightened({waiting.begin(), left.begin()}));
        waiting.erase(waiting.begin(), left.begin());
    }
    // The white square is sprite 0, and may have found no room beside the largest sprites.
    std::ranges::stable_partition(pages, [](const Cells& page) { return page.front().id == 0; });
    return pages;
}

// Dividing by the scale turns texels into canvas pixels: 50 texels kept at scale 2 are 25 pixels
// wide.
Json describe(const Sprite& sprite, int page, int x, int y) {
    const auto& [frame, kept, picture] = sprite;
    Json entry{{"page", page},
               {"rect", {x, y, kept.width, kept.height}},
               {"size", {frame.width, frame.height}},
               {"trim",
                {kept.x / frame.scale, kept.y / frame.scale, kept.width / frame.scale,
                 kept.height / frame.scale}}};
    if (frame.slice)
        entry["slice"] = *frame.slice;
    return entry;
}

std::string pageName(const std::string& group, int page) {
    return fmt::format("{}-{}.png", group, page);
}

/// Draws a page, and enters its sprites in the index.
Bitmap drawPage(const std::vector<Sprite>& sheet, const Cells& cells, int page, Json& entries) {
    Bitmap picture(extent(cells).width, extent(cells).height);
    for (const stbrp_rect& cell : cells) {
        const Sprite& sprite = sheet[cell.id];
        // The cell includes the margin, so the sprite starts one margin further in. The index gets
        // this inner position, and paste fills the margin around it.
        const int x = cell.x + spriteMargin, y = cell.y + spriteMargin;
        picture.paste(sprite.picture, x, y, spriteMargin);
        entries[sprite.frame.id] = describe(sprite, page, x, y);
    }
    return picture;
}

void writeIndex(const std::filesystem::path& file, const Json& index) {
    std::ofstream stream(file);
    // std::endl flushes, so a failed write shows in the stream's state before it is tested.
    if (!(stream << index << std::endl))
        throw std::runtime_error(file.string() + ": cannot be written");
}

} // namespace

// Needs at least one sheet, since the white square goes to the front of the first.
void writeAtlas(const std::filesystem::path& folder, const std::string& group,
                std::vector<std::vector<Sprite>> sheets) {
    sheets.front().insert(sheets.front().begin(), whiteSprite());
    // Checked before anything is written, so a repeated id leaves an earlier atlas as it was.
    refuseRepeatedIds(sheets);
    std::filesystem::create_directories(folder);

    Json index{{"pages", Json::array()}, {"sprites", Json::object()}};
    int page = 0;
    for (const std::vector<Sprite>& sheet : sheets) {
        for (const Cells& cells : paginate(sheet)) {
            drawPage(sheet, cells, page, index["sprites"]).savePng(folder / pageName(group, page));
            // The number moves on only here, after the page has been drawn and saved under it.
            index["pages"].push_back(pageName(group, page++));
        }
    }
    // An earlier bake may have needed more pages.
    while (std::filesystem::remove(folder / pageName(group, page)))
        ++page;
    // Written last, when all the pages it names have been saved.
    writeIndex(folder / (group + ".json"), index);
}

} // namespace ladle::baker
