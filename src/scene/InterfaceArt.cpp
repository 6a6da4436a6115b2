/*
 * Reads the border table once, at construction, and sets the matching border on each sprite as it
 * is fetched by name.
 */
#include "scene/InterfaceArt.h"

#include "engine/resources/Resources.h"

#include <sstream>

namespace scene {

InterfaceArt::InterfaceArt(engine::Resources& resources) : resources(resources) {
    auto text = resources.LoadText("ui/borders");
    if (!text)
        return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name;
        engine::SpriteBorder border;
        // A blank or incomplete line fails the extraction and is skipped. The order is left,
        // bottom, right, top, and a repeated name keeps its last line.
        if (fields >> name >> border.left >> border.bottom >> border.right >> border.top)
            borders[name] = border;
    }
}

std::shared_ptr<engine::Sprite> InterfaceArt::Get(const std::string& name) {
    auto sprite = resources.LoadSprite("ui/" + name);
    if (sprite)
        if (auto border = borders.find(name); border != borders.end())
            sprite->SetBorder(border->second);
    return sprite;
}

} // namespace scene
