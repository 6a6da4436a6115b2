#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class DebugLog;
class Texture;
} // namespace engine

namespace model {
class Layer;
}

// The composition steps of one avatar export over the drawable layers in depth order: take a base layer
// as the canvas, then blend every image of every layer from the base on, each tinted by its colour and
// placed by its part's padding. The export task runs the steps with its pauses between them, reading the
// pictures' pixels on a worker thread (PartPixels); a benchmark runs them all at once; the renderer takes
// the whole plan of them before reading any pixel and composes it in bands. It reads the layers as they
// are at each step, so a list that changed between two steps is read afresh.
class AvatarComposer {
public:
    AvatarComposer(std::vector<model::Layer*> loadedParts, engine::DebugLog& log);

    using Picture = std::shared_ptr<const engine::Texture>;

    size_t Size() const { return layers.size(); }
    // The picture (texture) that image `j` of layer `i` shows now, or null.
    Picture PictureOf(size_t i, size_t j) const;
    // The picture the composition blends after image `j` of layer `i`, as the layers are now: the
    // layer's next image, else the first image of the next layer composed; null at the end.
    Picture PictureAfter(size_t i, size_t j) const;
    // Makes layer `i` the canvas when it can be: its first image has a picture of exactly 1024 x 1024
    // pixels, given in `pixels` (as Texture::GetPixels gives them), which are tinted by its colour. False
    // (the canvas stays empty) otherwise.
    bool TakeBase(size_t i, std::vector<engine::Color> pixels);
    // Makes a transparent canvas of 1024 x 1024 pixels the start instead of a base layer: the picture
    // without its background.
    void StartClear();
    // Whether layer `i` is composed: its first image is enabled and has a picture.
    bool Taken(size_t i) const;
    // The number of images layer `i` shows now.
    size_t ImageCount(size_t i) const;
    // Blends image `j` of layer `i` onto the canvas, given the pixels of its picture; false when that
    // image has no picture to blend.
    bool MergeImage(size_t i, size_t j, std::span<const engine::Color> pixels);

    bool HasCanvas() const { return !canvas.empty(); }
    std::vector<engine::Color>& Canvas() { return canvas; }

    // One image to blend: its picture, the colour it is multiplied by (white: none), the distances of its
    // square from the canvas's right and top edges, and its side.
    struct Draw {
        Picture picture;
        engine::Color tint;
        int finishX = 0;
        int finishY = 0;
        int size = 0;
    };
    enum class CanvasStart { BaseLayer, Clear };
    // Every step as the layers are now, without reading a pixel: the base (the first layer whose first
    // image's picture is 1024 x 1024 pixels by its file's header, as TakeBase would take it; none to
    // start `Clear` or when no layer can be the base) and every image blended after it, in order. With
    // a base layer and no base, nothing is blended.
    struct Plan {
        std::optional<Draw> base;
        std::vector<Draw> draws;
    };
    Plan PlanAll(CanvasStart start) const;

    // Every step at once, from the first layer that can be the base, reading each picture here (the
    // task's pauses left out); returns the canvas, empty when no layer can be the base.
    std::vector<engine::Color>& ComposeAll();

private:
    // Image `j` of layer `i` as a draw, or none when it has no picture.
    std::optional<Draw> DrawOf(size_t i, size_t j) const;

    std::vector<model::Layer*> layers;
    engine::DebugLog& log;
    std::vector<engine::Color> canvas;
};
