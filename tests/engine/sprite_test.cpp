/*
 * Looks up sprites by name and checks where their paint lies, how opaque a point is, and which
 * failed lookups give null and which throw.
 */
#include "engine/sprite.hpp"

#include "support/engine_fixture.hpp"

namespace ladle {
namespace {

using SpriteTest = EngineFixture;

TEST_F(SpriteTest, KnowsWhereItsPaintLies) {
    // The hand reaches down and to the right from its fingertip, the frame's centre.
    const Sprite hand = sprite("kit/hand");
    EXPECT_GT(hand->trimmed.center.x, 10);
    EXPECT_LT(hand->trimmed.center.y, -10);
    EXPECT_EQ(atlases().alphaAt(hand, {5, -10}), 1);
    EXPECT_EQ(atlases().alphaAt(hand, {50, -5}), 0);
    EXPECT_EQ(atlases().alphaAt(hand, {-500, 500}), 0);
}

TEST_F(SpriteTest, MissingOrMalformedArtIsAnAssetError) {
    // A name missing from a known atlas is null here but an error in sprite(). An unknown atlas
    // throws even from findSprite().
    EXPECT_EQ(findSprite("kit/nothing"), nullptr);
    EXPECT_THROW(sprite("kit/nothing"), AssetError);
    EXPECT_THROW(findSprite("nowhere/coin"), AssetError);

    const TemporaryFolder folder;
    // The sprite asks for page 0 of an empty page list, and its 4 by 4 rect exceeds its 2 by 2
    // size.
    writeFile(folder.path() / "atlases/bad.json", R"({"pages": [], "sprites": {"a":
        {"page": 0, "rect": [0, 0, 4, 4], "size": [2, 2], "trim": [0, 0, 2, 2]}}})");
    assets_.mount(folder.path());
    EXPECT_THROW(sprite("bad/a"), AssetError);
}

} // namespace
} // namespace ladle
