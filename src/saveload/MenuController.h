#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace model {
class Layers;
}

namespace saveload {

// The editor's menu: the menu button opens and closes the panel `buttons`; the save and load buttons open
// the slot window in save or load mode, whose numbered slots save the avatar into, or load it from, the
// save names "slot" + n through the hub. It also answers the device's back key for the whole editor (the
// panels on top close one per press, its own in the order it gives them; the bare editor quits) and adds
// two slots for a rewarded video. The scene builds it with its references; buttons call it.
class MenuController : public engine::ComponentOf<MenuController> {
public:
    model::Layers* layers = nullptr;
    engine::Button* slotPrefab = nullptr;
    engine::GameObject* buttons = nullptr;
    engine::GameObject* saveLoadSlots = nullptr;
    engine::GameObject* saveLoadWindow = nullptr;
    engine::GameObject* exporter = nullptr;
    engine::GameObject* unlockPanel = nullptr;
    engine::GameObject* miniGame = nullptr;
    engine::GameObject* moreButton = nullptr;
    int userAge = 12;
    bool save = false;
    int slotsCount = 10;
    // The most slots the window shows: room for 145 rewarded videos beyond the first ten, and a count
    // that a start builds in well under a second.
    static constexpr int maxSlotsCount = 300;
    bool hasMenuClick = false;

    void ClickMenuButton();
    void SaveSlots();
    void LoadSlots();
    void HideSlots();
    // Refreshes every slot from its files: the preview picture, else (none, or one that cannot be shown)
    // the save's date and time, else the empty-slot text (and, in load mode, no press).
    void UpdateSlots();
    // Adds two slots, unless the window holds `maxSlotsCount` already.
    void UnlockMoreSlots();
    // `slot` is the save name "slot" + n.
    void ClickSlotButton(const std::string& slot);
    void UpdateAge(int age);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void CreateSlots();
    void AddSlot(int n);
    void JoinBackOrder();
    engine::Task MenuButtonTask();
    void Close();
    int StoredSlotsCount() const;
    void UpdateSlot(engine::GameObject& slot, const std::string& name);
    // Puts the preview picture `file` on the slot's button; false when there is none or it cannot be
    // shown (the slot then shows the date of its save).
    bool ShowPreview(engine::Button* button, const std::filesystem::path& file, const std::string& name);
};

} // namespace saveload
