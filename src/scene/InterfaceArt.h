#pragma once

#include "engine/image/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Resources;
}

namespace scene {

// The interface art that the catalogue generator writes under ui/ in the built resources, with the
// nine-slice borders listed in "ui/borders". Missing art is no error: the scene then draws plain colours.
class InterfaceArt {
public:
    explicit InterfaceArt(engine::Resources& resources);

    // The sprite "ui/" + name with its border when it has one, or null when the art is missing.
    std::shared_ptr<engine::Sprite> Get(const std::string& name);

private:
    engine::Resources& resources;
    std::map<std::string, engine::SpriteBorder> borders;
};

} // namespace scene
