/*
 * Shows a long list of sprites through a small pool of cells that are rebound as the view scrolls.
 * CreatePool must run first; SetContent then loads the sprites, sizes the cells and lays the pool
 * out from the top. After that, Scroll adds up the content's movement and moves a row of cells for
 * each whole pitch gathered. The pool's rows stand in the order they have on screen, and
 * bottomNum, topNum and moveHeight must change together with that order, or cells show the wrong
 * elements.
 */
#include "ui/TableViewController.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/Button.h"
#include "ui/TableCell.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ui {

namespace {

// Rounds up so that a part-filled row counts: 12 elements at 5 per row give 3 rows.
int RowsFor(int count, int perRow) { return static_cast<int>(std::ceil(double(count) / double(perRow))); }

bool IsShown(const TableCell& cell) { return cell.image->Object().ActiveSelf(); }

void Show(TableCell& cell, bool shown) { cell.image->Object().SetActive(shown); }

} // namespace

TableViewController::TableViewController(const TableViewController& other)
    : ComponentOf(other), partsContainerTransform(other.partsContainerTransform), padding(other.padding),
      tilesNumInRow(other.tilesNumInRow), cashSize(other.cashSize), scrollTransform(other.scrollTransform),
      scrollImage(other.scrollImage), cellLabel(other.cellLabel) {}

void TableViewController::OnFirstFrame() { CreatePool(); }

void TableViewController::CreatePool() {
    const int R = tilesNumInRow;
    rowNum = RowsFor(cashSize, R);
    auto& engine = GetEngine();
    for (int i = 0; i < rowNum; ++i)
        for (int j = 0; j < R; ++j) {
            engine::GameObject& icon = engine.CreateObject("Icon");
            engine::GameObject& preview = engine.CreateObject("Image", &icon);
            auto& image = preview.AddComponent<engine::Image>();
            preview.Transform().SetLocalScale(engine::Vec3::One());
            preview.Transform().SetAnchors({0, 0}, {1, 1});
            preview.Transform().SetPivot({0, 1});
            preview.Transform().SetOffsetMin({0, 0});
            preview.Transform().SetOffsetMax({0, 0});
            auto& selecter = icon.AddComponent<engine::Image>();
            selecter.SetEnabled(false);
            auto& button = icon.AddComponent<engine::Button>();
            auto& cell = icon.AddComponent<TableCell>();
            // The cell's number is read at the press, so rebinding a cell needs no new listener.
            button.onClick.AddListener([this, &cell] { click(cell); });
            engine::AccessibilityLabel::Describe(icon, [this, &cell] {
                return cellLabel ? cellLabel(contentTitle, cell.currentNumber) : std::to_string(cell.currentNumber + 1);
            });
            // Numbering starts one row early: at 5 per row the first row gets -5 to -1, a spare
            // above the content, and the second gets 0 to 4.
            cell.SetCell((i - 1) * R + j, &image, &selecter, &icon.Transform(), &button);
            cachePool.push_back(&cell);
        }
}

void TableViewController::SetContent(const std::string& title, const std::vector<std::string>& images,
                                     std::function<void(int)> _clickFunction,
                                     std::function<bool(int)> _selectedFunction) {
    auto& resources = GetEngine().GetResources();
    contentTitle = title;
    unlockedCount = GetEngine().GetSettings().GetInt("unlocks-" + title, 0);
    clickFunction = std::move(_clickFunction);
    selectedFunction = std::move(_selectedFunction);
    for (const auto& sprite : content)
        if (sprite)
            resources.Release(sprite);
    content.clear();
    for (const std::string& path : images)
        content.push_back(resources.LoadSprite(path));

    const int R = tilesNumInRow;
    lastPosition = 0;
    scrollProgress = 0;
    topNum = 0;
    // bottomNum is the number at the start of the pool's top row, here the spare one. topNum,
    // counted up below, is the next number to bind at the bottom: 100 elements in 8 rows of 5
    // leave it at 35.
    bottomNum = -R;
    rowNum = RowsFor(cashSize, R);
    // A row has one more gap than it has tiles: width 1200, padding 40 and 5 tiles give (1200 -
    // 240) / 5 = 192, and a pitch of 232.
    tileSize = (partsContainerTransform->GetRect().width - padding * float(R + 1)) / float(R);
    cellSize = padding + tileSize;
    const int length = static_cast<int>(content.size());
    for (int i = 0; i < rowNum; ++i)
        for (int j = 0; j < R; ++j) {
            TableCell& c = *cachePool.at(size_t(i * R + j));
            int n = (i - 1) * R + j;
            Show(c, false);
            if (n >= 0 && n < length) {
                SetMovable(c, n);
                ++topNum;
            }
            c.currentNumber = n;
            engine::RectTransform& rect = *c.transform;
            if (rect.Parent() != partsContainerTransform)
                rect.Object().SetParent(&partsContainerTransform->Object());
            rect.SetLocalScale(engine::Vec3::One());
            rect.SetAnchors({0, 1}, {0, 1});
            rect.SetPivot({0, 1});
            PlaceCell(c, padding + cellSize * float(j), -padding - cellSize * float(i - 1));
        }
    elementsNum = static_cast<int>(images.size());
    currentRow = 0;
    // From here rowNum counts the content's rows instead of the pool's; it sets the height that
    // can be scrolled.
    rowNum = RowsFor(elementsNum, R);
    scrollRectHeight = padding + cellSize * float(rowNum);
    partsContainerTransform->SetSizeDelta({0, scrollRectHeight});
    // The depth of the pool's second row, from which both row moves work out their positions.
    moveHeight = padding;
    scrollLimit = cellSize;
    updateSelected(cachePool);
}

