#include "saveload/MenuController.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "localization/Local.h"
#include "model/Layers.h"
#include "storage/SaveDateText.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace saveload {

namespace {

bool IsShown(const engine::GameObject* object) { return object && object->ActiveSelf(); }

void Hide(engine::GameObject* object) {
    if (object)
        object->SetActive(false);
}

std::time_t SecondsSince1970(std::filesystem::file_time_type written) {
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

} // namespace

void MenuController::OnCreate() {
    auto& engine = GetEngine();
    if (engine.App().IsDevelopmentEnvironmentOnWindows())
        slotsCount = 20;
    else
        slotsCount = StoredSlotsCount();
    CreateSlots();
    UpdateAge(userAge);
    // Joined from the start too, so that keys asking what shows on top see the panels before any back press.
    JoinBackOrder();
}

int MenuController::StoredSlotsCount() const {
    // A count the window cannot show (a negative one hid every saved slot, a huge one exhausted the
    // memory at start) is read as the nearest one it can: never fewer slots than at first.
    int stored = GetEngine().GetSettings().GetInt("SlotsCount", slotsCount);
    int shown = std::max(slotsCount, std::min(stored, maxSlotsCount));
    if (shown != stored)
        Log("The stored slot count " + std::to_string(stored) + " is out of range: the window shows " +
            std::to_string(shown) + " slots");
    return shown;
}

void MenuController::JoinBackOrder() {
    // The back key closes the topmost shown panel. The scene draws the mini-game over the unlock panel,
    // that over the slot window and the slot window over the menu, so a press closes them in that order;
    // the export overlay, over all of them, stops the press while it shows.
    for (engine::GameObject* panel : {miniGame, unlockPanel, saveLoadWindow})
        if (panel)
            engine::BackKeyPanel::On(*panel, [panel] { panel->SetActive(false); });
    // As when the menu button closes the menu, the banner comes back.
    if (buttons)
        engine::BackKeyPanel::On(*buttons, [this] {
            Hide(buttons);
            layers->ShowBanner();
        });
    if (exporter)
        engine::BackKeyPanel::On(*exporter, nullptr);
}

void MenuController::CreateSlots() {
    for (int n = 1; n <= slotsCount; ++n)
        AddSlot(n);
}

void MenuController::AddSlot(int n) {
    if (!slotPrefab || !saveLoadSlots)
        return;
    std::string name = "slot" + std::to_string(n);
    engine::GameObject& slot = GetEngine().Instantiate(slotPrefab->Object(), saveLoadSlots);
    // Named after its save name, so that scripts can press a given slot.
    slot.SetName(name);
    slot.SetActive(true);
    slot.GetComponent<engine::Button>()->onClick.AddListener([this, name] { ClickSlotButton(name); });
    // Its number, and the date or "empty" that it shows when it has no preview.
    engine::AccessibilityLabel::Describe(slot, [&slot, n] {
        std::string label = localization::Local::getInstance(slot.GetEngine())
                                .getText(localization::Keys::slotlabel, {std::to_string(n)});
        auto* caption = slot.GetComponentInChildren<engine::Label>(true);
        return caption && !caption->Text().empty() ? label + ", " + caption->Text() : label;
    });
}

void MenuController::UpdateSlots() {
    if (!saveLoadSlots)
        return;
    for (size_t i = 0; i < saveLoadSlots->ChildCount(); ++i)
        UpdateSlot(saveLoadSlots->Child(i), "slot" + std::to_string(i + 1));
}

void MenuController::UpdateSlot(engine::GameObject& slot, const std::string& name) {
    auto& engine = GetEngine();
    const std::filesystem::path& folder = engine.App().DataFolder();
    auto* button = slot.GetComponentInChildren<engine::Button>(true);
    if (button)
        button->SetInteractable(true);
    std::string text;
    std::filesystem::path avatarFile = folder / (name + ".avatar");
    std::error_code error;
    if (std::filesystem::is_regular_file(avatarFile, error)) {
        if (!ShowPreview(button, folder / (name + ".avatarPreview"), name)) {
            auto written = std::filesystem::last_write_time(avatarFile, error);
            std::tm local = engine.App().LocalTime(error ? std::time(nullptr) : SecondsSince1970(written));
            text = storage::SaveDateText::Format(local, engine.App().DeviceLanguage(), engine.App().DeviceRegion());
        }
    } else {
        text = localization::Local::getInstance(engine).getText(localization::Keys::emptyslot);
        if (!save && button)
            button->SetInteractable(false);
    }
    if (auto* label = slot.GetComponentInChildren<engine::Label>(true))
        label->SetText(text);
}

bool MenuController::ShowPreview(engine::Button* button, const std::filesystem::path& file, const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(64, 64, engine::TextureFormat::ARGB32);
    try {
        texture->LoadImage(engine::ReadWholeFile(file));
    } catch (const engine::FileReadError& failure) {
        if (failure.GetProblem() != engine::FileReadError::Problem::Missing)
            Log("The preview of " + name + " cannot be shown: " + failure.what());
        return false;
    } catch (const engine::ImageError& failure) {
        Log("The preview of " + name + " cannot be shown: " + failure.what());
        return false;
    }
    texture->SetName(name);
    engine::Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
    if (auto* image = button ? button->Object().GetComponent<engine::Image>() : nullptr)
        image->SetSprite(std::make_shared<engine::Sprite>(texture, whole, engine::Vec2{0.5f, 0.5f}, 100.0f));
    return true;
}

void MenuController::SaveSlots() {
    save = true;
    if (saveLoadWindow)
        saveLoadWindow->SetActive(true);
    UpdateSlots();
}

void MenuController::LoadSlots() {
    save = false;
    if (saveLoadWindow)
        saveLoadWindow->SetActive(true);
    UpdateSlots();
}

void MenuController::HideSlots() { Hide(saveLoadWindow); }

void MenuController::ClickSlotButton(const std::string& slot) {
    if (save) {
        layers->SaveAvatar(slot);
        UpdateSlots();
    } else {
        layers->LoadAvatar(true, slot);
    }
    Hide(buttons);
    Hide(saveLoadWindow);
    layers->ShowBanner();
}

void MenuController::UnlockMoreSlots() {
    // Beyond what the window shows, the next start would leave the new slots out.
    if (slotsCount > maxSlotsCount - 2) {
        Log("The window holds no more than " + std::to_string(maxSlotsCount) + " slots");
        return;
    }
    int old = slotsCount;
    slotsCount += 2;
    GetEngine().GetSettings().SetInt("SlotsCount", slotsCount);
    AddSlot(old + 1);
    AddSlot(old + 2);
    UpdateSlots();
}

void MenuController::ClickMenuButton() {
    if (hasMenuClick)
        return;
    hasMenuClick = true;
    StartTask(MenuButtonTask());
}

engine::Task MenuController::MenuButtonTask() {
    if (IsShown(buttons)) {
        layers->ShowBanner();
    } else {
        bool shown = layers->ShowInterstitial();
        layers->HideBanner();
        if (shown)
            co_await engine::WaitSeconds{0.1};
    }
    Hide(saveLoadWindow);
    if (buttons)
        buttons->SetActive(!buttons->ActiveSelf());
    hasMenuClick = false;
}

void MenuController::OnFrame() {
    if (GetEngine().GetInput().GetKeyDown(engine::Key::Escape))
        Close();
}

void MenuController::Close() {
    // Whatever covers the editor takes the press, one thing per press; the bare editor quits. The panels
    // join at each press, so that the order follows the fields as the scene last set them.
    JoinBackOrder();
    if (!engine::BackKeyPanel::CloseTop(GetEngine()))
        GetEngine().App().Quit();
}

void MenuController::UpdateAge(int age) {
    userAge = age;
    if (moreButton)
        moreButton->SetActive(userAge > 13);
}

} // namespace saveload
