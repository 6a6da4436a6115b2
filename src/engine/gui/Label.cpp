#include "engine/gui/Label.h"

#include "engine/Engine.h"
#include "engine/backend/TextRasterizer.h"

#include <cmath>

namespace engine {

namespace {

TextAlign HorizontalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return TextAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return TextAlign::Right;
    default:
        return TextAlign::Center;
    }
}

// 0 for the top, 0.5 for the middle and 1 for the bottom of the rectangle.
float VerticalOf(TextAnchor anchor) {
    int row = static_cast<int>(anchor) / 3;
    return row * 0.5f;
}

float HorizontalFraction(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? 1.0f : 0.5f;
}

} // namespace

void Label::Render(const Layout& wanted, float boxWidth) const {
    TextRasterizer& rasterizer = GetEngine().Text();
    TextRequest request;
    request.text = text;
    request.bold = wanted.bold;
    request.align = HorizontalOf(wanted.alignment);
    request.wrapWidth = wanted.wrapWidth;
    request.lineSpacing = wanted.lineSpacing;
    request.pixelSize = wanted.pixelSize;
    overflowed = false;
    if (bestFit) {
        auto fits = [&] {
            Vec2 size = rasterizer.Measure(request);
            return size.x <= boxWidth + 0.5f && size.y <= wanted.boxHeight + 0.5f;
        };
        // The largest whole pixel size from the wanted one down to the minimum that fits the box. A word
        // too wide for the box makes a size too large: the text shrinks before a word breaks between its
        // letters, and breaks only at the minimum, where it may still overflow.
        float minimum = std::max(1.0f, std::floor(wanted.pixelSize * bestFitMin / std::max(fontSize, 1.0f)));
        request.keepWordsWhole = true;
        while (!fits()) {
            if (request.pixelSize <= minimum) {
                request.keepWordsWhole = false;
                overflowed = !fits();
                break;
            }
            request.pixelSize = std::max(minimum, request.pixelSize - std::max(1.0f, request.pixelSize * 0.05f));
        }
    }
    TextImage& image = rendered.coverage;
    rasterizer.RenderInto(request, image);
    rendered.text = text;
    rendered.layout = wanted;
    if (image.width <= 0 || image.height <= 0) {
        rendered.texture.reset();
        return;
    }
    // The label's own picture is drawn again in place: a label that follows a slider needs no new memory.
    if (rendered.texture) {
        rendered.texture->Reshape(image.width, image.height);
    } else {
        rendered.texture = std::make_shared<Texture>(image.width, image.height);
        rendered.texture->SetName("label");
    }
    std::span<uint8_t> bytes = rendered.texture->MutableBytes();
    for (size_t i = 0; i < image.coverage.size(); ++i) {
        bytes[i * 4 + 0] = 255;
        bytes[i * 4 + 1] = 255;
        bytes[i * 4 + 2] = 255;
        bytes[i * 4 + 3] = image.coverage[i];
    }
    rendered.texture->Apply();
}

void Label::AppendDrawCommands(DrawContext& context) const {
    if (text.empty())
        return;
    Rect box = context.ToScreen(Transform().GetRect());
    float pixelSize = std::round(fontSize * std::abs(context.mapping.scale.y));
    if (pixelSize < 1 || box.width <= 0)
        return;
    Layout wanted;
    wanted.pixelSize = pixelSize;
    wanted.wrapWidth = wrap ? std::floor(box.width) : 0;
    wanted.boxHeight = bestFit ? std::floor(box.height) : 0;
    wanted.bold = bold;
    wanted.alignment = alignment;
    wanted.lineSpacing = lineSpacing;
    if (!(wanted == rendered.layout && text == rendered.text))
        Render(wanted, std::floor(box.width));
    if (!rendered.texture)
        return;
    const Texture& picture = *rendered.texture;
    float width = static_cast<float>(picture.Width());
    float height = static_cast<float>(picture.Height());
    float x = box.x + (box.width - width) * HorizontalFraction(HorizontalOf(alignment));
    float y = box.y + (box.height - height) * VerticalOf(alignment);
    Rect destination{std::round(x), std::round(y), width, height};
    context.list.commands.push_back({rendered.texture, {0, 0, width, height}, destination, DrawColor(), context.clip});
}

} // namespace engine
