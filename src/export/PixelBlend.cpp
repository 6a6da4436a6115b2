#include "export/PixelBlend.h"

#include <cstring>
#include <utility>

using engine::Color;

namespace {

// N pixels of four channels in one vector register. The compiler's portable vector types keep the blend
// free of branches and of the shuffles that a loop over separate channels needs; N = 1 is one 16-byte
// register (any SIMD unit), N = 2 one 32-byte AVX2 register.
template <std::size_t N> struct VectorTypes {
    typedef float Pixels __attribute__((vector_size(16 * N)));
    typedef int Mask __attribute__((vector_size(16 * N)));
};

template <std::size_t N> struct Lanes {
    using Pixels = typename VectorTypes<N>::Pixels;
    using Mask = typename VectorTypes<N>::Mask;

    static Pixels Load(const Color* c) {
        Pixels v;
        std::memcpy(&v, c, sizeof v);
        return v;
    }
    static void Store(Color* c, Pixels v) { std::memcpy(static_cast<void*>(c), &v, sizeof v); }
    static Pixels Repeat(Color c) {
        Pixels v;
        for (std::size_t i = 0; i < N; ++i) {
            v[4 * i] = c.r;
            v[4 * i + 1] = c.g;
            v[4 * i + 2] = c.b;
            v[4 * i + 3] = c.a;
        }
        return v;
    }
    // Every channel takes its pixel's alpha: lane i takes lane i | 3, a shuffle that both GCC and clang
    // write as one instruction.
    static Pixels Alphas(Pixels v) { return AlphasOf(v, std::make_index_sequence<4 * N>{}); }
    template <std::size_t... Lane> static Pixels AlphasOf(Pixels v, std::index_sequence<Lane...>) {
        return __builtin_shufflevector(v, v, (Lane | 3)...);
    }
    // The alphas kept, the colours zeroed.
    static Pixels AlphaOnly(Pixels v) {
        Mask alphaLanes;
        for (std::size_t i = 0; i < 4 * N; ++i)
            alphaLanes[i] = (i & 3) == 3 ? -1 : 0;
        return reinterpret_cast<Pixels>(reinterpret_cast<Mask>(v) & alphaLanes);
    }

    // Canvas pixels c blended with part pixels p: colours and alpha move towards the part by its alpha
    // limited to 0..1, then the part's alpha is added to the alpha; an empty canvas pixel (alpha exactly
    // 0) takes the part pixel as it is.
    static Pixels Blend(Pixels c, Pixels p) {
        const Pixels zero{};
        const Pixels one = zero + 1;
        Pixels t = Alphas(p);
        t = t > zero ? t : zero;
        t = t < one ? t : one;
        Pixels mixed = (c + (p - c) * t) + AlphaOnly(p);
        return Alphas(c) == zero ? p : mixed;
    }
};

// The three loops for N pixels at a time, the rest one by one.
template <std::size_t N> struct Kernel {
    using Wide = Lanes<N>;
    using Narrow = Lanes<1>;

    static void Multiply(Color* pixels, std::size_t count, Color color) {
        std::size_t i = 0;
        for (const auto factor = Wide::Repeat(color); i + N <= count; i += N)
            Wide::Store(pixels + i, Wide::Load(pixels + i) * factor);
        for (const auto factor = Narrow::Repeat(color); i < count; ++i)
            Narrow::Store(pixels + i, Narrow::Load(pixels + i) * factor);
    }

    static void Blend(Color* __restrict canvas, const Color* __restrict part, std::size_t count) {
        std::size_t i = 0;
        for (; i + N <= count; i += N)
            Wide::Store(canvas + i, Wide::Blend(Wide::Load(canvas + i), Wide::Load(part + i)));
        for (; i < count; ++i)
            Narrow::Store(canvas + i, Narrow::Blend(Narrow::Load(canvas + i), Narrow::Load(part + i)));
    }

    static void BlendTinted(Color* __restrict canvas, const Color* __restrict part, std::size_t count, Color tint) {
        std::size_t i = 0;
        for (const auto factor = Wide::Repeat(tint); i + N <= count; i += N)
            Wide::Store(canvas + i, Wide::Blend(Wide::Load(canvas + i), Wide::Load(part + i) * factor));
        for (const auto factor = Narrow::Repeat(tint); i < count; ++i)
            Narrow::Store(canvas + i, Narrow::Blend(Narrow::Load(canvas + i), Narrow::Load(part + i) * factor));
    }
};

#if defined(__x86_64__) || defined(__i386__)
// x86 processors with AVX2 take two pixels a step; the others one. Both do the same operations in the
// same order on every channel, so the results are identical.
bool HasWideLanes() { return __builtin_cpu_supports("avx2"); }

__attribute__((target("avx2"))) void MultiplyWide(Color* pixels, std::size_t count, Color color) {
    Kernel<2>::Multiply(pixels, count, color);
}
__attribute__((target("avx2"))) void BlendWide(Color* canvas, const Color* part, std::size_t count) {
    Kernel<2>::Blend(canvas, part, count);
}
__attribute__((target("avx2"))) void BlendTintedWide(Color* canvas, const Color* part, std::size_t count, Color tint) {
    Kernel<2>::BlendTinted(canvas, part, count, tint);
}
#else
bool HasWideLanes() { return false; }
void MultiplyWide(Color*, std::size_t, Color) {}
void BlendWide(Color*, const Color*, std::size_t) {}
void BlendTintedWide(Color*, const Color*, std::size_t, Color) {}
#endif

} // namespace

void PixelBlend::Multiply(Color* pixels, std::size_t count, Color color) {
    if (HasWideLanes())
        MultiplyWide(pixels, count, color);
    else
        Kernel<1>::Multiply(pixels, count, color);
}

void PixelBlend::BlendRow(Color* canvas, const Color* part, std::size_t count) {
    if (HasWideLanes())
        BlendWide(canvas, part, count);
    else
        Kernel<1>::Blend(canvas, part, count);
}

void PixelBlend::BlendRowTinted(Color* canvas, const Color* part, std::size_t count, Color tint) {
    if (HasWideLanes())
        BlendTintedWide(canvas, part, count, tint);
    else
        Kernel<1>::BlendTinted(canvas, part, count, tint);
}
