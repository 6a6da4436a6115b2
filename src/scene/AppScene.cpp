/*
 * Hands the app's scene construction to EditorScene, passing every argument on unchanged.
 */
#include "scene/AppScene.h"

#include "scene/EditorScene.h"

namespace scene {

void BuildAppScene(engine::Engine& engine, engine::GameObject& root, engine::SceneValues& values,
                   const platform::NativeServices& services) {
    EditorScene::Build(engine, root, values, services);
}

} // namespace scene
