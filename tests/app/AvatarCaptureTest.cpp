// The avatar as a value in the running app: a capture put back restores what the editor showed, two
// captures compare equal exactly when the avatar is the same, the gallery background travels by
// handle, and a capture is what a save writes and a load reads back.

#include "EditingFixture.h"

#include "engine/io/FileIO.h"
#include "model/AvatarCapture.h"
#include "storage/AvatarFile.h"
#include "storage/AvatarState.h"
#include "ui/Utils.h"

#include <functional>
#include <random>

namespace storage {

// Failures show the avatar as its file would hold it.
void PrintTo(const AvatarState& avatar, std::ostream* out) {
    *out << AvatarFile::Write(avatar) << (avatar.galleryBackground ? " with a gallery picture" : "");
}

} // namespace storage

namespace {

using engine::Color;
using model::AvatarCapture;
using storage::AvatarState;

class AvatarCaptureApp : public apptest::EditingApp {
protected:
    AvatarState Capture() { return AvatarCapture::Capture(Hub()); }

    // A random avatar with up to four earrings and at times a hat; with `partColours`, some earrings get
    // colours of their own.
    void RandomEdit(std::mt19937& random, bool partColours) {
        Hub().RandomAvatar();
        model::Layer& earrings = LayerNamed("earrings");
        for (int extra = std::uniform_int_distribution(0, 3)(random); extra > 0; --extra)
            earrings.SetPart(std::uniform_int_distribution(0, 5)(random));
        std::uniform_real_distribution<float> channel(0, 1);
        for (int part : earrings.GetCurrentParts()) {
            if (partColours && random() % 2)
                Hub().changeColor("earrings_" + std::to_string(part),
                                  {channel(random), channel(random), channel(random), channel(random)});
        }
        if (random() % 2)
            LayerNamed("hat").SetPart(std::uniform_int_distribution(0, 5)(random));
    }

    // A colour key of one earring comes back only with its earring, as from a loaded file; one the
    // avatar does not show may keep the colour another avatar painted that earring in.
    static AvatarState WithoutKeysOfEarringsNotShown(AvatarState avatar) {
        std::vector<int> shown;
        for (const AvatarState::LayerEntry& entry : avatar.layers)
            if (entry.title == "earrings")
                shown = entry.parts;
        std::erase_if(avatar.colors, [&](const AvatarState::TagColor& color) {
            const std::string prefix = "earrings_";
            return color.tag.starts_with(prefix) &&
                   std::find(shown.begin(), shown.end(), std::stoi(color.tag.substr(prefix.size()))) == shown.end();
        });
        return avatar;
    }

    std::shared_ptr<engine::Texture> Picture() {
        auto picture = std::make_shared<engine::Texture>(16, 16);
        picture->SetPixels(std::vector<Color>(16 * 16, Color(0.2f, 0.6f, 1, 1)));
        return picture;
    }
};

TEST_F(AvatarCaptureApp, APutBackCaptureShowsTheAvatarItWasTakenFrom) {
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        RandomEdit(random, true);
        if (round % 4 == 3)
            Hub().CustomBackgroundSelected(Picture());
        const AvatarState captured = Capture();
        const std::vector<std::string> shown = Shown();
        // At once, as the export puts it back, and after another avatar.
        AvatarCapture::Restore(Hub(), captured);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Capture(), captured);
        RandomEdit(random, false);
        AvatarCapture::Restore(Hub(), captured);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(WithoutKeysOfEarringsNotShown(Capture()), WithoutKeysOfEarringsNotShown(captured));
    }
}

