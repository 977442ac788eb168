/*
 * Draws the SVG sheets named on the command line and bakes them into one atlas; exits with 2 on
 * too few arguments and with 1 on an error.
 */
#include "atlas.hpp"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace ladle::baker;
    if (argc < 4) {
        std::cerr << "Bakes SVG sheets into an atlas.\nUsage: baker FOLDER GROUP SHEET.svg...\n";
        return 2;
    }
    std::vector<std::vector<Sprite>> sheets;
    for (int i = 3; i < argc; ++i) {
        auto [sprites, smallCopies] = drawSprites(argv[i]);
        sheets.push_back(std::move(sprites));
        // Small copies form a sheet of their own, so they never share a page with the full-size
        // sprites.
        sheets.push_back(std::move(smallCopies));
    }
    writeAtlas(argv[1], argv[2], std::move(sheets));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