void TableViewController::PlaceCell(TableCell& cell, float x, float y) const {
    cell.transform->SetLocalPosition({x, y, 0});
    cell.transform->SetSizeDelta({tileSize, tileSize});
}

void TableViewController::SetMovable(TableCell& movable, int num) {
    Show(movable, true);
    movable.currentNumber = num;
    movable.image->SetSprite(content.at(size_t(num)));
    std::string lower = contentTitle;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    // The background layer has one more element unlocked than the others: a count of 3 unlocks 0
    // to 3 there, but 0 to 2 elsewhere.
    if (num < unlockedCount || (lower == "background" && num <= unlockedCount))
        movable.UnLock();
    else
        movable.Lock();
}

void TableViewController::updateSelected(const std::vector<TableCell*>& selectels) {
    // A hidden cell may hold a number outside the content, so the function is not asked about it
    // and its highlight goes off.
    for (TableCell* cell : selectels)
        cell->Select(selectedFunction && IsShown(*cell) && selectedFunction(cell->currentNumber));
}

void TableViewController::click(TableCell& cell) {
    // The callback goes first because it may change what selectedFunction answers for the refresh
    // below.
    if (clickFunction)
        clickFunction(cell.currentNumber);
    updateSelected(cachePool);
}

void TableViewController::Scroll(engine::Vec2 np) {
    if (scrollTransform) {
        float b = std::max((1 - np.y) * scrollRectHeight, scrollTransform->SizeDelta().y);
        scrollTransform->SetLocalPosition({scrollTransform->LocalPosition().x, -b, 0});
    }
    // A content that fits its view does not scroll, though a drag pulls it against its ends: it shows
    // no indicator, not even the fading one of the content before.
    if (scrollRectHeight > Transform().GetRect().height) {
        scrollTimer = 1;
    } else {
        // A negative timer keeps OnFrame from painting the indicator visible again.
        scrollTimer = -1;
        if (scrollImage)
            scrollImage->SetColor({0.4f, 0.4f, 0.4f, 0});
    }
    float y = partsContainerTransform->LocalPosition().y;
    deltaY = y - lastPosition;
    lastPosition = y;
    scrollProgress += deltaY;
    // Without a pitch (no content yet) there is no row to move.
    if (scrollLimit <= 0)
        return;
    // One event can cover several rows: at a pitch of 232, a progress of 500 moves two rows and
    // keeps 36 for the next event. Each move changes scrollProgress by one pitch, which ends the
    // loop.
    while (scrollProgress >= scrollLimit)
        MoveTopRowDown();
    while (scrollProgress <= -scrollLimit)
        MoveBottomRowUp();
}

void TableViewController::MoveTopRowDown() {
    const int R = tilesNumInRow;
    ++currentRow;
    scrollProgress -= scrollLimit;
    Log("MOVE UP!");
    // The top row's cells go to the end of the pool, in place: scrolling allocates nothing.
    std::rotate(cachePool.begin(), cachePool.begin() + R, cachePool.end());
    const size_t moved = cachePool.size() - size_t(R);
    int f = static_cast<int>(moved) / R;
    const int length = static_cast<int>(content.size());
    for (int g = 0; g < R; ++g) {
        TableCell& cell = *cachePool[moved + size_t(g)];
        // f is the number of rows that stayed, 7 in a pool of 8, so this lands one pitch below the
        // last of them.
        PlaceCell(cell, padding + cellSize * float(g), -(moveHeight + cellSize * float(f)));
        if (topNum >= 0 && topNum < length)
            SetMovable(cell, topNum);
        else
            Show(cell, false);
        // Both counters advance even past the end of the content, so that scrolling back finds the
        // same numbers again.
        ++topNum;
        ++bottomNum;
    }
    moveHeight += cellSize;
    updateSelected(cachePool);
}

void TableViewController::MoveBottomRowUp() {
    const int R = tilesNumInRow;
    --currentRow;
    scrollProgress += scrollLimit;
    Log("MOVE DOWN!");
    // The bottom row's cells come to the front of the pool, in place, and go above the top row.
    std::rotate(cachePool.begin(), cachePool.end() - R, cachePool.end());
    const int f = 1;
    const int length = static_cast<int>(content.size());
    for (int k = 1; k <= R; ++k) {
        TableCell& cell = *cachePool[size_t(k - 1)];
        --topNum;
        --bottomNum;
        // Numbers count down here, so the row fills from the right: when bottomNum was 5, the
        // first cell takes element 4 in the last of 5 columns.
        PlaceCell(cell, padding + cellSize * float(R - k), -(moveHeight - cellSize * float(f + 1)));
        if (bottomNum >= 0 && bottomNum < length)
            SetMovable(cell, bottomNum);
        else
            Show(cell, false);
    }
    moveHeight -= cellSize;
    updateSelected(cachePool);
}

void TableViewController::OnFrame() {
    scrollTimer -= GetEngine().GetTime().DeltaTime();
    if (scrollTimer >= 0 && scrollImage)
        scrollImage->SetColor({0.4f, 0.4f, 0.4f, scrollTimer});
}

void TableViewController::OnAllUnlocked() {
    for (TableCell* cell : cachePool)
        cell->UnLock();
    // Cells bound later compare against this count, so they come up unlocked too, until SetContent
    // reads the stored count again.
    unlockedCount = INT_MAX;
}

} // namespace ui
