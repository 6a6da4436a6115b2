#include "engine/image/Resampler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// The source samples that make one target sample, with weights that add up to 1.
using Samples = std::vector<std::pair<int, float>>;

// Shrinking: target sample i covers the source span [i * scale, (i + 1) * scale); each source sample
// weighs by how much of it lies in that span.
Samples AreaSamples(int i, double scale, int sourceCount) {
    double begin = i * scale;
    double end = std::min((i + 1) * scale, double(sourceCount));
    Samples samples;
    for (int j = int(std::floor(begin)); j < sourceCount && j < end; ++j)
        samples.emplace_back(j, float((std::min(end, j + 1.0) - std::max(begin, double(j))) / scale));
    return samples;
}

// The Catmull-Rom kernel: 1 at distance 0 and 0 at every other whole distance, so that a target sample
// that falls on a source sample keeps it.
double CatmullRom(double x) {
    x = std::abs(x);
    if (x < 1)
        return 1.5 * x * x * x - 2.5 * x * x + 1;
    if (x < 2)
        return -0.5 * x * x * x + 2.5 * x * x - 4 * x + 2;
    return 0;
}

// Growing: the four source samples around the target sample's centre; those beyond an edge repeat it.
Samples CubicSamples(int i, double scale, int sourceCount) {
    double centre = (i + 0.5) * scale - 0.5;
    int nearest = int(std::floor(centre));
    Samples samples;
    for (int j = nearest - 1; j <= nearest + 2; ++j)
        samples.emplace_back(std::clamp(j, 0, sourceCount - 1), float(CatmullRom(centre - j)));
    return samples;
}

std::vector<Samples> FilterFor(int sourceCount, int targetCount) {
    std::vector<Samples> filter(static_cast<size_t>(targetCount));
    double scale = double(sourceCount) / targetCount;
    for (int i = 0; i < targetCount; ++i)
        filter[size_t(i)] =
            targetCount < sourceCount ? AreaSamples(i, scale, sourceCount) : CubicSamples(i, scale, sourceCount);
    return filter;
}

uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

std::vector<uint8_t> Resampler::Resize(std::span<const uint8_t> rgba, int width, int height, int newWidth,
                                       int newHeight) {
    if (width < 1 || height < 1 || newWidth < 1 || newHeight < 1)
        throw std::invalid_argument("a resize needs sizes of at least 1 pixel");
    if (rgba.size() != size_t(width) * size_t(height) * 4)
        throw std::invalid_argument("RGBA8 pixels must be exactly width x height x 4 bytes");
    if (width == newWidth && height == newHeight)
        return {rgba.begin(), rgba.end()};

    // Across first, on colours weighted by alpha, into a picture of the new width and the old height.
    std::vector<Samples> across = FilterFor(width, newWidth);
    std::vector<float> premultiplied(size_t(width) * 4);
    std::vector<float> wide(size_t(newWidth) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            float alpha = row[x * 4 + 3] / 255.0f;
            for (int c = 0; c < 3; ++c)
                premultiplied[size_t(x) * 4 + size_t(c)] = row[x * 4 + c] / 255.0f * alpha;
            premultiplied[size_t(x) * 4 + 3] = alpha;
        }
        float* target = wide.data() + size_t(y) * size_t(newWidth) * 4;
        for (int x = 0; x < newWidth; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (auto [source, weight] : across[size_t(x)])
                for (int c = 0; c < 4; ++c)
                    sum[c] += premultiplied[size_t(source) * 4 + size_t(c)] * weight;
            std::copy(sum, sum + 4, target + size_t(x) * 4);
        }
    }

    // Then down, back to 8 bits with the alpha divided out again.
    std::vector<Samples> down = FilterFor(height, newHeight);
    std::vector<uint8_t> out(size_t(newWidth) * size_t(newHeight) * 4);
    std::vector<float> sum(size_t(newWidth) * 4);
    for (int y = 0; y < newHeight; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (auto [source, weight] : down[size_t(y)]) {
            const float* row = wide.data() + size_t(source) * size_t(newWidth) * 4;
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += row[i] * weight;
        }
        uint8_t* target = out.data() + size_t(y) * size_t(newWidth) * 4;
        for (int x = 0; x < newWidth; ++x) {
            const float* p = sum.data() + size_t(x) * 4;
            float alpha = std::clamp(p[3], 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                target[x * 4 + c] = alpha > 0 ? ToByte(p[c] / alpha) : 0;
            target[x * 4 + 3] = ToByte(alpha);
        }
    }
    return out;
}

} // namespace engine
