/*
 * Builds the app's own file list and gives the platform's picker a function that opens it. When
 * the picker calls that function, ListingOf turns the kind, the files and the folder into a title,
 * a message and an icon, and the list is shown with the callback that takes the answer. The panel
 * is built even without a picker and then stays unconnected. The picker is not owned here: the hub
 * and NativeGallery get plain pointers to it, so it must outlive their use of it.
 */
#include "scene/GalleryPanelBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/ModalPanel.h"
#include "localization/DesktopStrings.h"
#include "model/Layers.h"
#include "platform/services/GalleryPicker.h"
#include "scene/InterfaceArt.h"
#include "scene/NativeGallery.h"
#include "scene/PanelLook.h"
#include "scene/SceneText.h"
#include "ui/GalleryList.h"
#include "ui/Theme.h"

namespace scene {

namespace {

using localization::DesktopStrings;

constexpr float windowWidth = 920;
constexpr float windowHeight = 1240;
// On a landscape phone the list gets shorter, not smaller: it still shows two rows and scrolls.
constexpr float smallestHeight = 640;
constexpr float listInset = 40;
constexpr float listTop = 184;
constexpr float thumbnailSide = 120;
constexpr float itemPadding = 12;

// A row of the list: the picture's thumbnail before its file name (on the left, or on the right in a
// language read from right to left), a pale tile until the thumbnail has decoded.
engine::Button& BuildItemPrefab(engine::Engine& engine, engine::GameObject& window, InterfaceArt& art,
                                bool rightToLeft) {
    // The parent is switched off and the item itself is not, so the template stays out of sight
    // while a copy placed under an active parent needs no switching on.
    engine::GameObject& templates = engine.CreateObject("GalleryTemplates", &window);
    templates.SetActive(false);
    engine::GameObject& item = engine.CreateObject("GalleryItem", &templates);
    // The same width as the list's view: 920 - 2 * 40 = 840.
    item.Transform().SetSizeDelta({windowWidth - 2 * listInset, PanelLook::touchSide});
    engine::Button& button = engine::Widgets::MakeButton(item, art.Get("button"), engine::Color::White(), nullptr);

    engine::GameObject& thumbnail = engine.CreateObject("Thumbnail", &item);
    engine::Widgets::PlaceAtSide(thumbnail.Transform(), SceneText::StartSide(rightToLeft), itemPadding,
                                 {thumbnailSide, thumbnailSide});
    engine::Widgets::AddImage(thumbnail, nullptr, ui::Theme::IconBackground()).SetPreserveAspect(true);

    engine::TextStyle style = SceneText::Style(40);
    style.alignment = rightToLeft ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    engine::Label& label = engine::Widgets::FillingLabel(item, "Text", "picture.png", style);
    // The text keeps 12 + 120 + 24 = 156 clear on the thumbnail's side and 24 on the other. The
    // second pair of offsets counts from the top right corner, so its values are negative to go
    // inwards: read from the left, the text spans 156 to 816 of the row's 840.
    constexpr float nearThumbnail = itemPadding + thumbnailSide + 24;
    label.Object().Transform().SetOffsetMin({rightToLeft ? 24 : nearThumbnail, 12});
    label.Object().Transform().SetOffsetMax({rightToLeft ? -nearThumbnail : -24, -12});
    return button;
}

ui::GalleryList& BuildList(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art) {
    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "GalleryList",
                                                                     .shade = {0, 0, 0, 0.45f},
                                                                     .windowName = "GalleryWindow",
                                                                     .size = {windowWidth, windowHeight},
                                                                     .minimumHeight = smallestHeight,
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground()});
    DesktopStrings strings(engine);
    // Clear of the close button on both sides, so that the title stays centred.
    engine::TextStyle titleStyle = SceneText::Style(52);
    titleStyle.bold = true;
    // The inset of 176 on both sides leaves 920 - 2 * 176 = 568 for the title, which ends at 32 +
    // 120 = 152, above the list's top at 184.
    engine::Label& title =
        modal.AddText("GalleryTitle", strings.getText(DesktopStrings::Key::choosepicture), titleStyle, 32, 120, 176);
    engine::Button& closeButton =
        modal.AddCloseButton("CloseGalleryList", PanelLook::CloseButton(art), {-92, -92}, PanelLook::touchSide);
    engine::AccessibilityLabel::Set(closeButton.Object(), strings.getText(DesktopStrings::Key::close));

