/*
 * Reads the display using the size cached in metrics, and writes the queued captures from one
 * shared read and encoding.
 */
#include "engine/app/Screen.h"

#include "engine/backend/FileSystem.h"

namespace engine {

void Screen::Resize(int width, int height) {
    display.Resize(width, height);
    Refresh();
}

std::shared_ptr<Texture> Screen::ReadPixels(RectInt area) const {
    // On a screen 100 high, y 10 from the bottom with height 20 becomes y 70 from the top.
    RectInt fromTop{area.x, metrics.height - area.y - area.height, area.width, area.height};
    return display.ReadPixels(fromTop);
}

void Screen::WritePendingCaptures() {
    if (pendingCaptures.empty())
        return;
    auto frame = display.ReadPixels({0, 0, metrics.width, metrics.height});
    std::vector<uint8_t> png = frame->EncodeToPNG();
    for (auto& file : pendingCaptures)
        files.WriteAtomically(file, png);
    pendingCaptures.clear();
}

} // namespace engine
