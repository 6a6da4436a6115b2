/*
 * Builds a modal sheet on a canvas and refills it for each share. Create lays out the parts and
 * stores the text and picture pointers that Show fills, so Show needs a sheet made by Create. Show
 * writes the JPEG to disk and decodes it for display as two separate steps, so one can fail, with
 * a log line, while the other succeeds. The buttons work on what Show left behind, and Close only
 * deactivates the object, so the content stays until the next share.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include "engine/Engine.h"
#include "engine/backend/FileSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Sprite.h"
#include "platform/desktop/DesktopDialogLook.h"

#include <cstdio>
#include <exception>

namespace platform {

namespace {

using engine::Vec2;

// The sum of the parts from top to bottom: 130 above the picture, 640 for it, a gap of 30, 300 of
// text and 320 below the text. A change to one of them has to be carried over here.
constexpr float fullHeight = 1420;
constexpr float pictureTop = 130;
constexpr float pictureSide = 640;
// A landscape phone leaves about 1030 units: the picture shrinks to about 250 there.
constexpr float smallestPicture = 200;
constexpr float textBottom = 320;
constexpr float textHeight = 300;
// At steps of 320 the gaps are 30 wide, and three buttons take 2 * 320 + 290 = 930 of the sheet's
// 1000.
constexpr float buttonWidth = 290;
constexpr float buttonStep = 320;

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

} // namespace

DesktopShareSheet& DesktopShareSheet::Create(engine::Engine& engine, engine::GameObject& canvas, const Words& words) {
    // A sheet along the bottom, lifted by the margin that keeps every panel inside the screen. On a
    // short screen the picture gives way first, so that the buttons keep a finger's size.
    engine::ModalPanel modal = DesktopDialogLook::Panel(canvas, "ShareSheet", {0.5f, 0}, {0, 24}, {1000, fullHeight},
                                                        fullHeight - pictureSide + smallestPicture);
    auto& sheet = modal.Shade().AddComponent<DesktopShareSheet>();
    modal.CloseOnBack([&sheet] { sheet.Close(); });
    modal.AddText("Title", words.title, DesktopDialogLook::Title(52), 30, 80);
    // The text sits on the buttons, the picture fills what is left below the title.
    sheet.text = &modal.AddText("SharedText", "", DesktopDialogLook::Text(42), 0, textHeight);
    engine::RectTransform& textBand = sheet.text->Object().Transform();
    textBand.SetAnchors({0, 0}, {1, 0});
    textBand.SetPivot({0.5f, 0});
    textBand.SetAnchoredPosition({0, textBottom});
    engine::GameObject& frame = engine.CreateObject("SharedPicture", &modal.Window());
    // Anchored to both the bottom and the top of the window, so the frame's height follows it:
    // 1420 - 650 - 130 = 640 at full height, 980 - 650 - 130 = 200 at the smallest.
    frame.Transform().SetAnchors({0.5f, 0}, {0.5f, 1});
    frame.Transform().SetOffsetMin({-pictureSide / 2, textBottom + textHeight + 30});
    frame.Transform().SetOffsetMax({pictureSide / 2, -pictureTop});
    sheet.picture = &frame.AddComponent<engine::Image>();
    sheet.picture->SetPreserveAspect(true);
    sheet.picture->SetRaycastTarget(false);
    // The first choice leads: on the left, or on the right when the words read from right to left.
    float lead = words.rightToLeft ? 1.0f : -1.0f;
    engine::ButtonLook button = DesktopDialogLook::Button();
    Vec2 size{buttonWidth, DesktopDialogLook::buttonHeight};
    float y = 40 + size.y / 2;
    modal.AddButton("CopyText", words.copyText, button, {lead * buttonStep, y}, size, [&sheet] { sheet.CopyText(); });
    modal.AddButton("OpenFolder", words.openFolder, button, {0, y}, size, [&sheet] { sheet.OpenFolder(); });
    modal.AddButton("CloseShareSheet", words.close, button, {-lead * buttonStep, y}, size, [&sheet] { sheet.Close(); });
    return sheet;
}

void DesktopShareSheet::Show(ShareContent shared) {
    content = std::move(shared);
    text->SetText(content.text);
    // Cleared before the write, so that after a failure it does not still name the previous
    // share's file.
    sharedFile.clear();
    std::filesystem::path file = GetEngine().App().DataFolder() / sharedFileName;
    try {
        GetEngine().Files().WriteAtomically(file, content.jpeg);
        sharedFile = file;
        Log("Shared picture written to " + file.string());
    } catch (const std::exception& failure) {
        Log(std::string("The shared picture could not be written: ") + failure.what());
    }
    try {
        auto texture = std::make_shared<engine::Texture>(1, 1);
        texture->LoadImage(content.jpeg);
        texture->SetName("shared-avatar");
        picture->SetSprite(engine::Sprite::OfWholeTexture(std::move(texture)));
    } catch (const engine::ImageError& failure) {
        // Without this the previous share's picture would stay beside the new text.
        picture->SetSprite(nullptr);
        Log(std::string("The shared picture cannot be shown: ") + failure.what());
    }
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

void DesktopShareSheet::CopyText() {
    if (!GetEngine().App().SetClipboardText(content.text))
        Log("The clipboard is not available: the text is not copied");
}

void DesktopShareSheet::OpenFolder() { GetEngine().App().OpenUrl(FolderAddress(GetEngine().App().DataFolder())); }

void DesktopShareSheet::Close() { Object().SetActive(false); }

std::string DesktopShareSheet::FolderAddress(const std::filesystem::path& folder) {
    std::string address = "file://";
    for (unsigned char c : std::filesystem::absolute(folder).lexically_normal().string()) {
        if (IsUnreserved(c)) {
            address += char(c);
        } else {
            // Room for the percent sign, two digits and the closing null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

} // namespace platform
