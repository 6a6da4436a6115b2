// The composed picture end to end on the small export catalogue: tinted layers, a multiselect layer
// merged once per selected part at its own padding and colour, compared with a reference picture.
// A mismatch writes NAME_err.png beside the reference; AVATAR_REGENERATE_GOLDEN=1 rewrites the reference.

#include "ExportCatalogue.h"

#include "engine/image/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using engine::Color;

constexpr Color skin{0.9f, 0.75f, 0.6f, 1};
constexpr Color starsTag{0.2f, 0.4f, 1, 1};
constexpr Color firstStar{1, 0.2f, 0.2f, 0.8f};

// The exported picture after colouring the face and the stars and selecting stars 0 and 2.
engine::Texture ComposeFixture() {
    apptest::ExportRun app;
    app.LayerNamed("face").SetColor("skin", skin);
    model::Layer& stars = app.LayerNamed("stars");
    stars.SetPart(0);
    stars.SetPart(2);
    stars.SetColor("stars", starsTag);
    // Only the first star has a colour of its own; the other shows the tag's.
    stars.SetColor("stars_0", firstStar);
    app.Hub().ExportAvatar();
    app.Script().Wait(3);
    std::vector<std::filesystem::path> files = app.GalleryFiles();
    EXPECT_EQ(files.size(), 1u);
    engine::Texture picture(1, 1);
    if (!files.empty())
        picture.LoadImage(*engine::ReadFileBytes(files[0]));
    return picture;
}

uint8_t Byte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

void ExpectNear(Color got, Color want, const char* where) {
    const float step = 1.0f / 255 + 1e-6f;
    EXPECT_NEAR(got.r, want.r, step) << where;
    EXPECT_NEAR(got.g, want.g, step) << where;
    EXPECT_NEAR(got.b, want.b, step) << where;
    EXPECT_NEAR(got.a, want.a, step) << where;
}

TEST(ExportGolden, EachSelectedStarLandsAtItsPaddingInItsOwnColour) {
    engine::Texture picture = ComposeFixture();
    ASSERT_EQ(picture.Width(), 1024);
    // Star 2: 820 from the right and 500 from the top; its centre is opaque, so it shows the tag colour.
    ExpectNear(picture.GetPixel(1024 - 820 - 64, 1024 - 500 - 64), starsTag, "star 2 centre");
    // Star 0: 40 from the right and 60 from the top, blended at 0.8 over the background.
    int x = 1024 - 40 - 64, y = 1024 - 60 - 64;
    Color background{Byte((x + 0.5f) / 1024) / 255.0f, Byte(0.5f) / 255.0f, Byte((y + 0.5f) / 1024) / 255.0f, 1};
    Color want = Color::Lerp(background, firstStar, firstStar.a);
    want.a = 1;
    ExpectNear(picture.GetPixel(x, y), want, "star 0 centre");
    // Star 1 is not selected: its place shows the background alone.
    x = 1024 - 300 - 64, y = 1024 - 700 - 64;
    ExpectNear(picture.GetPixel(x, y),
               {Byte((x + 0.5f) / 1024) / 255.0f, Byte(0.5f) / 255.0f, Byte((y + 0.5f) / 1024) / 255.0f, 1},
               "star 1 place");
    // The face's middle is the skin colour; column 0 keeps the base layer's own pixel.
    ExpectNear(picture.GetPixel(512, 512), skin, "face centre");
}

TEST(ExportGolden, TheComposedFixtureMatchesItsReference) {
    engine::Texture picture = ComposeFixture();
    ASSERT_EQ(picture.Width(), 1024);
    const std::filesystem::path reference = std::filesystem::path(AVATAR_FIXTURES_DIR) / "export/composed.png";
    const std::filesystem::path mismatch = std::filesystem::path(AVATAR_FIXTURES_DIR) / "export/composed_err.png";
    const char* regenerate = std::getenv("AVATAR_REGENERATE_GOLDEN");
    if (regenerate && std::strcmp(regenerate, "1") == 0) {
        enginetest::WriteFileAtomically(reference, picture.EncodeToPNG());
        GTEST_SKIP() << "reference written: " << reference;
    }
    auto bytes = engine::ReadFileBytes(reference);
    ASSERT_TRUE(bytes) << reference << " is missing; run with AVATAR_REGENERATE_GOLDEN=1";
    engine::Texture expected(1, 1);
    expected.LoadImage(*bytes);
    ASSERT_EQ(expected.Width(), picture.Width());
    ASSERT_EQ(expected.Height(), picture.Height());
    std::span<const uint8_t> got = picture.Bytes(), want = expected.Bytes();
    size_t worst = 0, differing = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        size_t difference = size_t(std::abs(int(got[i]) - int(want[i])));
        worst = std::max(worst, difference);
        differing += difference > 1;
    }
    if (differing > 0)
        enginetest::WriteFileAtomically(mismatch, picture.EncodeToPNG());
    else
        std::filesystem::remove(mismatch);
    EXPECT_EQ(differing, 0u) << "bytes off by more than one step of 8 bits (worst " << worst << "); see " << mismatch;
}

} // namespace
