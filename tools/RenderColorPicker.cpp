// Writes a PNG of the colour-picker panel as the headless display draws it, to look at the control
// while working on it: render-color-picker OUT.png [WIDTHxHEIGHT] [#RRGGBB] [TYPED]
// The panel fills the editor's content area for the screen size (under the tab strip in portrait,
// beside the avatar in landscape) and holds a few sample colour buttons. With TYPED, the hex field is
// tapped (which selects its text) and TYPED typed over it, so the picture shows an edit in progress;
// an empty TYPED shows the selection.

#include "engine/Engine.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/backend/Display.h"
#include "engine/backend/SystemServices.h"
#include "engine/backend/TextRasterizer.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/io/FileIO.h"
#include "launch/PlatformBackends.h"
#include "scene/ColorPickerBuilder.h"
#include "ui/ColorPicker.h"
#include "ui/HexColor.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;

// The content area of the editor for a canvas size, by its top-left corner in canvas units.
engine::Rect ContentArea(engine::Vec2 canvas) {
    const float tabStrip = 240, banner = 150;
    if (canvas.x > canvas.y) {
        float side = std::min(canvas.y - banner, canvas.x * 0.5f);
        return {0, tabStrip, canvas.x - side, canvas.y - tabStrip - banner};
    }
    float side = std::min(canvas.x, canvas.y * 0.45f);
    return {0, side + tabStrip, canvas.x, canvas.y - side - tabStrip - banner};
}

void AddSampleButtons(engine::Engine& engine, engine::RectTransform& container) {
    const Color samples[] = {{1, 1, 1, 1},          {0.96f, 0.8f, 0.69f, 1}, {0.36f, 0.22f, 0.12f, 1},
                             {0.1f, 0.1f, 0.1f, 1}, {0.85f, 0.2f, 0.3f, 1},  {0.2f, 0.45f, 0.8f, 1}};
    for (Color c : samples) {
        GameObject& button = engine.CreateObject("ColorButton", &container.Object());
        button.Transform().SetSizeDelta({112, 130});
        button.AddComponent<engine::Image>().SetColor(c);
        GameObject& text = engine.CreateObject("Text", &button);
        text.Transform().Stretch();
        auto& label = text.AddComponent<engine::Label>();
        label.SetFontSize(26);
        label.SetText(std::to_string(int(c.r * 255)) + "\n" + std::to_string(int(c.g * 255)) + "\n" +
                      std::to_string(int(c.b * 255)));
        label.SetColor(c.r + c.g + c.b > 1.5f ? Color{0.2f, 0.2f, 0.2f, 1} : Color::White());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: render-color-picker OUT.png [WIDTHxHEIGHT] [#RRGGBB] [TYPED]\n";
        return 2;
    }
    launch::LaunchOptions options;
    options.headless = true;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &options.screenWidth, &options.screenHeight) != 2) {
        std::cerr << "the size must be WIDTHxHEIGHT\n";
        return 2;
    }
    Color colour = argc > 3
                       ? ui::HexColor::Parse(argv[3], ui::HexColor::Forms::SixOrThreeDigits).value_or(Color::White())
                       : Color{0.85f, 0.45f, 0.2f, 1};
    launch::PlatformBackends backends = launch::CreatePlatformBackends(options);
    engine::EngineOptions engineOptions;
    engine::Engine engine(engineOptions, backends.ForEngine());

    GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>().SetClearColor({0.93f, 0.93f, 0.95f, 1});
    engine.RunFrame();
    engine::Rect area = ContentArea(root.Transform().GetRect().Size());
    GameObject& content = engine.CreateObject("Content", &root);
    content.Transform().SetAnchors({0, 1}, {0, 1});
    content.Transform().SetPivot({0, 1});
    content.Transform().SetAnchoredPosition({area.x, -area.y});
    content.Transform().SetSizeDelta(area.Size());
    ui::ColorPicker& picker = scene::BuildColorPicker(engine, content);
    AddSampleButtons(engine, *picker.colorsContainer);
    picker.SetColor(colour);

    engine::ScriptRunner script(engine);
    script.Frames(2);
    if (argc > 4) {
        script.Tap(picker.hexField->Transform().ScreenRect().Center());
        engine.Inject(engine::InputEvent::Typed(argv[4]));
        script.Frames(1);
    }
    script.WriteScreenshot(argv[1]);
    return 0;
}
