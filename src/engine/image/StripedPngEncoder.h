#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Writes an RGBA8 picture as a PNG quickly, in stripes of rows that several threads can make at once:
// every row is filtered by its difference from the row above (the "up" filter, which suits smooth art and
// flat transparent areas; a stripe's first row takes its difference from the pixel on its left instead,
// so that no stripe waits for another), and each stripe is deflated on its own at zlib's fastest level;
// Finish joins the stripes into the one zlib stream of the PNG. The pixels decode exactly as the ones
// given; the file is larger than ImageCodec::EncodePng's, which the app's own export keeps. The renderer
// writes its pictures with it.
class StripedPngEncoder {
public:
    // A picture of `width` x `height` pixels cut into stripes of `stripeRows` rows from the top (the last
    // one may be shorter). Throws std::invalid_argument for a size or a stripe height below 1.
    StripedPngEncoder(int width, int height, int stripeRows);

    int StripeCount() const { return int(stripes.size()); }
    // The rows of stripe `k`, from the top: [first, end).
    int FirstRow(int k) const { return k * stripeRows; }
    int EndRow(int k) const;
    // Filters and deflates stripe `k` of `rgba` (the whole picture, top row first, width x height x 4
    // bytes; only the stripe's rows are read). Any thread, each stripe once, in any order.
    void EncodeStripe(int k, std::span<const uint8_t> rgba);
    // The PNG file, once every stripe is encoded; throws std::logic_error before.
    std::vector<uint8_t> Finish() const;

private:
    struct Stripe {
        std::vector<uint8_t> deflated;
        uint32_t adler = 1;
        size_t filteredSize = 0;
        bool done = false;
    };

    int width;
    int height;
    int stripeRows;
    std::vector<Stripe> stripes;
};

} // namespace engine
