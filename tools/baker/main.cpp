#include "atlas.hpp"

#include <algorithm>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) try {
    using namespace ladle::baker;
    if (argc < 4) {
        std::cerr << "Bakes SVG sheets into an atlas.\nUsage: baker FOLDER GROUP SHEET.svg...\n";
        return 2;
    }
    std::vector<Sprite> sprites;
    for (int i = 3; i < argc; ++i)
        std::ranges::move(drawSprites(argv[i]), std::back_inserter(sprites));
    writeAtlas(argv[1], argv[2], std::move(sprites));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
