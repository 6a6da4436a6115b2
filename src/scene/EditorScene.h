#pragma once


namespace engine {
class Canvas;
class Engine;
class GameObject;
class ScrollRect;
class SceneValues;
} // namespace engine

namespace ads {
class OfflineAds;
}

namespace model {
class Layers;
}

namespace platform {
struct NativeServices;
}

namespace ui {
class TabViewController;
class TableViewController;
class Theme;
} // namespace ui

namespace scene {

class EditorLayout;

// Builds the editor scene under a root object: a canvas with the avatar square with the hub and its
// templates, the tab strip, the parts grid and the banner strip with the promotional banners, themed and
// laid out for the screen, and binds the scene values of its components. The app's scene entry point and
// the tests call Build; the returned record points at the parts that scripts and tests look at.
class EditorScene {
public:
    engine::Canvas* canvas = nullptr;
    model::Layers* layers = nullptr;
    ui::TabViewController* tabViewController = nullptr;
    ui::TableViewController* tableViewController = nullptr;
    engine::ScrollRect* gridScroll = nullptr;
    ui::Theme* theme = nullptr;
    EditorLayout* layout = nullptr;
    ads::OfflineAds* offlineAds = nullptr;

    // `root` should be inactive: its components start when it is activated, after the values are set.
    static EditorScene Build(engine::Engine& engine, engine::GameObject& root, engine::SceneValues& values,
                             const platform::NativeServices& services);
    static EditorScene Build(engine::Engine& engine, engine::GameObject& root, engine::SceneValues& values);
};

} // namespace scene
