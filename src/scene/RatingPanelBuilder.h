#pragma once

class TransparencyCapture;

namespace engine {
class GameObject;
class SceneValues;
} // namespace engine

namespace saveload {
class MenuController;
}

namespace ui {
class Theme;
}

namespace scene {

class InterfaceArt;
class MenuPanelBuilder;

// The editor's ways out of the app: the rating panel `RatingPanel` (five stars, the "reminder" text, and
// the `ClickOK` and `ClickCancel` buttons of its Rater), shown by a RatingSchedule after the second
// export of a run that reached the gallery; the menu's `moreButton` to the maker's other apps, which the
// menu's age rule shows; and the round `VKButton` on the avatar's top-right corner. It binds their
// addresses as scene values and gives the rating panel to the menu's back key. EditorScene calls it
// once, after the export: the panel opens only when the export's alert has been answered.
class RatingPanelBuilder {
public:
    static void Build(engine::GameObject& canvas, engine::GameObject& avatarArea, InterfaceArt& art,
                      MenuPanelBuilder& menu, saveload::MenuController& controller, TransparencyCapture& capture,
                      ui::Theme& theme, engine::SceneValues& values);
};

} // namespace scene
