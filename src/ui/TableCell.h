#pragma once

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/scene/Component.h"

namespace ui {

// One cell of the parts grid: the element index it is bound to, its preview, the selection highlight
// behind the preview and its button. The grid creates a fixed pool of them and rebinds them as it scrolls.
class TableCell : public engine::ComponentOf<TableCell> {
public:
    int currentNumber = 0;
    engine::Image* image = nullptr;
    engine::Image* selecter = nullptr;
    engine::Button* button = nullptr;
    engine::RectTransform* transform = nullptr;

    void SetCell(int id, engine::Image* _image, engine::Image* _selecter, engine::RectTransform* _transform,
                 engine::Button* _button);
    void Select(bool b);
    void Lock();
    void UnLock();
    void SetCurrentNumber(int i) { currentNumber = i; }
    int GetCurrentNumber() const { return currentNumber; }
    engine::Image* Image() const { return image; }
    engine::RectTransform* RectTransform() const { return transform; }

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace ui
