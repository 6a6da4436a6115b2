/*
 * Builds one avatar picture by choosing a base layer as the canvas and blending the images of that
 * layer and the later ones onto it. The steps can be driven one by one (TakeBase or StartClear,
 * then MergeImage), run together by ComposeAll, or listed by PlanAll without touching the canvas.
 * MergeImage and PlanAll both get picture, tint and placement from DrawOf, so the two routes agree
 * on them. A canvas must exist before MergeImage, which otherwise blends nothing.
 */
#include "export/AvatarComposer.h"

#include "engine/app/DebugLog.h"
#include "engine/gui/Image.h"
#include "export/TransparencyCapture.h"
#include "model/Layers.h"

#include <iterator>

using engine::Color;
using model::Layer;

namespace {

// The colour of one image of a layer: by the sprite's name in a multiselect layer, else by the layer's
// tag. A multiselect image without a colour of its own shows the tag's colour on screen, and so here.
Color ColorOf(const Layer& layer, const engine::Image& image) {
    if (layer.multiselect) {
        // The caller must have checked HasPicture first, since the sprite is dereferenced here
        // without a test.
        if (auto named = layer.Colors.find(image.GetSprite()->Name()); named != layer.Colors.end())
            return named->second;
    }
    return layer.GetColor(layer.tag);
}

bool HasPicture(const engine::Image* image) { return image && image->GetSprite() && image->GetSprite()->GetTexture(); }

// A null layer or an index past the end gives null, which HasPicture turns into false, so callers
// can test the result once.
const engine::Image* ImageAt(const Layer* layer, size_t j) {
    if (!layer || j >= layer->images.size())
        return nullptr;
    return *std::next(layer->images.begin(), static_cast<std::ptrdiff_t>(j));
}

} // namespace

AvatarComposer::AvatarComposer(std::vector<Layer*> loadedParts, engine::DebugLog& log)
    : layers(std::move(loadedParts)), log(log) {}

AvatarComposer::Picture AvatarComposer::PictureOf(size_t i, size_t j) const {
    const engine::Image* image = ImageAt(layers.at(i), j);
    return HasPicture(image) ? image->GetSprite()->GetTexture() : nullptr;
}

AvatarComposer::Picture AvatarComposer::PictureAfter(size_t i, size_t j) const {
    if (j + 1 < ImageCount(i))
        return PictureOf(i, j + 1);
    // Passes over the same layers as ComposeAll and PlanAll do, by the same Taken test.
    for (size_t next = i + 1; next < Size(); ++next)
        if (Taken(next))
            return PictureOf(next, 0);
    return nullptr;
}

bool AvatarComposer::TakeBase(size_t i, std::vector<Color> pixels) {
    const engine::Image* image = ImageAt(layers.at(i), 0);
    // Enabled() is not asked here: a disabled layer can still become the canvas, though Taken then
    // keeps it from being blended.
    if (!HasPicture(image))
        return false;
    if (!TransparencyCapture::IsCanvas(pixels, log))
        return false;
    if (Color color = ColorOf(*layers[i], *image); color != Color::White())
        TransparencyCapture::colorize(pixels, color);
    canvas = std::move(pixels);
    return true;
}

bool AvatarComposer::Taken(size_t i) const {
    const engine::Image* first = ImageAt(layers.at(i), 0);
    return HasPicture(first) && first->Enabled();
}

size_t AvatarComposer::ImageCount(size_t i) const { return layers.at(i) ? layers[i]->images.size() : 0; }

void AvatarComposer::StartClear() {
    canvas.assign(size_t(TransparencyCapture::canvasSide) * TransparencyCapture::canvasSide, Color::Clear());
}

std::optional<AvatarComposer::Draw> AvatarComposer::DrawOf(size_t i, size_t j) const {
    const Layer& layer = *layers.at(i);
    const engine::Image* image = ImageAt(&layer, j);
    if (!HasPicture(image))
        return std::nullopt;
    Draw draw{image->GetSprite()->GetTexture(), ColorOf(layer, *image)};
    std::vector<int> parts = layer.GetCurrentParts();
    // An image with no matching part keeps finishX and finishY at 0, which puts its square in the
    // canvas's top right corner.
    if (j < parts.size()) {
        TransparencyCapture::Placement placement =
            TransparencyCapture::GetPlacement(model::Layers::paddings, layer.title, parts[j]);
        draw.finishX = placement.finishX;
        draw.finishY = placement.finishY;
    }
    draw.size = static_cast<int>(image->Transform().GetRect().width);
    return draw;
}

bool AvatarComposer::MergeImage(size_t i, size_t j, std::span<const Color> pixels) {
    std::optional<Draw> draw = DrawOf(i, j);
    if (!draw || canvas.empty())
        return false;
    if (draw->tint == Color::White())
        TransparencyCapture::Merge(canvas, pixels, draw->finishX, draw->finishY, draw->size, log);
    else
        TransparencyCapture::MergeColorized(canvas, pixels, draw->tint, draw->finishX, draw->finishY, draw->size, log);
    return true;
}

AvatarComposer::Plan AvatarComposer::PlanAll(CanvasStart start) const {
    Plan plan;
    size_t i = 0;
    if (start == CanvasStart::BaseLayer) {
        for (; i < Size() && !plan.base; ++i) {
            std::optional<Draw> first = DrawOf(i, 0);
            // Only the pixel count is compared, in 64 bits so that the product cannot overflow;
            // 2048 x 512 passes as well as 1024 x 1024.
            if (first && int64_t(first->picture->Width()) * first->picture->Height() ==
                             int64_t(TransparencyCapture::canvasSide) * TransparencyCapture::canvasSide)
                plan.base = first;
        }
        if (!plan.base)
            return plan;
        // The loop's ++i has run once more after the base was found: a base at layer 2 leaves i at
        // 3, and this brings it back to 2.
        --i; // the base layer is blended onto itself too
    }
    for (; i < Size(); ++i) {
        if (!Taken(i))
            continue;
        for (size_t j = 0; j < ImageCount(i); ++j)
            if (std::optional<Draw> draw = DrawOf(i, j))
                plan.draws.push_back(std::move(*draw));
    }
    return plan;
}

std::vector<Color>& AvatarComposer::ComposeAll() {
    auto pixelsOf = [this](size_t i, size_t j) {
        Picture picture = PictureOf(i, j);
        return picture ? picture->GetPixels() : std::vector<Color>();
    };
    size_t i = 0;
    // The index stays on the layer that became the canvas, so the loop below starts there; its
    // pixels are read again because TakeBase consumed the first copy.
    while (i < Size() && !TakeBase(i, pixelsOf(i, 0)))
        ++i;
    if (!HasCanvas())
        return canvas;
    for (; i < Size(); ++i) {
        if (!Taken(i))
            continue;
        for (size_t j = 0; j < ImageCount(i); ++j)
            MergeImage(i, j, pixelsOf(i, j));
    }
    return canvas;
}
