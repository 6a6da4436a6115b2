#include "scene/GalleryPanelBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/ModalPanel.h"
#include "model/Layers.h"
#include "platform/services/GalleryPicker.h"
#include "scene/InterfaceArt.h"
#include "scene/NativeGallery.h"
#include "scene/SceneText.h"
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
    engine::Button& button = engine::Widgets::MakeButton(item, art.Get("button"), engine::Color::White(), nullptr);
    SceneText::AddLabel(item, "picture.png", 44);
    return button;
}

ui::GalleryList& BuildList(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art) {
    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "GalleryList",
                                                                     .shade = {0, 0, 0, 0.45f},
                                                                     .windowName = "GalleryWindow",
                                                                     .size = {windowWidth, windowHeight},
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground()});
    engine::GameObject& view = engine::Widgets::FillingChild(modal.Window(), "GalleryView", 60);
    view.Transform().SetOffsetMax({-60, -170});
    engine::RectTransform& items =
        *engine::Widgets::ScrollView(view, engine::ScrollAxis::Vertical, "GalleryItems").content;
    auto& stack =
        items.Object().AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Vertical);
    stack.spacing = 16;
    stack.fitContent = true;
    engine::IconLook close{art.Get("round_button"), art.Get("icon_close"), ui::Theme::ButtonText(), 28};
    engine::Button& closeButton = modal.AddCloseButton("CloseGalleryList", close, {-90, -90}, 110);

    auto& list = modal.Shade().AddComponent<ui::GalleryList>();
    modal.CloseOnBack([&list] { list.Close(); });
    list.items = &items;
    list.itemPrefab = &BuildItemPrefab(engine, modal.Window(), art);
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
