/*
 * Builds a PNG by compressing stripes of rows independently and splicing the results. EncodeStripe
 * filters its rows, deflates them as a headerless fragment and leaves the bytes, their checksum
 * and their uncompressed length in its own slot. Finish walks the slots in row order, merges the
 * checksums and wraps the joined stream in PNG chunks, so it must run after all the encoding calls
 * have returned.
 */
#include "engine/image/StripedPngEncoder.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace engine {

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kFilterSub = 1;
constexpr uint8_t kFilterUp = 2;

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// The length counts the data alone, while the CRC covers type and data, so the checksum starts
// after the length field.
void AppendChunk(std::vector<uint8_t>& out, const char* type, std::span<const uint8_t> data) {
    AppendBigEndian(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
    AppendBigEndian(out, uint32_t(crc));
}

// One row, its filter byte first: the difference from the row above, or from the pixel on the left.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, uint8_t* out) {
    if (above) {
        out[0] = kFilterUp;
        for (size_t i = 0; i < bytes; ++i)
            out[1 + i] = uint8_t(row[i] - above[i]);
    } else {
        out[0] = kFilterSub;
        // The first pixel has no left neighbour and is stored unchanged. Differences wrap modulo
        // 256: 3 after 5 becomes 254.
        for (size_t i = 0; i < bytes; ++i)
            out[1 + i] = uint8_t(row[i] - (i >= 4 ? row[i - 4] : 0));
    }
}

} // namespace

StripedPngEncoder::StripedPngEncoder(int width, int height, int stripeRows)
    : width(width), height(height), stripeRows(stripeRows) {
    if (width < 1 || height < 1 || stripeRows < 1)
        throw std::invalid_argument("a striped PNG needs a size and a stripe height of at least 1");
    // Rounds up so that leftover rows get a stripe: 10 rows in stripes of 4 give (10 + 3) / 4 = 3,
    // the last holding rows 8 and 9. The list keeps this size, so threads can fill separate slots.
    stripes.resize(size_t((height + stripeRows - 1) / stripeRows));
}

int StripedPngEncoder::EndRow(int k) const { return std::min(height, (k + 1) * stripeRows); }

void StripedPngEncoder::EncodeStripe(int k, std::span<const uint8_t> rgba) {
    const size_t rowBytes = size_t(width) * 4;
    if (rgba.size() != rowBytes * size_t(height))
        throw std::invalid_argument("RGBA8 pixels must be exactly width x height x 4 bytes");
    Stripe& stripe = stripes.at(size_t(k));
    int first = FirstRow(k), end = EndRow(k);
    std::vector<uint8_t> filtered(size_t(end - first) * (rowBytes + 1));
    for (int y = first; y < end; ++y)
        FilterRow(rgba.data() + size_t(y) * rowBytes, y > first ? rgba.data() + size_t(y - 1) * rowBytes : nullptr,
                  rowBytes, filtered.data() + size_t(y - first) * (rowBytes + 1));

    z_stream stream{};
    // Negative window bits give raw deflate without a zlib header or trailer; the joined stream
    // may have only one of each, and Finish adds them.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("the PNG stripe's compressor could not start");
    // The extra bytes leave room for the flush marker that ends a stripe other than the last.
    stripe.deflated.resize(deflateBound(&stream, uLong(filtered.size())) + 16);
    stream.next_in = filtered.data();
    stream.avail_in = uInt(filtered.size());
    stream.next_out = stripe.deflated.data();
    stream.avail_out = uInt(stripe.deflated.size());
    // Every stripe but the last ends on a byte boundary without closing the stream, so that the next
    // one's blocks follow it directly.
    bool last = k + 1 == StripeCount();
    int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    bool complete = last ? result == Z_STREAM_END : (result == Z_OK && stream.avail_in == 0);
    stripe.deflated.resize(stream.total_out);
    deflateEnd(&stream);
    if (!complete)
        throw std::runtime_error("a PNG stripe could not be compressed");
    // Taken over the filtered rows with their filter bytes, because zlib's trailer checks the
    // uncompressed stream, not the picture.
    stripe.adler = uint32_t(adler32(1, filtered.data(), uInt(filtered.size())));
    stripe.filteredSize = filtered.size();
    stripe.done = true;
}

std::vector<uint8_t> StripedPngEncoder::Finish() const {
    std::vector<uint8_t> idat = {0x78, 0x01}; // a zlib header: deflate, 32 KiB window, fastest
    uLong adler = 1;
    for (const Stripe& stripe : stripes) {
        if (!stripe.done)
            throw std::logic_error("a PNG stripe is not encoded yet");
        idat.insert(idat.end(), stripe.deflated.begin(), stripe.deflated.end());
        // Combining needs the length of the stripe being appended, in the same order as the bytes
        // joined above. The starting 1 is the Adler-32 of no data.
        adler = adler32_combine(adler, stripe.adler, z_off_t(stripe.filteredSize));
    }
    AppendBigEndian(idat, uint32_t(adler));

    std::vector<uint8_t> header;
    AppendBigEndian(header, uint32_t(width));
    AppendBigEndian(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace

    std::vector<uint8_t> png(std::begin(kSignature), std::end(kSignature));
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", idat);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace engine