    engine::GameObject& view = engine::Widgets::FillingChild(modal.Window(), "GalleryView", listInset);
    // The view is first inset by 40 all round, then its top is lowered to make room for the title.
    // That leaves 1240 - 184 - 40 = 1016 of height for the rows, or 416 when the window is at its
    // smallest.
    view.Transform().SetOffsetMax({-listInset, -listTop});
    engine::RectTransform& items =
        *engine::Widgets::ScrollView(view, engine::ScrollAxis::Vertical, "GalleryItems").content;
    auto& stack =
        items.Object().AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Vertical);
    stack.spacing = 16;
    stack.fitContent = true;
    // The message is a child of the view, not of the scrolled items, so it takes no place in the
    // stack of rows and does not scroll with them.
    engine::Label& empty = engine::Widgets::FillingLabel(view, "GalleryEmpty", "", SceneText::Style(44), 24);
    empty.Object().SetActive(false);

    auto& list = modal.Shade().AddComponent<ui::GalleryList>();
    // The reference is to the component on the shade, so it stays good after this function
    // returns, unlike the locals modal and strings.
    modal.CloseOnBack([&list] { list.Close(); });
    list.title = &title;
    list.items = &items;
    list.itemPrefab = &BuildItemPrefab(engine, modal.Window(), art, strings.RightToLeft());
    list.closeButton = &closeButton;
    list.emptyMessage = &empty;
    return list;
}

// The list's words and tiles for a kind of file, in the device's language.
ui::GalleryList::Listing ListingOf(const DesktopStrings& strings, const std::shared_ptr<engine::Sprite>& avatarFileIcon,
                                   platform::GalleryFileKind kind, const std::vector<std::filesystem::path>& files,
                                   const std::filesystem::path& folder) {
    using Key = DesktopStrings::Key;
    // A kind other than AvatarFile is listed as pictures. The folder goes into the message for an
    // empty list, which tells the user where files were looked for. Pictures get a null icon;
    // avatar files share the one that is passed in.
    bool avatarFiles = kind == platform::GalleryFileKind::AvatarFile;
    return {strings.getText(avatarFiles ? Key::chooseavatarfile : Key::choosepicture), files,
            strings.WithFolder(avatarFiles ? Key::noavatarfiles : Key::nopictures, folder.string()),
            avatarFiles ? avatarFileIcon : nullptr};
}

} // namespace

void GalleryPanelBuilder::Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art,
                                model::Layers& layers, platform::GalleryPicker* gallery) {
    ui::GalleryList& list = BuildList(engine, sceneRoot, art);
    // With no picker the hub's galleryPicker is left as it was and no NativeGallery is added.
    if (!gallery)
        return;
    layers.galleryPicker = gallery;
    sceneRoot.AddComponent<NativeGallery>().picker = gallery;
    // The chooser runs after Build has returned, so the strings and the icon are captured by
    // value. The list is captured by reference, so the picker must not call the chooser once the
    // scene's objects are gone. The listing is made anew at each call, because the kind, files and
    // folder can differ.
    gallery->SetListChooser([&list, strings = DesktopStrings(engine), icon = art.Get("icon_file_import")](
                                platform::GalleryFileKind kind, const std::vector<std::filesystem::path>& files,
                                const std::filesystem::path& folder, ui::GalleryList::Chosen chosen) {
        // The callback is moved into the list, so it must not be used here after this call.
        list.Show(ListingOf(strings, icon, kind, files, folder), std::move(chosen));
    });
}

} // namespace scene
