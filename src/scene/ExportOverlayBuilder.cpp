/*
 * Puts the export controls on the editor canvas and connects them to the hub. The menu's export
 * button opens the export sheet, its share button calls the hub, and Build stores in the hub two
 * functions that forward to the TransparencyCapture component. The sheet, the overlay and the
 * system dialogs are created in that order, because later children of the canvas draw over earlier
 * ones. The callbacks hold the hub, the sheet and the component by pointer or reference, so these
 * must live as long as the callbacks can run.
 */
#include "scene/ExportOverlayBuilder.h"

#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/kit/ModalPanel.h"
#include "export/ExportSheet.h"
#include "export/Screenshoter.h"
#include "export/TransparencyCapture.h"
#include "model/Layers.h"
#include "platform/services/NativeServices.h"
#include "scene/ExportSheetBuilder.h"
#include "scene/InterfaceArt.h"
#include "scene/MenuPanelBuilder.h"
#include "scene/SceneText.h"
#include "ui/ProgressText.h"
#include "ui/Rotator.h"
#include "ui/Theme.h"

namespace scene {

namespace {

constexpr float barWidth = 760;
constexpr float barHeight = 60;
constexpr float indicatorSide = 120;
constexpr float margin = 48;
constexpr int indicatorFrames = 8;

// The waiting indicator: the frames "ui/wait_0" ... in turn, so that the overlay shows life even while
// the bar stands still between layers.
void BuildIndicator(engine::GameObject& window, InterfaceArt& art) {
    engine::GameObject& indicator = window.GetEngine().CreateObject("WaitIndicator", &window);
    indicator.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    indicator.Transform().SetPivot({0.5f, 1});
    indicator.Transform().SetAnchoredPosition({0, -margin});
    indicator.Transform().SetSizeDelta({indicatorSide, indicatorSide});
    auto& rotator = indicator.AddComponent<ui::Rotator>();
    // A frame that the art does not have is skipped and the later ones close up, so cadrs ends
    // with zero to eight frames in the order of their numbers.
    for (int k = 0; k < indicatorFrames; ++k)
        if (auto frame = art.Get("wait_" + std::to_string(k)))
            rotator.cadrs.push_back(std::move(frame));
    auto& image = engine::Widgets::AddImage(indicator, rotator.cadrs.empty() ? nullptr : rotator.cadrs.front(),
                                            engine::Color::White());
    image.SetPreserveAspect(true);
    // With no frame the image has no sprite and would show as a plain white square, so the
    // indicator is switched off.
    if (rotator.cadrs.empty())
        indicator.SetActive(false);
}

// The overlay shades the whole editor and catches every press while the export runs; the bar grows
// from its left end as the progress scales it, with the percentage written over it.
engine::GameObject& BuildOverlay(engine::Engine& engine, engine::GameObject& canvas, model::Layers& layers,
                                 InterfaceArt& art) {
    // The window comes to 760 + 2 * 48 = 856 wide and 48 + 120 + 32 + 60 + 48 = 308 high, which
    // leaves 32 between the indicator, hung from the top, and the bar, set up from the bottom.
    engine::ModalPanel modal = engine::ModalPanel::Build(
        canvas, {.name = "exporter",
                 .shade = {0, 0, 0, 0.45f},
                 .windowName = "ExportPanel",
                 .size = {barWidth + 2 * margin, margin + indicatorSide + 32 + barHeight + margin},
                 .sprite = art.Get("panel"),
                 .color = ui::Theme::Icon()});
    BuildIndicator(modal.Window(), art);
    engine::GameObject& track = engine.CreateObject("ProgressTrack", &modal.Window());
    track.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    track.Transform().SetPivot({0.5f, 0});
    track.Transform().SetAnchoredPosition({0, margin});
    track.Transform().SetSizeDelta({barWidth, barHeight});
    engine::Widgets::AddImage(track, art.Get("progress_back"), ui::Theme::IconBackground());
    engine::GameObject& bar = engine.CreateObject("ProgressBar", &track);
    // The anchors span the track's height, so a height of 0 below means as high as the track, 60.
    // The pivot on the left edge keeps that edge in place while the x scale changes. A scale of 0
    // starts the bar empty; at 0.25 it would cover 190 of the 760 units.
    bar.Transform().SetAnchors({0, 0}, {0, 1});
    bar.Transform().SetPivot({0, 0.5f});
    bar.Transform().SetSizeDelta({barWidth, 0});
    bar.Transform().SetLocalScale({0, 1, 1});
    engine::Widgets::AddImage(bar, art.Get("progress_fill"), ui::Theme::Border());
    // Over the bar, not on it: the bar's scale would squeeze the text.
    engine::TextStyle percentage = SceneText::Style(40);
    percentage.bold = true;
    engine::Label& label = engine::Widgets::FillingLabel(track, "ProgressText", "", percentage);
    auto& text = label.Object().AddComponent<ui::ProgressText>();
    text.Label = &label;
    text.Image = &bar.Transform();
    // The hub gets the outer shade, not the window, so that switching this one object takes the
    // shading, the window and the bar together.
    layers.exporter = &modal.Shade();
    layers.ProgressBar = &bar;
    return modal.Shade();
}

// A key is the component's name and the field's name joined by a dot; it must match the name under
// which the value is supplied.
void BindValues(engine::SceneValues& values, TransparencyCapture& capture) {
    values.Bind("TransparencyCapture.ANDROIDstoreLink", capture.ANDROIDstoreLink);
    values.Bind("TransparencyCapture.IOSstoreLink", capture.IOSstoreLink);
    values.Bind("TransparencyCapture.DESKTOPstoreLink", capture.DESKTOPstoreLink);
    values.Bind("TransparencyCapture.addtextPlaceholder", capture.addtextPlaceholder);
}

} // namespace

TransparencyCapture& ExportOverlayBuilder::Build(engine::Engine& engine, engine::GameObject& canvas,
                                                 model::Layers& layers, const platform::NativeServices& services,
                                                 engine::SceneValues& values, InterfaceArt& art,
                                                 MenuPanelBuilder& menu) {
    model::Layers* hub = &layers;
    // The export button asks for the picture's size, background and format first; the sheet starts the export.
    ExportSheet* sheet = &ExportSheetBuilder::Build(canvas, art, layers);
    menu.AddButton("ExportAvatar", "exportbutton", "Export", art.Get("icon_export"), [sheet] { sheet->Open(); });
    menu.AddButton("ShareAvatar", "sharebutton", "Share", art.Get("icon_share"), [hub] { hub->ShareAvatar(); });
    engine::GameObject& object = engine.CreateObject("TransparencyCapture", &canvas);
    auto& capture = object.AddComponent<TransparencyCapture>();
    object.AddComponent<Screenshoter>();
    BuildOverlay(engine, canvas, layers, art);
    // These are plain pointers into the services, which keep ownership and so must outlive the
    // component.
    capture.gallery = services.gallerySaver.get();
    capture.galleryAccess = services.galleryAccess.get();
    // The system dialogs come last, so that those shown in the app cover the overlay too.
    if (services.shareSheet)
        capture.shareSheet = &services.shareSheet(canvas);
    // As with the share sheet, the service is a function that may be empty; the component's
    // pointer then keeps its initial value.
    if (services.alertDialog)
        capture.alertDialog = &services.alertDialog(canvas);
    // The lambdas refer to the component itself, not to a local of this function, so they stay
    // valid after Build returns for as long as the component exists.
    layers.exportAvatarFunction = [&capture](model::Layers& hub) { capture.ExportAvatar(hub); };
    layers.shareAvatarFunction = [&capture](model::Layers& hub) { capture.ShareAvatar(hub); };
    BindValues(values, capture);
    return capture;
}

} // namespace scene
