#include "scene/GalleryPanelBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/ScrollRect.h"
#include "model/Layers.h"
#include "platform/services/GalleryPicker.h"
#include "scene/InterfaceArt.h"
#include "scene/NativeGallery.h"
#include "scene/SceneWidgets.h"
#include "ui/GalleryList.h"
#include "ui/Theme.h"

namespace scene {

namespace {

constexpr float windowWidth = 900;
constexpr float windowHeight = 1300;
constexpr float itemHeight = 110;

engine::Button& BuildItemPrefab(engine::Engine& engine, engine::GameObject& window, InterfaceArt& art) {
    engine::GameObject& templates = engine.CreateObject("GalleryTemplates", &window);
    templates.SetActive(false);
    engine::GameObject& item = engine.CreateObject("GalleryItem", &templates);
    item.Transform().SetSizeDelta({windowWidth - 120, itemHeight});
    return SceneWidgets::MakeButton(item, art.Get("button"), "picture.png", nullptr);
}

ui::GalleryList& BuildList(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art) {
    engine::GameObject& panel = SceneWidgets::Filling(engine, "GalleryList", sceneRoot);
    SceneWidgets::AddImage(panel, nullptr, {0, 0, 0, 0.45f}, true);
    panel.SetActive(false);
    engine::GameObject& window = engine.CreateObject("GalleryWindow", &panel);
    window.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    window.Transform().SetSizeDelta({windowWidth, windowHeight});
    SceneWidgets::AddImage(window, art.Get("panel"), ui::Theme::IconBackground(), true);

    engine::GameObject& view = SceneWidgets::Filling(engine, "GalleryView", window, 60);
    view.Transform().SetOffsetMax({-60, -170});
    view.AddComponent<engine::RectMask>();
    SceneWidgets::AddImage(view, nullptr, {1, 1, 1, 0}, true);
    engine::GameObject& items = engine.CreateObject("GalleryItems", &view);
    items.Transform().SetAnchors({0, 1}, {1, 1});
    items.Transform().SetPivot({0.5f, 1});
    items.Transform().SetSizeDelta({0, 0});
    auto& stack = items.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Vertical);
    stack.spacing = 16;
    stack.fitContent = true;
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = &items.Transform();
    scroll.horizontal = false;

    engine::GameObject& close = engine.CreateObject("CloseGalleryList", &window);
    close.Transform().SetAnchors({1, 1}, {1, 1});
    close.Transform().SetAnchoredPosition({-90, -90});
    close.Transform().SetSizeDelta({110, 110});
    auto& closeButton = SceneWidgets::MakeButton(close, art.Get("round_button"), "", nullptr);
    auto& icon = SceneWidgets::AddImage(SceneWidgets::Filling(engine, "Glyph", close, 28), art.Get("icon_close"),
                                        ui::Theme::ButtonText());
    icon.SetPreserveAspect(true);

    auto& list = panel.AddComponent<ui::GalleryList>();
    list.items = &items.Transform();
    list.itemPrefab = &BuildItemPrefab(engine, window, art);
    list.closeButton = &closeButton;
    return list;
}

} // namespace

void GalleryPanelBuilder::Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art,
                                model::Layers& layers, platform::GalleryPicker* gallery) {
    ui::GalleryList& list = BuildList(engine, sceneRoot, art);
    if (!gallery)
        return;
    layers.galleryPicker = gallery;
    sceneRoot.AddComponent<NativeGallery>().picker = gallery;
    gallery->SetListChooser([&list](const std::vector<std::filesystem::path>& pictures,
                                    ui::GalleryList::Chosen chosen) { list.Show(pictures, std::move(chosen)); });
}

} // namespace scene
