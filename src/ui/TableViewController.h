#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"
#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class TableCell;

// The parts grid: square cells in rows of `tilesNumInRow` inside a vertically scrolling view. A fixed pool
// of cells is created on the grid's first frame (before the hub's, which selects the first tab); when the
// content scrolls by one pitch, the row that left the view on one side moves to the other side and is
// bound to the next elements. The tab bar fills it with SetContent; the scene binds Scroll to the scroll
// view's value-changed event.
class TableViewController : public engine::ComponentOf<TableViewController> {
public:
    std::string contentTitle;
    engine::RectTransform* partsContainerTransform = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<TableCell*> cachePool;
    std::function<bool(int)> selectedFunction;
    float padding = 40;
    int tilesNumInRow = 5;
    float tileSize = 0;
    float cellSize = 0;
    int rowNum = 0;
    int cashSize = 40;
    int topNum = 0;
    int bottomNum = 0;
    int elementsNum = 0;
    std::function<void(int)> clickFunction;
    std::vector<std::shared_ptr<engine::Sprite>> content;
    int unlockedCount = 0;
    int currentRow = 0;
    float scrollRectHeight = 0;
    float moveHeight = 0;
    float currentHeight = 0;
    float lastPosition = 0;
    float deltaY = 0;
    float scrollProgress = 0;
    float scrollLimit = 0;
    engine::RectTransform* scrollTransform = nullptr;
    engine::Image* scrollImage = nullptr;
    float scrollTimer = 0;
    int rows = 0;
    int columns = 0;
    // The name of a cell for the keyboard's focus ring, from the content's title and the cell's element
    // index; set by the scene (without it, the element's number from 1).
    std::function<std::string(const std::string& title, int element)> cellLabel;

    // The pool must exist before the hub's first frame selects the first tab.
    TableViewController() { SetExecutionOrder(-100); }
    // A copy takes what the scene sets and creates its own pool.
    TableViewController(const TableViewController& other);

    void SetContent(const std::string& title, const std::vector<std::string>& images,
                    std::function<void(int)> clickFunction, std::function<bool(int)> selectedFunction);
    void OnAllUnlocked();
    void updateSelected() { updateSelected(cachePool); }
    void updateSelected(const std::vector<TableCell*>& selectels);
    // The scroll view's normalised position, y = 1 at the top.
    void Scroll(engine::Vec2 np);

protected:
    void OnCreate() override { scrollRect = Object().GetComponent<engine::ScrollRect>(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CreatePool();
    void click(TableCell& cell);
    void SetMovable(TableCell& movable, int num);
    void PlaceCell(TableCell& cell, float x, float y) const;
    void MoveTopRowDown();
    void MoveBottomRowUp();
};

} // namespace ui
