#include "ui/TableCell.h"

#include "engine/scene/CloneMap.h"
#include "ui/Theme.h"

namespace ui {

void TableCell::SetCell(int id, engine::Image* _image, engine::Image* _selecter,
                        engine::RectTransform* _transform, engine::Button* _button) {
    image = _image;
    selecter = _selecter;
    transform = _transform;
    button = _button;
    currentNumber = id;
    selecter->SetColor(Theme::PartSelected());
}

// The highlight is the cell object's own image, so it is shown by enabling the image, not the object.
void TableCell::Select(bool b) {
    selecter->SetEnabled(b);
}

void TableCell::Lock() {
    image->SetColor({0.5f, 0.5f, 0.5f, 1});
}

void TableCell::UnLock() {
    image->SetColor(engine::Color::White());
}

void TableCell::RemapReferences(const engine::CloneMap& map) {
    map.Remap(image);
    map.Remap(selecter);
    map.Remap(button);
    map.Remap(transform);
}

} // namespace ui
