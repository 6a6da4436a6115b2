#include "scene/GamePictures.h"

#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace scene {

namespace {

// Their previews are a bare face that differs only in a shade or a small detail: pairs of them would look
// alike on the cards.
constexpr std::array<std::string_view, 3> tooAlike{"body", "head", "nose"};

std::vector<std::string> TopLevelTitles(engine::Resources& resources) {
    std::vector<std::string> titles;
    auto text = resources.LoadText("xml/avatar");
    pugi::xml_document document;
    if (!text || !document.load_string(text->c_str()))
        return titles;
    for (const pugi::xml_node& root : document.children("parts"))
        for (const pugi::xml_node& layer : root.children())
            if (layer.type() == pugi::node_element) {
                std::string title = layer.attribute("file").value();
                if (std::find(tooAlike.begin(), tooAlike.end(), title) == tooAlike.end())
                    titles.push_back(std::move(title));
            }
    return titles;
}

} // namespace

std::vector<std::shared_ptr<engine::Sprite>> GamePictures::Choose(engine::Resources& resources, size_t count) {
    std::vector<std::string> titles = TopLevelTitles(resources);
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int part = 0; pictures.size() < count; ++part) {
        bool found = false;
        for (const std::string& title : titles) {
            std::string path = "p/" + title + "_" + std::to_string(part);
            if (pictures.size() == count || !resources.Exists(path))
                continue;
            if (auto sprite = resources.LoadSprite(path)) {
                pictures.push_back(std::move(sprite));
                found = true;
            }
            // The game keeps its own reference; the grid loads its previews by path when it shows them.
            resources.Release(path);
        }
        if (!found)
            break;
    }
    return pictures;
}

} // namespace scene
