#include "scene/EditorScene.h"

#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/Widgets.h"
#include "model/Layers.h"
#include "platform/services/NativeServices.h"
#include "scene/EditorLayout.h"
#include "scene/ExportOverlayBuilder.h"
#include "scene/GalleryPanelBuilder.h"
#include "scene/InterfaceArt.h"
#include "scene/MenuPanelBuilder.h"
#include "scene/PaletteAreaBuilder.h"
#include "scene/SlotWindowBuilder.h"
#include "scene/UnlockPanelBuilder.h"
#include "ui/PointerController.h"
#include "ui/TabIcon.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"
#include "ui/Theme.h"

namespace scene {

namespace {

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
    // Inset so that the selected button, scaled by 1.18, still fits the 233-unit strip. Square art drawn
    // whole: slices of a scaled-up button would show seams.
    auto& background =
        Widgets::FillingImage(body, "BG", art.Get("panel"), engine::Color::White(), 8, engine::CatchPresses::Yes);
    background.SetType(Image::Type::Simple);
    auto& border = Widgets::FillingImage(body, "Border", art.Get("cell_highlight"), engine::Color::White(), 8);
    border.SetType(Image::Type::Simple);
    // Not named after its field: "Icon" belongs to the grid cells, which scripts tap by that name.
    auto& icon = Widgets::FillingImage(body, "IconPicture", nullptr, engine::Color::White(), 22);
    icon.SetPreserveAspect(true);
    GameObject& palette = engine.CreateObject("Palette", &body);
    palette.Transform().SetAnchors({1, 1}, {1, 1});
    palette.Transform().SetPivot({1, 1});
    palette.Transform().SetAnchoredPosition({-10, -10});
    palette.Transform().SetSizeDelta({44, 44});
    Widgets::AddImage(palette, art.Get("round_button"), ui::Theme::Border());
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    auto& tabIcon = root.AddComponent<ui::TabIcon>();
    tabIcon.Icon = &icon;
    tabIcon.Border = &border;
    tabIcon.BG = &background;
    tabIcon.Transform = &body.Transform();
    tabIcon.Palette = &palette;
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

ui::TabViewController& BuildTabStrip(engine::Engine& engine, GameObject& root, InterfaceArt& art) {
    GameObject& strip = engine.CreateObject("tabViewController", &root);
    auto& scroll = Widgets::ScrollView(strip, engine::ScrollAxis::Horizontal, "iconsContainer", art.Get("panel"),
                                       ui::Theme::IconBackground());
    GameObject& pointer = engine.CreateObject("tabPointer", &strip);
    pointer.Transform().SetAnchors({0, 0}, {0, 0});
    pointer.Transform().SetPivot({0, 0});
    pointer.Transform().SetSizeDelta({200, 8});
    auto& tabs = strip.AddComponent<ui::TabViewController>();
    tabs.iconsContainer = scroll.content;
    tabs.tabPointer = &pointer.AddComponent<ui::PointerController>();
    return tabs;
}

ui::TableViewController& BuildGrid(engine::Engine& engine, GameObject& root, InterfaceArt& art) {
    GameObject& grid = engine.CreateObject("tableViewController", &root);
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

void BindValues(engine::SceneValues& values, EditorScene& scene) {
    values.Bind("TabViewController.padding", scene.tabViewController->padding);
    values.Bind("TabViewController.iconsSize", scene.tabViewController->iconsSize);
    values.Bind("TableViewController.padding", scene.tableViewController->padding);
    values.Bind("TableViewController.tilesNumInRow", scene.tableViewController->tilesNumInRow);
    values.Bind("TableViewController.cashSize", scene.tableViewController->cashSize);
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

    scene.tabViewController = &BuildTabStrip(engine, root, art);
    scene.tableViewController = &BuildGrid(engine, root, art);
    scene.gridScroll = scene.tableViewController->Object().GetComponent<engine::ScrollRect>();
    GameObject& paletteArea = engine.CreateObject("PaletteArea", &root);
    GameObject& banner = engine.CreateObject("BannerStrip", &root);
    scene.theme->Backgrounds.push_back(&Widgets::AddImage(banner, nullptr, engine::Color::White()));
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

    scene.layout = &root.AddComponent<EditorLayout>();
    scene.layout->canvasRect = &root.Transform();
    scene.layout->avatarArea = &avatarArea.Transform();
    scene.layout->avatar = &hub.Transform();
    scene.layout->tabStrip = &tabs.Transform();
    scene.layout->grid = &scene.tableViewController->Transform();
    scene.layout->palette = &paletteArea.Transform();
    scene.layout->bannerStrip = &banner.Transform();
    scene.layout->tabViewController = &tabs;
    PaletteAreaBuilder::Build(engine, paletteArea, *templates.container->Parent(), art, layers, tabs);
    // The unlock panel first: the slot window's controller hides it with the back key.
    UnlockPanelBuilder::Build(root, art, layers);
    MenuPanelBuilder menu = MenuPanelBuilder::Build(engine, root, avatarArea, art, layers);
    SlotWindowBuilder::Build(engine, root, art, layers, menu);
    GalleryPanelBuilder::Build(engine, root, art, layers, services.galleryPicker.get());
    BindValues(values, scene);
    // Last, so that the export's overlay and dialogs cover everything else.
    ExportOverlayBuilder::Build(engine, root, layers, services, values, art, menu);
    return scene;
}

} // namespace scene
