#include "scene/EditorScene.h"

#include "ads/AdvertisingGlue.h"
#include "ads/InternetChecker.h"
#include "ads/OfflineAds.h"
#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/Widgets.h"
#include "export/TransparencyCapture.h"
#include "model/Layers.h"
#include "platform/services/AdvertisingSdk.h"
#include "platform/services/NativeServices.h"
#include "saveload/MenuController.h"
#include "scene/AvatarFileBuilder.h"
#include "scene/BannerStripBuilder.h"
#include "scene/ConsentPanelBuilder.h"
#include "scene/EditorLayout.h"
#include "scene/ExportOverlayBuilder.h"
#include "scene/FocusRingBuilder.h"
#include "scene/GalleryPanelBuilder.h"
#include "scene/InterfaceArt.h"
#include "scene/LayerLockBuilder.h"
#include "scene/LoadingScreenBuilder.h"
#include "scene/MemoryGameBuilder.h"
#include "scene/MenuPanelBuilder.h"
#include "scene/PaletteAreaBuilder.h"
#include "scene/RatingPanelBuilder.h"
#include "scene/SlotWindowBuilder.h"
#include "scene/UndoButtonsBuilder.h"
#include "scene/UnlockPanelBuilder.h"
#include "ui/PointerController.h"
#include "ui/TabIcon.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"
#include "ui/Theme.h"
#include "unlock/UnlockController.h"

