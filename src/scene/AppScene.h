#pragma once


namespace engine {
class Engine;
class GameObject;
class SceneValues;
} // namespace engine

namespace platform {
struct NativeServices;
}

namespace scene {

// Builds the app's scene under `root`, which is inactive, binds its scene values and wires the native
// services to it. The caller then applies the --set overrides and activates the root, so that every
// component starts with its final values.
void BuildAppScene(engine::Engine& engine, engine::GameObject& root, engine::SceneValues& values,
                   const platform::NativeServices& services);

} // namespace scene
