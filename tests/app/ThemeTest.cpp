/*
 * Checks the theme's fixed colours against byte triples, then checks how the component repaints
 * the elements listed in its fields. The second test builds the elements under an inactive root,
 * fills the lists and only then activates the root, so painting starts with everything in place.
 * The expected results combine theme colours with the alpha, disabled colour and fade time that
 * the elements had before.
 */
#include "ui/Theme.h"

#include "engine/EngineTestKit.h"

#include <gtest/gtest.h>

using engine::Color;

namespace {

TEST(Theme, ColoursAreTheirHtmlNotations) {
    EXPECT_EQ(ui::Theme::Border(), Color::FromBytes(255, 173, 187));
    EXPECT_EQ(ui::Theme::PartSelected(), Color::FromBytes(251, 205, 213));
    EXPECT_EQ(ui::Theme::ButtonText(), Color::FromBytes(130, 42, 59));
    EXPECT_EQ(ui::Theme::ButtonPressed(), Color::FromBytes(234, 189, 198));
    // These are Border's own bytes (FF = 255, AD = 173, BB = 187), so it is the form of the string
    // that is refused, not its value.
    EXPECT_THROW(ui::Theme::Html("FFADBB"), std::invalid_argument);
}

TEST(Theme, PaintsTheListedElementsAtCreationKeepingTheirAlpha) {
    enginetest::TestEngine engine;
    engine::GameObject& root = engine->CreateObject("root");
    root.SetActive(false);
    auto& border = engine->CreateObject("border", &root).AddComponent<engine::Image>();
    border.SetColor({0, 0, 0, 0.5f});
    auto& background = engine->CreateObject("background", &root).AddComponent<engine::Image>();
    auto& label = engine->CreateObject("label", &root).AddComponent<engine::Label>();
    label.SetColor({1, 1, 1, 0.25f});
    engine::GameObject& buttonObject = engine->CreateObject("button", &root);
    buttonObject.AddComponent<engine::Image>();
    auto& button = buttonObject.AddComponent<engine::Button>();
    engine::ButtonColors grey = button.Colors();
    grey.disabled = {0.3f, 0.3f, 0.3f, 1};
    button.SetColors(grey);
    engine::GameObject& moreObject = engine->CreateObject("more", &root);
    auto& moreImage = moreObject.AddComponent<engine::Image>();
    // Unlike a listed border, the image of MoreButton does not keep its alpha: this 0.1 has to be
    // gone afterwards.
    moreImage.SetColor({0, 0, 0, 0.1f});
    auto& more = moreObject.AddComponent<engine::Button>();
    auto& moreText = engine->CreateObject("moreText", &moreObject).AddComponent<engine::Label>();

    auto& theme = root.AddComponent<ui::Theme>();
    // Null entries stand before and after real ones: painting must skip them and still reach the
    // rest.
    theme.Borders = {nullptr, &border};
    theme.Backgrounds = {&background, nullptr};
    theme.Texts = {&label};
    theme.Buttons = {nullptr, &button};
    theme.MoreButton = &more;
    theme.MoreButtonText = {&moreText};
    root.SetActive(true);

    EXPECT_EQ(border.GetColor(), (Color{255 / 255.0f, 173 / 255.0f, 187 / 255.0f, 0.5f}));
    EXPECT_EQ(background.GetColor(), ui::Theme::Background());
    EXPECT_EQ(label.GetColor(), (Color{130 / 255.0f, 42 / 255.0f, 59 / 255.0f, 0.25f}));
    EXPECT_EQ(button.Colors().normal, ui::Theme::ButtonNormal());
    EXPECT_EQ(button.Colors().highlighted, ui::Theme::ButtonHighlighted());
    EXPECT_EQ(button.Colors().pressed, ui::Theme::ButtonPressed());
    EXPECT_EQ(button.Colors().selected, ui::Theme::ButtonPressed());
    EXPECT_EQ(button.Colors().disabled, grey.disabled);
    EXPECT_EQ(button.Colors().fadeDuration, grey.fadeDuration);
    EXPECT_EQ(moreImage.GetColor(), ui::Theme::Border()) << "fully opaque";
    EXPECT_EQ(moreText.GetColor(), ui::Theme::ButtonNormal());
}

} // namespace
