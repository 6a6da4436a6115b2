#pragma once

#include "platform/services/NativeServices.h"

namespace engine {
class Engine;
class GameObject;
class SceneValues;
} // namespace engine

namespace scene {

// Builds the app's scene under `root`, which is inactive, and binds its scene values. The caller then
// applies the --set overrides and activates the root, so that every component starts with its final
// values. `services` are the native services the export uses.
void BuildAppScene(engine::Engine& engine, engine::GameObject& root, engine::SceneValues& values,
                   platform::NativeServices services);

} // namespace scene