TEST_F(AvatarCaptureApp, TwoCapturesAreEqualExactlyWhenTheAvatarIsTheSame) {
    // A cleared avatar, so that every layer's own tag holds a colour as it does after any put back.
    Hub().ClearAvatar();
    Hub().changeColor("hair", {0.5f, 0.25f, 0, 1});
    const AvatarState base = Capture();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool same;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"the part it shows again", [&] { LayerNamed("hair").SetPart(LayerNamed("hair").currentParts.at(0)); }, true},
        {"a colour set to what it is",
         [&] {
             Hub().changeColor("hair", {0.5f, 0.25f, 0, 1});
         },
         true},
        {"another part", [&] { LayerNamed("hair").SetPart(3); }, false},
        {"a part more on the multi-select layer", [&] { LayerNamed("earrings").SetPart(2); }, false},
        {"another colour",
         [&] {
             Hub().changeColor("hair", {0.5f, 0.25f, 0.001f, 1});
         },
         false},
        {"a gallery picture", [&] { Hub().CustomBackgroundSelected(Picture()); }, false},
    };
    for (const Case& c : cases) {
        AvatarCapture::Restore(Hub(), base);
        ASSERT_EQ(Capture(), base) << c.name;
        c.change();
        AvatarState after = Capture();
        EXPECT_EQ(after == base, c.same) << c.name;
        AvatarState copy = after;
        EXPECT_EQ(copy, after) << c.name;
    }
}

TEST_F(AvatarCaptureApp, AColourOfATagOnlyLayersKeepingNoColoursHoldIsPutBackButNeverWritten) {
    Hub().ClearAvatar();
    const std::string written = storage::AvatarFile::Write(Capture());
    const Color tint{0.5f, 0.8f, 1, 1};
    // The background keeps no colours in a file; an earlier file or version may have tinted it.
    Hub().changeColor("background", tint);
    const AvatarState captured = Capture();
    EXPECT_EQ(storage::AvatarFile::Write(captured), written);
    AvatarCapture::Restore(Hub(), captured);
    EXPECT_EQ(LayerNamed("background").GetImage()->GetColor(), tint);
    EXPECT_EQ(Capture(), captured);
    Hub().changeColor("background", Color::White());
    EXPECT_NE(Capture(), captured) << "the colour is part of the avatar";
}

TEST_F(AvatarCaptureApp, TheGalleryBackgroundTravelsByHandle) {
    EXPECT_EQ(Capture().galleryBackground, nullptr) << "a part on the background holds no picture";
    auto picture = Picture();
    Hub().CustomBackgroundSelected(picture);
    const AvatarState withPicture = Capture();
    EXPECT_EQ(withPicture.galleryBackground, picture);
    EXPECT_EQ(withPicture.layers.front(), (AvatarState::LayerEntry{"background", {model::Layer::customImageMarker}}));

    TapCell(2);
    ASSERT_EQ(LayerNamed("background").currentParts, std::vector<int>{1});
    AvatarCapture::Restore(Hub(), withPicture);
    EXPECT_EQ(LayerNamed("background").GetCustomImage()->GetTexture(), picture) << "the very picture, not a copy";
    EXPECT_TRUE(Hub().IsSelectedPart(0));

    // Without its picture the marker is skipped, as a load skips it without the picture's file.
    AvatarState withoutPicture = withPicture;
    withoutPicture.galleryBackground = nullptr;
    TapCell(3);
    AvatarCapture::Restore(Hub(), withoutPicture);
    EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{2});
}

TEST_F(AvatarCaptureApp, ACaptureIsWhatASaveWritesAndALoadReadsBack) {
    std::mt19937 random(11);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        RandomEdit(random, true);
        if (round % 2)
            Hub().CustomBackgroundSelected(Picture());
        const AvatarState saved = Capture();
        Hub().SaveAvatar("slot1");
        EXPECT_EQ(engine::ReadFileText(app.DataFolder() / "slot1.avatar").value_or(""),
                  storage::AvatarFile::Write(saved));
        RandomEdit(random, false);
        Hub().LoadAvatar(true, "slot1");
        const AvatarState loaded = Capture();
        // The file keeps seven significant digits of a colour and a copy of the picture.
        EXPECT_EQ(storage::AvatarFile::Write(loaded), storage::AvatarFile::Write(saved));
        EXPECT_EQ(loaded.galleryBackground != nullptr, saved.galleryBackground != nullptr);
    }
}

} // namespace
