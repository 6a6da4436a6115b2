/*
 * Builds the editor's layers from the catalogue and connects them to the tabs. OnCreate reads the
 * padding table, which has to be filled before OnFirstFrame sets the first parts. OnFirstFrame
 * creates the top-level layers with their previews, unlock counters, tabs and children, sorts the
 * leaf layers by depth and gives them containers; the saved avatar is loaded last because its
 * parts need those containers. `ownedLayers` owns the layers, while `layersDictionary` points at
 * the top-level ones and `loadedParts` at the leaves. Palette callbacks refer to layers directly,
 * so the layers must outlive those callbacks.
 */
#include "model/Layers.h"

#include "engine/Engine.h"
#include "ui/GridTab.h"
#include "ui/PaletteTab.h"
#include "ui/TabViewController.h"
#include "ui/Utils.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace model {

std::unordered_map<std::string, std::array<int, 3>> Layers::paddings;

namespace {

constexpr int maxParts = 1000;

// Accepts "true" in any letter case; other text, such as "1" or "yes", counts as false.
bool ParseBool(const char* text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
}

// A whole decimal integer; `value` is left alone when the text is not one.
bool ParseInt(std::string_view text, int& value) {
    int parsed = 0;
    // from_chars accepts no leading blank or plus sign, and the check of `end` rejects trailing
    // text: "-3" passes, while "12px", an empty text and a number too large for an int fail.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(text);
    while (std::getline(stream, field, separator))
        fields.push_back(field);
    // getline yields no field after a final separator, so it is added here: "a b " gives "a", "b"
    // and an empty field.
    if (!text.empty() && text.back() == separator)
        fields.emplace_back();
    return fields;
}

// The distinct colours that the colourable layers hold, in the order they first appear: the palette
// offers them as buttons.
std::vector<engine::Color> ColorsInUse(const std::vector<Layer*>& loadedParts) {
    std::vector<engine::Color> colors;
    for (const Layer* layer : loadedParts) {
        if (!layer->colorize)
            continue;
        for (const auto& [tag, color] : layer->Colors)
            if (std::find(colors.begin(), colors.end(), color) == colors.end())
                colors.push_back(color);
    }
    return colors;
}

} // namespace

// Copies the references to the scene and the callbacks, but not the layers, the dictionary, the
// leaf list or the previews. A copy builds its own in OnFirstFrame, so two hubs do not share
// layers.
Layers::Layers(const Layers& other)
    : ComponentOf(other), canvas(other.canvas), partsContainer(other.partsContainer), menuPanel(other.menuPanel),
      UnlockPanel(other.UnlockPanel), menuButton(other.menuButton), shareButton(other.shareButton),
      avatarButtons(other.avatarButtons),
      spriteTemplate(other.spriteTemplate), containerTemplate(other.containerTemplate),
      tabViewController(other.tabViewController), colorPicker(other.colorPicker),
      colorsContainer(other.colorsContainer), colorPrefab(other.colorPrefab), exporter(other.exporter),
      offlineAds(other.offlineAds), advertising(other.advertising), ANDROIDbannerId(other.ANDROIDbannerId),
      ANDROIDinterstitialId(other.ANDROIDinterstitialId), IOSbannerId(other.IOSbannerId),
      IOSinterstitialId(other.IOSinterstitialId), loadScreen(other.loadScreen), loadProgress(other.loadProgress),
      ProgressBar(other.ProgressBar), galleryPicker(other.galleryPicker), onAvatarEdited(other.onAvatarEdited),
      rerollLocks(other.rerollLocks),
      exportAvatarFunction(other.exportAvatarFunction), shareAvatarFunction(other.shareAvatarFunction) {}

void Layers::OnCreate() {
    auto& engine = GetEngine();
    float pixelsPerUnit = canvas ? canvas->referencePixelsPerUnit : 100;
    float scaleFactor = canvas ? canvas->ScaleFactor() : 1;
    Log(ui::Utils::FloatToString(engine.GetScreen().Dpi()) + "  " + ui::Utils::FloatToString(pixelsPerUnit) + " " +
        ui::Utils::FloatToString(scaleFactor) + " ");
    ReadPaddings();
    if (offlineAds)
        offlineAds->SetUserAge(12);
}

void Layers::ReadPaddings() {
    auto text = GetEngine().GetResources().LoadText("images/sizes");
    if (!text || text->empty()) {
        Log("The padding table images/sizes is missing: part images stand at the top-right corner");
        return;
    }
    for (std::string line : Split(*text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() < 2)
            continue;
        std::vector<std::string> fields = Split(line, ' ');
        std::array<int, 3> numbers{};
        // A line is a part key and three integers, such as "hat_3 512 40 16", and further fields
        // are ignored. Two blanks in a row make an empty field, which is no number when it falls
        // among the three, and the line is then skipped.
        if (fields.size() < 4 || !ParseInt(fields[1], numbers[0]) || !ParseInt(fields[2], numbers[1]) ||
            !ParseInt(fields[3], numbers[2]))
            continue;
        // A later table (another editor in the same process) replaces an entry instead of failing.
        paddings.insert_or_assign(fields[0], numbers);
    }
}