namespace scene {

namespace {

// The height of the strip of tab buttons along the top of the tab view.
constexpr float tabStripHeight = 233;

using engine::GameObject;
using engine::Image;
using engine::Vec2;
using engine::Widgets;

// The tab button template: the root keeps the place AddTab gives it (anchored at the strip's left middle),
// and its "Transform" child, scaled when the tab is selected, grows from the button's centre.
ui::TabIcon& BuildTabButton(engine::Engine& engine, GameObject& templates, InterfaceArt& art) {
    GameObject& root = engine.CreateObject("iconTemplate", &templates);
    root.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    root.Transform().SetPivot({0, 0.5f});
    root.Transform().SetSizeDelta({200, 200});
    GameObject& body = Widgets::FillingChild(root, "Transform");
    // Inset so that the selected button, scaled by 1.18, keeps clear of the 233-unit strip's border, its
    // edges 15 units inside it. Square art drawn whole: slices of a scaled-up button would show seams.
    constexpr float artInset = 14;
    auto& background = Widgets::FillingImage(body, "BG", art.Get("panel"), engine::Color::White(), artInset,
                                             engine::CatchPresses::Yes);
    background.SetType(Image::Type::Simple);
    auto& border = Widgets::FillingImage(body, "Border", art.Get("cell_highlight"), engine::Color::White(), artInset);
    border.SetType(Image::Type::Simple);
    // Not named after its field: "Icon" belongs to the grid cells, which scripts tap by that name.
    auto& icon = Widgets::FillingImage(body, "IconPicture", nullptr, engine::Color::White(), artInset + 14);
    icon.SetPreserveAspect(true);
    GameObject& palette = engine.CreateObject("Palette", &body);
    palette.Transform().SetAnchors({1, 1}, {1, 1});
    palette.Transform().SetPivot({1, 1});
    palette.Transform().SetAnchoredPosition({-10, -10});
    palette.Transform().SetSizeDelta({44, 44});
    Widgets::AddImage(palette, art.Get("round_button"), ui::Theme::Border());
    // In the other top corner, so that a locked palette tab shows both marks.
    GameObject& lock = engine.CreateObject("Lock", &body);
    lock.Transform().SetAnchors({0, 1}, {0, 1});
    lock.Transform().SetPivot({0, 1});
    lock.Transform().SetAnchoredPosition({6, -6});
    lock.Transform().SetSizeDelta({60, 60});
    Widgets::AddImage(lock, art.Get("round_button"), engine::Color::White());
    Widgets::FillingImage(lock, "Glyph", art.Get("icon_lock"), ui::Theme::ButtonText(), 14).SetPreserveAspect(true);
    lock.SetActive(false);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    auto& tabIcon = root.AddComponent<ui::TabIcon>();
    tabIcon.Icon = &icon;
    tabIcon.Border = &border;
    tabIcon.BG = &background;
    tabIcon.Transform = &body.Transform();
    tabIcon.Palette = &palette;
    tabIcon.Lock = &lock;
    return tabIcon;
}

struct Templates {
    Image* partImage;
    GameObject* container;
    ui::TabIcon* tabButton;
};

Templates BuildTemplates(engine::Engine& engine, GameObject& root, InterfaceArt& art) {
    GameObject& templates = engine.CreateObject("Templates", &root);
    templates.SetActive(false);
    // Part images hang from the container's top-right corner, as the padding table measures them.
    GameObject& part = engine.CreateObject("spriteTemplate", &templates);
    part.Transform().SetAnchors({1, 1}, {1, 1});
    part.Transform().SetPivot({1, 1});
    auto& partImage = Widgets::AddImage(part, nullptr, engine::Color::White());
    GameObject& container = Widgets::FillingChild(templates, "containerTemplate");
    return {&partImage, &container, &BuildTabButton(engine, templates, art)};
}

// Fills the tab view under its strip of tab buttons: the parts grid, or the colour picker in its place.
// The pivot is the top-left corner, where the grid's content starts.
void PlaceUnderTheStrip(GameObject& object) {
    object.Transform().Stretch();
    object.Transform().SetPivot({0, 1});
    object.Transform().SetOffsetMax({0, -tabStripHeight});
}

// The tab view, the editor area that the hub lays out for the screen: the strip of tab buttons along its
// top, over the parts grid (BuildGrid) and the palette area. The tab bar's component is the tab view's.
ui::TabViewController& BuildTabView(engine::Engine& engine, GameObject& root, InterfaceArt& art) {
    GameObject& view = engine.CreateObject("tabViewController", &root);
    view.Transform().Stretch();
    GameObject& strip = engine.CreateObject("tabStrip", &view);
    strip.Transform().SetAnchors({0, 1}, {1, 1});
    strip.Transform().SetPivot({0.5f, 1});
    strip.Transform().SetSizeDelta({0, tabStripHeight});
    auto& scroll = Widgets::ScrollView(strip, engine::ScrollAxis::Horizontal, "iconsContainer", art.Get("panel"),
                                       ui::Theme::IconBackground());
    GameObject& pointer = engine.CreateObject("tabPointer", &strip);
    pointer.Transform().SetAnchors({0, 0}, {0, 0});
    pointer.Transform().SetPivot({0, 0});
    pointer.Transform().SetSizeDelta({200, 8});
    auto& tabs = view.AddComponent<ui::TabViewController>();
    tabs.iconsContainer = scroll.content;
    tabs.tabPointer = &pointer.AddComponent<ui::PointerController>();
    return tabs;
}

ui::TableViewController& BuildGrid(engine::Engine& engine, GameObject& view, InterfaceArt& art) {
    GameObject& grid = engine.CreateObject("tableViewController", &view);
    PlaceUnderTheStrip(grid);
    auto& scroll = Widgets::ScrollView(grid, engine::ScrollAxis::Vertical, "partsContainerTransform", art.Get("panel"),
                                       engine::Color::White());
    GameObject& content = scroll.content->Object();
    // The indicator rides on the content, so that it stays in view wherever the content stands.
    GameObject& indicator = engine.CreateObject("scrollTransform", &content);
    indicator.Transform().SetAnchors({1, 1}, {1, 1});
    indicator.Transform().SetPivot({1, 0});
    indicator.Transform().SetSizeDelta({24, 96});
    indicator.Transform().SetAnchoredPosition({-8, -96});
    auto& indicatorImage = Widgets::AddImage(indicator, art.Get("scroll_indicator"), {0.4f, 0.4f, 0.4f, 0});
    auto& table = grid.AddComponent<ui::TableViewController>();
    table.partsContainerTransform = &content.Transform();
    table.scrollTransform = &indicator.Transform();
    table.scrollImage = &indicatorImage;
    scroll.onValueChanged.AddListener([&table](Vec2 position) { table.Scroll(position); });
    return table;
}

// The connectivity probe, on an object of its own. It pings nothing until its address is set.
void BuildInternetChecker(engine::Engine& engine, GameObject& root, engine::SceneValues& values) {
    GameObject& object = engine.CreateObject("InternetChecker", &root);
    auto& checker = object.AddComponent<ads::InternetChecker>();
    values.Bind("InternetChecker.pingAddress", checker.pingAddress);
}

void BindValues(engine::SceneValues& values, EditorScene& scene) {
    values.Bind("TabViewController.padding", scene.tabViewController->padding);
    values.Bind("TabViewController.iconsSize", scene.tabViewController->iconsSize);
    values.Bind("TableViewController.padding", scene.tableViewController->padding);
    values.Bind("TableViewController.tilesNumInRow", scene.tableViewController->tilesNumInRow);
    values.Bind("TableViewController.cashSize", scene.tableViewController->cashSize);
    // The simulated advertising SDK's test units; a release sets its own.
    scene.layers->ANDROIDbannerId = "test/android/banner";
    scene.layers->ANDROIDinterstitialId = "test/android/interstitial";
    scene.layers->IOSbannerId = "test/ios/banner";
    scene.layers->IOSinterstitialId = "test/ios/interstitial";
    values.Bind("Layers.ANDROIDbannerId", scene.layers->ANDROIDbannerId);
    values.Bind("Layers.ANDROIDinterstitialId", scene.layers->ANDROIDinterstitialId);
    values.Bind("Layers.IOSbannerId", scene.layers->IOSbannerId);
    values.Bind("Layers.IOSinterstitialId", scene.layers->IOSinterstitialId);
}

} // namespace

EditorScene EditorScene::Build(engine::Engine& engine, GameObject& sceneRoot, engine::SceneValues& values) {
    return Build(engine, sceneRoot, values, platform::NativeServices{});
}

EditorScene EditorScene::Build(engine::Engine& engine, GameObject& sceneRoot, engine::SceneValues& values,
                               const platform::NativeServices& services) {
    InterfaceArt art(engine.GetResources());
    EditorScene scene;
    GameObject& root = engine.CreateObject("Canvas", &sceneRoot);
    scene.canvas = &root.AddComponent<engine::Canvas>();
    scene.canvas->SetClearColor(ui::Theme::Background());
    scene.theme = &root.AddComponent<ui::Theme>();
    scene.theme->Backgrounds.push_back(&Widgets::FillingImage(root, "Background", nullptr, engine::Color::White()));

    GameObject& avatarArea = engine.CreateObject("AvatarArea", &root);
    scene.theme->Borders.push_back(
        &Widgets::FillingImage(avatarArea, "AvatarFrame", art.Get("panel"), engine::Color::White(), 12));
    GameObject& hub = engine.CreateObject("Layers", &avatarArea);
    hub.Transform().SetSizeDelta({1024, 1024});
    hub.AddComponent<engine::RectMask>();
    scene.layers = &hub.AddComponent<model::Layers>();

    scene.tabViewController = &BuildTabView(engine, root, art);
    GameObject& tabView = scene.tabViewController->Object();
    scene.tableViewController = &BuildGrid(engine, tabView, art);
    scene.gridScroll = scene.tableViewController->Object().GetComponent<engine::ScrollRect>();
    GameObject& paletteArea = engine.CreateObject("PaletteArea", &tabView);
    PlaceUnderTheStrip(paletteArea);
    BannerStripBuilder banner = BannerStripBuilder::Build(root, art, values);
    scene.theme->Backgrounds.push_back(banner.background);
    scene.offlineAds = banner.offlineAds;
    Templates templates = BuildTemplates(engine, root, art);

    ui::TabViewController& tabs = *scene.tabViewController;
    tabs.iconTemplate = templates.tabButton;
    tabs.partsContainerTransform = scene.tableViewController->partsContainerTransform;
    tabs.contentScrollRect = scene.gridScroll;
    tabs.tableViewController = scene.tableViewController;

    model::Layers& layers = *scene.layers;
    layers.canvas = scene.canvas;
    layers.spriteTemplate = templates.partImage;
    layers.containerTemplate = templates.container;
    layers.tabViewController = &tabs;
    layers.offlineAds = banner.offlineAds;
    auto& advertising = hub.AddComponent<ads::AdvertisingGlue>();
    advertising.layers = &layers;
    advertising.sdk = services.advertising.get();
    layers.advertising = &advertising;

    layers.tabViewTransform = &tabView.Transform();
    scene.layout = &root.AddComponent<EditorLayout>();
    scene.layout->layers = &layers;
    scene.layout->canvasRect = &root.Transform();
    scene.layout->tabView = &tabView.Transform();
    scene.layout->avatarArea = &avatarArea.Transform();
    scene.layout->avatar = &hub.Transform();
    scene.layout->bannerStrip = &banner.strip->Transform();
    PaletteAreaBuilder palette =
        PaletteAreaBuilder::Build(engine, paletteArea, *templates.container->Parent(), art, layers, tabs);
    // Over the avatar, under the menu and the panels.
    UndoButtonsBuilder::Build(avatarArea, art, layers, *palette.colorPicker);
    platform::AdvertisingSdk* sdk = services.advertising.get();
    // The panels in drawing order, which is also the back key's order from the top down.
    MenuPanelBuilder menu = MenuPanelBuilder::Build(engine, root, avatarArea, art, layers);
    LayerLockBuilder::Build(avatarArea, art, layers, tabs, menu);
    saveload::MenuController& menuController = SlotWindowBuilder::Build(engine, root, art, layers, menu, sdk, values);
    UnlockPanelBuilder unlock = UnlockPanelBuilder::Build(engine, root, avatarArea, art, layers, sdk, values);
    GalleryPanelBuilder::Build(engine, root, art, layers, services.galleryPicker.get());
    // Over the unlock panel that starts it.
    MemoryGameBuilder game = MemoryGameBuilder::Build(engine, root, art, layers, *unlock.controller, values);
    unlock.controller->MiniGame = game.MiniGame;
    menuController.miniGame = game.MiniGame;
    // An SDK banner shows over these two; the others show with the menu, which hides the banner.
    scene.layout->KeepAboveTheBanner(unlock.room->Transform());
    scene.layout->KeepAboveTheBanner(game.room->Transform());
    // Over the other panels: the question comes before anything else, and shows over the menu when asked again.
    ConsentPanelBuilder consent = ConsentPanelBuilder::Build(engine, root, art, layers, values);
    BuildInternetChecker(engine, root, values);
    BindValues(values, scene);
    // After the rest, so that the export's overlay and dialogs cover it.
    TransparencyCapture& capture = ExportOverlayBuilder::Build(engine, root, layers, services, values, art, menu);
    AvatarFileBuilder::Build(root, art, layers, services, capture.alertDialog, menu);
    // Only now do the panels that the menu's back key closes exist.
    menuController.unlockPanel = layers.UnlockPanel;
    menuController.exporter = layers.exporter;
    // The rating panel opens only once the export's alert has been answered, over whatever is left.
    RatingPanelBuilder::Build(root, avatarArea, art, menu, menuController, capture, *scene.theme, values);
    // The privacy settings end the menu, after the avatar's operations.
    consent.AddMenuButton(menu, art);
    // Over everything, the panels and the platform's dialogs included.
    FocusRingBuilder::Build(root, art, layers, tabs, *scene.tableViewController);
    // Last: the loading picture before an interstitial covers everything.
    LoadingScreenBuilder::Build(root, art, *scene.theme, layers, sdk, values);
    return scene;
}

} // namespace scene
