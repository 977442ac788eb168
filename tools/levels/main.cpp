/*
 * Rebuilds the game's level file from the design and the stored pars. With a tuning range, the
 * cook first measures new pars for those levels, and these are saved for later runs before the
 * levels are made from them.
 */
#include "app/folders.hpp"
#include "levels/tuning.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace ladle;

void write(const std::string& file, const std::string& text) {
    // The flush is part of the condition, so an error that shows up when buffered text reaches the
    // disk is also caught.
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file);
}

void makeGameData(const std::string& checkout, const std::vector<int>& tuned) {
    const Assets game(checkout + "/assets");
    const Assets sources(checkout + "/tools/levels");
    const auto design = levels::readDesign(Json::load(sources, "design.json"), game);
    levels::Pars pars;
    if (!tuned.empty())
        pars = levels::measurePars(design, shippedAssetsFolder(), tuned[0], tuned[1]);
    // A map's merge leaves keys that are already present, so measured pars win over stored ones.
    // After tuning 11 to 20, the other levels keep their old pars.
    pars.merge(levels::readPars(Json::load(sources, "pars.json")));
    write(sources.path("pars.json"), levels::formatPars(pars));
    write(game.path("GameData.json"), levels::formatLevels(levels::makeLevels(design, pars)));
}

} // namespace

int main(int count, char** arguments) {
    CLI::App options("Writes assets/GameData.json from tools/levels/design.json and pars.json.");
    std::string checkout = ".";
    std::vector<int> tuned;
    options.add_option("--checkout", checkout, "The project's folder");
    options.add_option("--tune", tuned, "First let the cook set the pars of levels FROM to TO")
        ->expected(2)
        ->type_name("FROM TO");
    // Returns from main by itself on a bad option or a request for help, so nothing is written
    // then.
    CLI11_PARSE(options, count, arguments);
    try {
        makeGameData(checkout, tuned);
    } catch (const std::exception& error) {
        fmt::print(stderr, "make-levels: {}\n", error.what());
        return 1;
    }
}