// Attributes may come in any order, so the values that depend on several of them are worked out
// after the loop. A depth that parses makes its condition false and the chain runs on, which does
// nothing because no later name equals "z".
Layer* Layers::ParseLayer(const pugi::xml_node& part) {
    std::string title;
    int z = -1;
    std::string tag;
    bool nullable = false, multiselect = false, colorize = false;
    for (const pugi::xml_attribute& attribute : part.attributes()) {
        std::string name = attribute.name();
        if (name == "file")
            title = attribute.value();
        else if (name == "z" && !ParseInt(attribute.value(), z))
            Log("The depth \"" + std::string(attribute.value()) + "\" of a layer is not a number: -1 is used");
        else if (name == "tag")
            tag = attribute.value();
        else if (name == "nullable")
            nullable = ParseBool(attribute.value());
        else if (name == "multiselect")
            multiselect = ParseBool(attribute.value());
        else if (name == "colorize")
            colorize = ParseBool(attribute.value());
    }
    // Multi-select implies nullable, and an explicit tag makes a layer colourable. With tag="skin"
    // and no colorize attribute, `colorize` is true but `colorizeManager` false: the layer can
    // follow the tag's colour but gets no palette tab. Without a tag the title serves as one.
    ownedLayers.push_back(std::make_unique<Layer>(title, z, tag.empty() ? title : tag, multiselect,
                                                  nullable || multiselect, colorize || !tag.empty(), colorize,
                                                  spriteTemplate));
    Layer* layer = ownedLayers.back().get();
    // Clears the white entry that the constructor stored under the tag, so a new layer holds no
    // colour and adds none to ColorsInUse.
    layer->SetColor(engine::Color::White());
    return layer;
}

void Layers::OnFirstFrame() {
    tabViewTransform = tabViewController ? &tabViewController->Transform() : nullptr;
    TransformProgressBar = ProgressBar ? &ProgressBar->Transform() : nullptr;
    pugi::xml_document document;
    auto text = GetEngine().GetResources().LoadText("xml/avatar");
    if (!text)
        Log("The catalogue xml/avatar is missing");
    else if (auto result = document.load_string(text->c_str()); !result)
        Log(std::string("The catalogue xml/avatar does not parse: ") + result.description());
    loadedParts.clear();
    for (const pugi::xml_node& root : document.children("parts"))
        for (const pugi::xml_node& element : root.children())
            if (element.type() == pugi::node_element)
                LoadTopLevelLayer(element);
    // The sort is stable, so layers of equal depth keep their catalogue order. It must precede
    // CreateContainers, which creates the containers in this order.
    std::stable_sort(loadedParts.begin(), loadedParts.end(),
                     [](const Layer* a, const Layer* b) { return a->z < b->z; });
    CreateContainers();
    SelectFirstTab();
    SetOffsetMin();
    LoadAvatar(false, "autoSave");
}

// A layer with a repeated title stays owned but gets no parts, tabs or children. For the others
// the parts are counted first, because the unlock counter and the choice of tabs both depend on
// `partsNum`.
void Layers::LoadTopLevelLayer(const pugi::xml_node& element) {
    Layer* layer = ParseLayer(element);
    if (!layersDictionary.Add(layer->title, layer)) {
        Log("The catalogue names the layer " + layer->title + " twice: the second one is left out");
        return;
    }
    std::vector<std::string> gridList = DiscoverParts(*layer);
    InitUnlockCounter(*layer);
    if (tabViewController) {
        tabViewController->SetCellClickEvent([this](int z) { ChangePart(z); });
        tabViewController->SetSelectedFunction([this](int z) { return IsSelectedPart(z); });
    }
    AddTabs(*layer, std::move(gridList));
    GetEngine().GetResources().ReleaseUnused();
    AddChildLayers(element, *layer);
}

std::vector<std::string> Layers::DiscoverParts(Layer& layer) {
    auto& resources = GetEngine().GetResources();
    std::vector<std::string> gridList;
    // Numbering has to start at 0 without gaps: with previews 0, 1 and 3 present, the search ends
    // at 2 and the layer has two parts. At most 1000 are looked for.
    for (int i = 0; i < maxParts; ++i) {
        std::string key = layer.title + "_" + std::to_string(i);
        std::string path = "p/" + key;
        // The index answers without touching the file, and a loaded sprite decodes only when drawn.
        if (!resources.Exists(path))
            break;
        auto sprite = resources.LoadSprite(path);
        resources.Release(path);
        if (!sprite)
            break;
        gridList.push_back(path);
        layer.AddPart();
        previewsDictonary[key] = std::move(sprite);
    }
    return gridList;
}

