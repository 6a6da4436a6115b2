#pragma once

#include <string>

namespace engine {

class Engine;

// The scene as JSON, for scripts and tests: the screen's size and density and, for every object in
// depth-first order, its path, name, whether it is active in the hierarchy, its screen rectangle
// [x, y, w, h] in pixels (origin top-left), its local scale, and where present its image (sprite name,
// colour), label text, button interactable flag and text field (its text, whether it is being edited).
std::string DumpScene(Engine& engine);

} // namespace engine
