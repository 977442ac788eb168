/*
 * Packs small archives in memory and passes them to Bundles, which can load them as assets, save
 * them under a name or cache them under their hash. Loaded files are read back through the same
 * assets() as shipped ones. Refused archives must leave no trace, so the tests list the files on
 * disk as well as checking the result.
 */
#include "engine/bundles.hpp"

#include "engine/sprite.hpp"
#include "support/engine_fixture.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace ladle {
namespace {

namespace fs = std::filesystem;

class BundlesTest : public EngineFixture {
protected:
    // Searches from root_ and not just data_, so a file that got out of the data folder is seen
    // too. Names are given relative to data_.
    std::vector<std::string> filesWritten() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root_.path()))
            if (entry.is_regular_file())
                names.push_back(entry.path().lexically_relative(data_));
        return names;
    }

    const std::string pack_ = packArchive({{"scenes/yard.json", "{}"}, {"notes/a.png", "hello"}});
    TemporaryFolder root_;
    // Two folders below root_, so that "../../out" from here lands in root_, where filesWritten()
    // finds it and the temporary folder removes it. The members are built in the order written:
    // data_ needs root_, and bundles_ needs data_.
    fs::path data_ = root_.path() / "deep" / "data";
    Bundles bundles_{data_};
};

TEST_F(BundlesTest, ABundlesFilesAreAssetsWhileItIsLoaded) {
    const Handle<Bundle> bundle = bundles_.load(pack_);
    EXPECT_THAT(bundle->scenePaths(), testing::ElementsAre("scenes/yard.json"));
    EXPECT_EQ(assets().read("notes/a.png"), "hello");
    bundles_.unload(bundle);
    // Unloading empties the handle and takes the files out of the assets. Nothing was written to
    // disk, since load() works from memory.
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(assets().exists("notes/a.png"));
    EXPECT_THAT(filesWritten(), testing::IsEmpty());
}

// Both bundles use the same atlas and sprite names. An atlas remembered from the first would give
// width 10 twice. The first sprite is read after its bundle is gone, so the Sprite must keep its
// own data alive.
TEST_F(BundlesTest, ANewerBundleBringsItsOwnAtlas) {
    std::vector<Sprite> seen;
    for (const int width : {10, 20}) {
        const std::string index = fmt::format(
            R"({{"pages": ["yard-0.png"], "sprites": {{"hen":
                {{"page": 0, "rect": [0, 0, 4, 4], "size": [{}, 4], "trim": [0, 0, 4, 4]}}}}}})",
            width);
        const Handle<Bundle> bundle = bundles_.load(packArchive({{"atlases/yard.json", index}}));
        seen.push_back(sprite("yard/hen"));
        bundles_.unload(bundle);
    }
    EXPECT_EQ(seen[0]->size.x, 10);
    EXPECT_EQ(seen[1]->size.x, 20);
}

TEST_F(BundlesTest, WhatIsDamagedOrReachesOutsideIsNeitherLoadedNorSaved) {
    std::string flipped = pack_;
    // Turns "hello" into "jello", which leaves the structure intact and only the checksum wrong.
    // It relies on packArchive() storing files uncompressed, or find() would not meet the word.
    flipped[flipped.find("hello")] = 'j';
    std::vector<std::string> bad{"", "porridge", pack_.substr(0, pack_.size() / 2), flipped};
    for (const std::string& name : std::vector<std::string>{
             "../../out", "a/../../../out", "a\\..\\out", (root_.path() / "out").string()})
        bad.push_back(packArchive({{"fine.json", "{}"}, {name, "gotcha"}}));
    for (const std::string& bytes : bad) {
        EXPECT_FALSE(bundles_.load(bytes));
        EXPECT_FALSE(bundles_.save("pack", bytes));
    }
    // Here the bytes are good and the name alone must cause the refusal.
    for (const char* name : {"", ".", "..", "../save.db"})
        EXPECT_FALSE(bundles_.save(name, pack_)) << name;
    EXPECT_THAT(filesWritten(), testing::IsEmpty());
}

TEST_F(BundlesTest, AFileThatChangedOnDiskCountsAsMissing) {
    const BundleHash hash = BundleHash::of(pack_);
    ASSERT_TRUE(bundles_.cache(pack_) && bundles_.save("pack", pack_));
    EXPECT_TRUE(bundles_.loadCached(hash));
    EXPECT_TRUE(bundles_.isSaved("pack"));
    // The replacement is a valid archive, but its content no longer matches the hash in its file
    // name. The saved pack is cut to 40 bytes instead. Both must count as missing, not be loaded.
    writeFile(data_ / "bundles" / (hash.text() + ".zip"), packArchive({{"other", "file"}}));
    writeFile(data_ / "DLC/pack", pack_.substr(0, 40));
    EXPECT_FALSE(bundles_.loadCached(hash));
    EXPECT_FALSE(bundles_.isSaved("pack"));
    EXPECT_FALSE(bundles_.loadSaved("pack"));
}

// Hashes become file names in the cache, so one with dots and slashes could point outside the data
// folder. Parsing must throw before such a hash is used.
TEST(BundleManifest, AHashThatCouldBeAPathIsRefused) {
    EXPECT_THROW(static_cast<void>(parseBundleManifest(
                     R"({"AssetBundleManifest": {"a": "../../../../../../../../../../aa"}})", "m")),
                 AssetError);
}

} // namespace
} // namespace ladle
