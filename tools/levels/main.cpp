#include "levels/level_maker.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace ladle;

void write(const std::string& file, const std::string& text) {
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file);
}

void makeGameData(const std::string& checkout) {
    const Assets game(checkout + "/assets");
    const Assets sources(checkout + "/tools/levels");
    const auto design = levels::readDesign(Json::load(sources, "design.json"), game);
    const auto pars = levels::readPars(Json::load(sources, "pars.json"));
    write(game.path("GameData.json"), levels::formatLevels(levels::makeLevels(design, pars)));
}

} // namespace

int main(int count, char** arguments) {
    CLI::App options("Writes assets/GameData.json from tools/levels/design.json and pars.json.");
    std::string checkout = ".";
    options.add_option("--checkout", checkout, "The project's folder");
    CLI11_PARSE(options, count, arguments);
    try {
        makeGameData(checkout);
    } catch (const std::exception& error) {
        fmt::print(stderr, "make-levels: {}\n", error.what());
        return 1;
    }
}