void Layers::InitUnlockCounter(Layer& layer) {
    auto& settings = GetEngine().GetSettings();
    std::string key = "unlocks-" + layer.title;
    int counter = settings.GetInt(key, 0);
    // A missing counter reads as 0 and is given its first value here: 7 parts store 3, 1 part
    // stores 1, and no parts store 0.
    if (counter == 0) {
        // Half the parts, and at least one: a layer's only part would otherwise stay locked, and its
        // stored 0 would make it first seen again on every start.
        counter = std::max(layer.partsNum / 2, std::min(layer.partsNum, 1));
        settings.SetInt(key, counter);
        HasNewContent = 0;
    } else if (counter < layer.partsNum && layer.title != "background") {
        HasNewContent = 1;
    }
    layer.SetImagesCount(layer.partsNum);
    layer.SetUnlockedImagesCount(counter);
}

void Layers::AddTabs(Layer& layer, std::vector<std::string> gridList) {
    if (!tabViewController)
        return;
    auto& resources = GetEngine().GetResources();
    auto change = [this](const std::string& title) { changeLayer(title); };
    // A single part is worth a grid only if it can be taken off again, so a layer with one part
    // that is not nullable gets none. On the background the extra entry comes first, and the part
    // previews start at entry 1.
    if (layer.partsNum > 1 || layer.nullable) {
        if (layer.title == "background")
            gridList.insert(gridList.begin(), "MediaIcon");
        auto icon = resources.LoadSprite("icons/" + layer.title);
        tabViewController->AddTab(std::make_unique<ui::GridTab>(
                                      layer.title, icon, [this](int z) { ChangePart(z); },
                                      [this](int z) { return IsSelectedPart(z); }, std::move(gridList)),
                                  change);
    }
    if (layer.colorizeManager) {
        auto icon = resources.LoadSprite("icons/" + layer.title + "_fill");
        // The palette gets functions instead of values, so it reads the layer's selection and
        // colours as they are at the time of each call.
        ui::PaletteTab::PaletteLayer palette{layer.tag, layer.multiselect, [&layer] { return layer.GetCurrentParts(); },
                                             [&layer](const std::string& tag) { return layer.GetColor(tag); }};
        tabViewController->AddTab(
            std::make_unique<ui::PaletteTab>(
                layer.title, icon, std::move(palette), [this] { return ColorsInUse(loadedParts); },
                [this](const std::string& tag) { PaletteTag = tag; }, colorPicker, colorsContainer, colorPrefab),
            change);
    }
}

void Layers::AddChildLayers(const pugi::xml_node& element, Layer& layer) {
    bool hasChild = false;
    for (const pugi::xml_node& childElement : element.children()) {
        if (childElement.type() != pugi::node_element)
            continue;
        hasChild = true;
        Layer* child = ParseLayer(childElement);
        // Flags are passed down only when set, so a child keeps its own nullable or multi-select
        // flag under a parent without it. Both go together because Select allows several parts
        // only on a nullable layer.
        if (layer.nullable)
            child->setNullable(true);
        if (layer.multiselect)
            child->setMultiselect(true);
        layer.AddChild(child);
        loadedParts.push_back(child);
    }
    // A layer without child elements shows its own images and so counts as a leaf; comments or
    // text inside the element do not change that. Children are not searched for elements of their
    // own.
    if (!hasChild)
        loadedParts.push_back(&layer);
}

void Layers::CreateContainers() {
    auto& engine = GetEngine();
    for (Layer* layer : loadedParts) {
        engine::GameObject& container = containerTemplate ? engine.Instantiate(*containerTemplate, &Object())
                                                          : engine.CreateObject(layer->title, &Object());
        container.SetName(layer->title);
        // The container must be set before part 0 is selected, because AddImageForPart creates the
        // image inside it.
        layer->SetContainer(&container);
        if (!layer->nullable)
            layer->SetPart(0);
    }
}

void Layers::SelectFirstTab() {
    if (!tabViewController || tabViewController->tabs.empty()) {
        Log("The catalogue gives no tab: no layer is current");
        return;
    }
    // Tab 0 opens first. The current layer is then the background if it has a tab, even when that
    // is not tab 0, and otherwise the layer of the first tab.
    tabViewController->ChangeTab(0);
    if (tabViewController->HasTab("background"))
        changeLayer("background");
    else
        changeLayer(tabViewController->GetFirstTab().title);
}

} // namespace model
