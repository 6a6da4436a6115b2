// The built-in resources: what the index answers without touching the disk, and how long sprites stay cached.

#include "EngineTestKit.h"

#include "engine/app/DebugLog.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using enginetest::TemporaryFolder;

// Writes a small folder of assets before each test and loads from it by path. Resources lists the
// folder when it is constructed, so a test must write its files first unless it wants them to stay
// unseen. Loaded sprites are then shared through a cache until they are released or nobody else
// holds them. The tests tell these states apart by comparing pointers and by reading the log.
class ResourcesTest : public ::testing::Test {
protected:
    TemporaryFolder assets;

    void SetUp() override {
        std::filesystem::create_directories(assets.path / "p");
        std::filesystem::create_directories(assets.path / "xml");
        std::ofstream(assets.path / "xml/avatar.xml") << "<parts/>";
        Texture picture(4, 2);
        enginetest::WriteFileAtomically(assets.path / "p/hair_0.png", picture.EncodeToPNG());
        // The name makes it a picture for the index; it fails only when its content is decoded.
        std::ofstream(assets.path / "p/broken.png") << "not a picture";
    }
};

TEST_F(ResourcesTest, PathsWithoutExtensionAreFoundThroughTheIndexBuiltAtStart) {
    Resources resources(assets.path);
    EXPECT_TRUE(resources.Exists("xml/avatar"));
    EXPECT_TRUE(resources.Exists("p/hair_0"));
    EXPECT_FALSE(resources.Exists("p/hair_1"));
    // The index is keyed by the path without its extension, so the full file name is not found.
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
    // Release drops the cache entry even though the test still holds the sprite. Because the old
    // one stays alive, the next load cannot reuse its address and the comparison is reliable.
    resources.Release(hair);
    std::shared_ptr<Sprite> again = resources.LoadSprite("p/hair_0");
    EXPECT_NE(again, hair);
    // Both holders must let go first: ReleaseUnused keeps a sprite that is held outside the cache.
    again.reset();
    hair.reset();
    resources.ReleaseUnused();
    EXPECT_EQ(resources.CachedCount(), 0u);
}

// A picture that cannot be decoded shows nothing; it is written to the log once for its path, however
// often it is loaded again and drawn.
TEST_F(ResourcesTest, APictureThatCannotBeDecodedIsLoggedOnceForItsPath) {
    Texture picture(16, 16);
    std::vector<uint8_t> png = picture.EncodeToPNG();
    // Half a file still begins as a PNG, so it gets past the check that stops p/broken and fails
    // later, with another message.
    png.resize(png.size() / 2);
    enginetest::WriteFileAtomically(assets.path / "p/cut.png", png);
    // A complete PNG, refused for its width of 9000.
    enginetest::WriteFileAtomically(assets.path / "p/huge.png", Texture(9000, 10).EncodeToPNG());
    DebugLog log({}, false);
    std::vector<std::string> lines;
    log.AddSink([&](const std::string& line) { lines.push_back(line); });
    // Constructed after the log, so it is destroyed before the log it points to.
    Resources resources(assets.path, &log);
    for (int round = 0; round < 3; ++round) {
        for (const char* path : {"p/broken", "p/cut", "p/huge", "p/hair_0"}) {
            std::shared_ptr<Sprite> sprite = resources.LoadSprite(path);
            // A picture that exists but cannot be decoded still gives a sprite; null is for paths
            // not in the index.
            ASSERT_NE(sprite, nullptr) << path;
            sprite->GetTexture()->Width();
            sprite->GetTexture()->Bytes();
            // Without this the later rounds would get the cached sprite and would not test loading
            // again.
            resources.Release(sprite);
        }
    }
    // Twelve loads, nine of them of bad pictures, leave one line for each of the three bad paths,
    // in the order of the first round.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "The picture p/broken cannot be shown: The data is neither a PNG nor a JPEG picture.");
    EXPECT_TRUE(lines[1].starts_with("The picture p/cut cannot be shown: The PNG cannot be decoded")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("The picture p/huge cannot be shown: The picture is 9000 x 10 pixels"))
        << lines[2];
}
