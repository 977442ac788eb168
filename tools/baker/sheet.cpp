/*
 * Turns an SVG sheet, whose sprites lie side by side, into one SVG where they are stacked at the
 * origin, each in a group of its own, and lists their frames. GLib's markup parser reports
 * elements and text through the C callbacks, which pass them to a SheetBuilder. The builder writes
 * everything out again as it arrives and adds a group around each sprite. A mistake in an
 * attribute travels back through the parser's error and leaves readSheet as an exception with file
 * and line.
 */
#include "sheet.hpp"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace ladle::baker {
namespace {

using Attributes = std::map<std::string, std::string>;

// The parser hands over text and attribute values with their entities resolved, so they must be
// escaped again on the way out.
std::string escaped(std::string_view text) {
    g_autofree char* result = g_markup_escape_text(text.data(), std::ssize(text));
    return result;
}

// A missing attribute gives an empty list, but one that is present must be numbers to its very
// end: "4 8" gives two, while "12px" and an empty value throw.
std::vector<double> numbers(const Attributes& attributes, const std::string& name) {
    const auto found = attributes.find(name);
    if (found == attributes.end())
        return {};
    std::istringstream words(found->second);
    std::vector<double> result{std::istream_iterator<double>(words), {}};
    if (result.empty() || !words.eof())
        throw std::runtime_error(
            fmt::format("{}=\"{}\" is not a plain number", name, found->second));
    return result;
}

// Of several numbers only the first counts.
double number(const Attributes& attributes, const std::string& name, double fallback) {
    const auto values = numbers(attributes, name);
    return values.empty() ? fallback : values.front();
}

std::optional<std::array<double, 4>> readSlice(const Attributes& attributes, const Frame& frame) {
    auto borders = numbers(attributes, "data-slice");
    if (borders.empty())
        return std::nullopt;
    // A single border holds for all four sides.
    if (borders.size() == 1)
        borders.resize(4, borders.front());
    if (borders.size() != 4 || std::ranges::min(borders) < 0)
        throw std::runtime_error("data-slice takes one border, or \"left top right bottom\"");
    // Opposite borders may meet but not cross: a frame 40 wide takes 20 and 20, but not 20 and 21.
    if (borders[0] + borders[2] > frame.width || borders[1] + borders[3] > frame.height)
        throw std::runtime_error(fmt::format("the borders of \"{}\" overlap", frame.id));
    return std::array{borders[0], borders[1], borders[2], borders[3]};
}

// The attributes must contain an id, which open checks before it adds a sprite. A missing width or
// height reads as 0 and so fails the same test as a bad one.
Frame readFrame(const Attributes& attributes, std::string place) {
    Frame frame{.id = attributes.at("id"), .place = std::move(place)};
    frame.width = number(attributes, "width", 0);
    frame.height = number(attributes, "height", 0);
    frame.scale = number(attributes, "data-scale", frame.scale);
    frame.smallScale = number(attributes, "data-small", 0);
    if (frame.width <= 0 || frame.height <= 0)
        throw std::runtime_error(fmt::format("\"{}\" needs a width and a height", frame.id));
    if (frame.scale <= 0)
        throw std::runtime_error("data-scale must be above 0");
    frame.slice = readSlice(attributes, frame);
    return frame;
}

/// Builds a Sheet from the parser's events.
class SheetBuilder {
public:
    explicit SheetBuilder(std::string file) : file_(std::move(file)) {}

    void open(const std::string& tag, Attributes attributes, int line) {
        // Only the first element finds the stack empty, which makes it the root.
        const bool root = elements_.empty();
        const bool topLevel = !root && elements_.back().holdsSprites;
        Element element{.closingTags = "</" + tag + ">"};
        // A plain group, such as one that sets a common stroke, leaves its children top-level.
        element.holdsSprites =
            root || (topLevel && tag == "g" && !attributes.contains("transform"));
        if (root) {
            // Without these the root no longer fits or clips the drawing to the sheet's own
            // canvas, and the sprites keep their plain coordinates.
            for (const char* name : {"width", "height", "viewBox"})
                attributes.erase(name);
        } else if (topLevel && tag == "svg" && attributes.contains("id")) {
            // Comes before the element's own tag is written, because the new group has to enclose
            // it. The group's closing tag is therefore added after the element's.
            addSprite(attributes, line);
            element.closingTags += "</g>";
        }
        writeOpeningTag(tag, attributes);
        elements_.push_back(std::move(element));
    }

    // Closes the innermost open element, together with the group around it if it is a sprite.
    void close() {
        sheet_.stackedSvg += elements_.back().closingTags;
        elements_.pop_back();
    }

    void text(std::string_view content) { sheet_.stackedSvg += escaped(content); }

    // Moves the sheet out, so the builder is finished after this call.
    Sheet finish() { return std::move(sheet_); }

private:
    // An element that is still open: what to write when it ends, and whether its direct children
    // may be sprites.
    struct Element {
        std::string closingTags;
        bool holdsSprites = false;
    };

    void addSprite(const Attributes& attributes, int line) {
        sheet_.frames.push_back(readFrame(attributes, fmt::format("{}:{}", file_, line)));
        // Moves the sprite back by its own position: one at x 100, y 40 is shifted by -100 and -40
        // and lands on the origin.
        sheet_.stackedSvg += fmt::format("<g id=\"{}\" transform=\"translate({} {})\">",
                                         escaped(sheet_.frames.back().layer()),
                                         -number(attributes, "x", 0), -number(attributes, "y", 0));
    }

    void writeOpeningTag(const std::string& tag, const Attributes& attributes) {
        sheet_.stackedSvg += "<" + tag;
        for (const auto& [name, value] : attributes)
            sheet_.stackedSvg += fmt::format(" {}=\"{}\"", name, escaped(value));
        sheet_.stackedSvg += ">";
    }

    std::string file_;
    Sheet sheet_;
    // The path from the root to the current element, innermost last.
    std::vector<Element> elements_;
};

int currentLine(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

void onOpen(GMarkupParseContext* context, const char* tag, const char** names, const char** values,
            void* builder, GError** error) {
    // An exception must not cross the parser, which is C.
    try {
        Attributes attributes;
        // Names and values run in parallel, and a null pointer ends the names.
        for (; *names; ++names, ++values)
            attributes.emplace(*names, *values);
        static_cast<SheetBuilder*>(builder)->open(tag, attributes, currentLine(context));
    } catch (const std::exception& mistake) {
        // Setting the error makes the parser stop, and readSheet then throws with this message.
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, mistake.what());
    }
}

void onClose(GMarkupParseContext*, const char*, void* builder, GError**) {
    static_cast<SheetBuilder*>(builder)->close();
}

void onText(GMarkupParseContext*, const char* text, gsize length, void* builder, GError**) {
    static_cast<SheetBuilder*>(builder)->text({text, length});
}

} // namespace

Sheet readSheet(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    const std::string xml{std::istreambuf_iterator<char>(stream), {}};

    SheetBuilder builder(file);
    const GMarkupParser parser{.start_element = onOpen, .end_element = onClose, .text = onText};
    // CDATA, such as a style sheet, arrives through onText this way instead of being dropped.
    // Comments have no callback and are left out.
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &builder, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call finds a document that ends too early. It runs only if the first succeeded,
    // so the error is set at most once.
    if (!g_markup_parse_context_parse(context, xml.data(), std::ssize(xml), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), currentLine(context), error->message));
    }
    return builder.finish();
}

} // namespace ladle::baker
