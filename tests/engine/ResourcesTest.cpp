// The built-in resources: what the index answers without touching the disk, and how long sprites stay cached.

#include "EngineTestKit.h"

#include "engine/image/Sprite.h"
#include "engine/image/Texture.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using enginetest::TemporaryFolder;

class ResourcesTest : public ::testing::Test {
protected:
    TemporaryFolder assets;

    void SetUp() override {
        std::filesystem::create_directories(assets.path / "p");
        std::filesystem::create_directories(assets.path / "xml");
        std::ofstream(assets.path / "xml/avatar.xml") << "<parts/>";
        Texture picture(4, 2);
        enginetest::WriteFileAtomically(assets.path / "p/hair_0.png", picture.EncodeToPNG());
        std::ofstream(assets.path / "p/broken.png") << "not a picture";
    }
};

TEST_F(ResourcesTest, PathsWithoutExtensionAreFoundThroughTheIndexBuiltAtStart) {
    Resources resources(assets.path);
    EXPECT_TRUE(resources.Exists("xml/avatar"));
    EXPECT_TRUE(resources.Exists("p/hair_0"));
    EXPECT_FALSE(resources.Exists("p/hair_1"));
    EXPECT_FALSE(resources.Exists("p/hair_0.png"));
    EXPECT_EQ(resources.LoadText("xml/avatar"), "<parts/>");
    EXPECT_EQ(resources.LoadText("xml/missing"), std::nullopt);
    EXPECT_EQ(resources.LoadSprite("p/hair_1"), nullptr);

    // The index, not the folder, answers: a file added later is not seen, so probing never touches disk.
    Texture late(1, 1);
    enginetest::WriteFileAtomically(assets.path / "p/hair_1.png", late.EncodeToPNG());
    EXPECT_FALSE(resources.Exists("p/hair_1"));
}

TEST_F(ResourcesTest, SpritesAreCachedUntilReleasedAndUnusedOnesAreDropped) {
    Resources resources(assets.path);
    std::shared_ptr<Sprite> hair = resources.LoadSprite("p/hair_0");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->Name(), "hair_0");
    EXPECT_EQ(resources.LoadSprite("p/hair_0"), hair);
    EXPECT_EQ(hair->GetTexture()->Width(), 4);

    resources.ReleaseUnused(); // still held here
    EXPECT_EQ(resources.LoadSprite("p/hair_0"), hair);
    resources.Release(hair);
    std::shared_ptr<Sprite> again = resources.LoadSprite("p/hair_0");
    EXPECT_NE(again, hair);
    again.reset();
    hair.reset();
    resources.ReleaseUnused();
    EXPECT_EQ(resources.CachedCount(), 0u);
}
