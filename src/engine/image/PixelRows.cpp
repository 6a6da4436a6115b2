#include "engine/image/PixelRows.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// With AVX2 a pixel's four bytes become doubles, are multiplied by 1/255 and rounded to floats: for
// every byte value that is exactly the float quotient by 255, without a division.
__attribute__((target("avx2"))) void ToColorsWide(const uint8_t* row, Color* target, int count) {
    const __m256d reciprocal = _mm256_set1_pd(1.0 / 255.0);
    for (int x = 0; x < count; ++x) {
        int32_t word;
        std::memcpy(&word, row + 4 * x, sizeof word);
        __m256d channels = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(word)));
        _mm_storeu_ps(&target[x].r, _mm256_cvtpd_ps(_mm256_mul_pd(channels, reciprocal)));
    }
}
#endif

} // namespace

void PixelRows::ToColors(const uint8_t* row, Color* target, int count) {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx2"))
        return ToColorsWide(row, target, count);
#endif
    for (int x = 0; x < count; ++x)
        target[x] = Color::FromBytes(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
}

// The export writes a 1024 x 1024 canvas this way, so x86 converts four pixels per step.
void PixelRows::ToBytes(const Color* source, uint8_t* row, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 scale = _mm_set1_ps(255.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    for (; x + 4 <= count; x += 4) {
        __m128i channels[4];
        for (int k = 0; k < 4; ++k) {
            __m128 v = _mm_loadu_ps(&source[x + k].r);
            v = _mm_min_ps(_mm_max_ps(v, zero), one);
            channels[k] = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, scale), half));
        }
        __m128i bytes =
            _mm_packus_epi16(_mm_packs_epi32(channels[0], channels[1]), _mm_packs_epi32(channels[2], channels[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * x), bytes);
    }
#endif
    for (; x < count; ++x) {
        row[x * 4 + 0] = Color::ToByte(source[x].r);
        row[x * 4 + 1] = Color::ToByte(source[x].g);
        row[x * 4 + 2] = Color::ToByte(source[x].b);
        row[x * 4 + 3] = Color::ToByte(source[x].a);
    }
}

} // namespace engine
