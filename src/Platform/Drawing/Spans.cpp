#include "Platform/Drawing/Spans.h"

#include <algorithm>

// SSE2 is always there on x86-64. AVX2 is used where the processor has it, as it tells when the program runs.
#if defined(__SSE2__)
#include <immintrin.h>
#define TESSALY_SPAN_VECTORS 1
#else
#define TESSALY_SPAN_VECTORS 0
#endif

namespace Vellamir::Platform {
namespace {

using Pixel = std::uint32_t;

constexpr Pixel White = 0xFFFFFFFF;

/// One pixel at a time, two channels multiplied at once with the gap between them as room for the product. With
/// premultiplied pixels no channel reaches into the next.
namespace Packed {

constexpr Pixel Even = 0x00FF00FF;
constexpr Pixel Odd = 0xFF00FF00;

/// `ratio` runs from 0 to 256.
[[gnu::always_inline]] inline Pixel Mix(Pixel from, Pixel to, Pixel ratio) {
    const Pixel rest = 256 - ratio;
    return (((from & Even) * rest + (to & Even) * ratio + 0x00800080) >> 8 & Even) |
           (((from >> 8 & Even) * rest + (to >> 8 & Even) * ratio + 0x00800080) & Odd);
}

[[gnu::always_inline]] inline Pixel Over(Pixel source, Pixel target) {
    const Pixel rest = 256 - (source >> 24);
    return source + (((target & Even) * rest >> 8 & Even) | ((target >> 8 & Even) * rest & Odd));
}

[[gnu::always_inline]] inline Pixel Multiply(Pixel a, Pixel b) {
    return ((a >> 24) * ((b >> 24) + 1) >> 8 << 24) | ((a >> 16 & 0xFF) * ((b >> 16 & 0xFF) + 1) >> 8 << 16) |
           ((a >> 8 & 0xFF) * ((b >> 8 & 0xFF) + 1) & 0xFF00) | ((a & 0xFF) * ((b & 0xFF) + 1) >> 8);
}

/// The four texels around a place in 16.16 fixed point, blended.
[[gnu::always_inline]] inline Pixel Sample(const Pixel* texels, int width, int u, int v) {
    const Pixel* top = texels + (v >> 16) * width + (u >> 16);
    const Pixel* bottom = top + width;
    if (top[0] == top[1] && top[0] == bottom[0] && top[0] == bottom[1]) return top[0];
    const Pixel across = u >> 8 & 0xFF;
    return Mix(Mix(top[0], top[1], across), Mix(bottom[0], bottom[1], across), v >> 8 & 0xFF);
}

}  // namespace Packed

/// How the place in the texture and the share of the last colour change from one pixel of a span to the next. At
/// pixel x they are `from + step * x`: in integers, so adding a step a pixel gives exactly that.
struct Steps {
    int u, v;
    /// Of 256, in 16.16 fixed point.
    int ratio;
};

/// The share of the last colour matters only where the colours differ, and spares a division where they do not.
Steps StepsOf(Shade from, Shade to, int count) {
    const int steps = std::max(count - 1, 1);
    return {(to.u - from.u) / steps, (to.v - from.v) / steps, from.color == to.color ? 0 : (256 << 16) / steps};
}

/// What a span's colour does to its texels.
enum class Tint { None, One, Gradient };

/// Draws pixels `begin` to `end` of a span one at a time.
void DrawPixels(Pixel* target, Shade from, Shade to, Steps step, const Bitmap& texture, int begin, int end) {
    const Pixel* texels = texture.pixels.data();
    const int width = texture.width;
    const bool oneColor = from.color == to.color;
    int u = from.u + step.u * begin;
    int v = from.v + step.v * begin;
    int ratio = step.ratio * begin;
    for (int x = begin; x < end; ++x, u += step.u, v += step.v, ratio += step.ratio) {
        const Pixel texel = Packed::Sample(texels, width, u, v);
        if (texel == 0) continue;
        const Pixel color = oneColor ? from.color : Packed::Mix(from.color, to.color, ratio >> 16);
        const Pixel source = color == White ? texel : Packed::Multiply(texel, color);
        target[x] = source >> 24 == 0xFF ? source : Packed::Over(source, target[x]);
    }
}

#if TESSALY_SPAN_VECTORS
/// Four pixels at a time, and what is left past the last four one at a time. Each channel is widened to 16 bits, two
/// pixels to a register, so that the product of two channels has room, and the formulas are those of `Packed`, lane
/// by lane: every result is the same.
namespace Sse2 {

/// The four channels of two pixels, 16 bits each.
using Lanes = __m128i;

struct Pairs {
    Lanes first, second;
};

inline Lanes Splat(int value) {
    return _mm_set1_epi16(static_cast<short>(value));
}

/// The first two of four pixels widened, and the last two.
inline Lanes Low(__m128i pixels) {
    return _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}
inline Lanes High(__m128i pixels) {
    return _mm_unpackhi_epi8(pixels, _mm_setzero_si128());
}

/// Each of four 32-bit values below 2^15, in the four lanes of its pixel.
inline Pairs Spread(__m128i values) {
    const __m128i narrow = _mm_packs_epi32(values, values);    // 0 1 2 3 0 1 2 3
    const __m128i twice = _mm_unpacklo_epi16(narrow, narrow);  // 0 0 1 1 2 2 3 3
    return {_mm_unpacklo_epi32(twice, twice), _mm_unpackhi_epi32(twice, twice)};
}

/// The fraction of a texel, in 256ths, at each of four places in 16.16 fixed point.
inline Pairs Fractions(__m128i places) {
    return Spread(_mm_and_si128(_mm_srli_epi32(places, 8), _mm_set1_epi32(0xFF)));
}

/// `ratio` runs from 0 to 256. Before the shift a lane holds at most 255 * 256 + 128, which fits its 16 bits.
inline Lanes Mix(Lanes from, Lanes to, Lanes ratio) {
    const Lanes rest = _mm_sub_epi16(Splat(256), ratio);
    const Lanes sum = _mm_add_epi16(_mm_mullo_epi16(from, rest), _mm_mullo_epi16(to, ratio));
    return _mm_srli_epi16(_mm_add_epi16(sum, Splat(128)), 8);
}

inline Lanes Multiply(Lanes a, Lanes b) {
    return _mm_srli_epi16(_mm_mullo_epi16(a, _mm_add_epi16(b, Splat(1))), 8);
}

/// What shows of four pixels of `target` through the two pairs of `source`, narrowed again. The high half of the
/// product of 256 times the channel gives the shift by 8.
inline __m128i Under(Pairs source, __m128i target) {
    const auto rest = [](Lanes pair) {
        return _mm_sub_epi16(Splat(256), _mm_shufflehi_epi16(_mm_shufflelo_epi16(pair, 0xFF), 0xFF));
    };
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(zero, target), rest(source.first)),
                            _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, target), rest(source.second)));
}

/// Added 32 bits at a time, as `Packed::Over` adds.
inline __m128i Over(Pairs source, __m128i target) {
    return _mm_add_epi32(_mm_packus_epi16(source.first, source.second), Under(source, target));
}

inline __m128i Load(const Pixel* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}
inline void Store(Pixel* pixels, __m128i value) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), value);
}

inline bool IsZero(__m128i value) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(value, _mm_setzero_si128())) == 0xFFFF;
}

/// Where each of four places in 16.16 fixed point has the top left of its four texels.
inline __m128i TexelIndices(__m128i u, __m128i v, __m128i width) {
    const __m128i rows = _mm_srli_epi32(v, 16);
    // SSE2 multiplies only the even 32-bit lanes, into 64 bits.
    const __m128i even = _mm_mul_epu32(rows, width);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(rows, 32), width);
    const __m128i starts = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
    return _mm_add_epi32(starts, _mm_srli_epi32(u, 16));
}

/// A texel and its right neighbour, for each of two pixels.
inline __m128i SideBySide(const Pixel* first, const Pixel* second) {
    return _mm_unpacklo_epi64(_mm_loadu_si64(first), _mm_loadu_si64(second));
}

/// The four texels of each of two pixels blended, given as they lie in the texture: the top two of the first pixel
/// and of the second, and then the bottom two of each.
inline Lanes Bilinear(__m128i top, __m128i bottom, Lanes across, Lanes down) {
    const __m128 topRow = _mm_castsi128_ps(top);
    const __m128 bottomRow = _mm_castsi128_ps(bottom);
    // The left texels of both pixels, top then bottom, and the right ones.
    const __m128i left = _mm_castps_si128(_mm_shuffle_ps(topRow, bottomRow, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i right = _mm_castps_si128(_mm_shuffle_ps(topRow, bottomRow, _MM_SHUFFLE(3, 1, 3, 1)));
    return Mix(Mix(Low(left), Low(right), across), Mix(High(left), High(right), across), down);
}

/// Draws pixels from `begin` in whole groups of four while they fit before `end`, and returns the first one left.
template <Tint tint>
int DrawFours(Pixel* target, Shade from, Shade to, Steps step, const Bitmap& texture, int begin, int end) {
    if (end - begin < 4) return begin;
    const Pixel* texels = texture.pixels.data();
    const int width = texture.width;
    const __m128i widths = _mm_set1_epi32(width);
    const auto at = [&](int first, int each) {
        return _mm_setr_epi32(first + each * begin, first + each * (begin + 1), first + each * (begin + 2),
                              first + each * (begin + 3));
    };
    __m128i u = at(from.u, step.u);
    __m128i v = at(from.v, step.v);
    __m128i ratio = at(0, step.ratio);
    const Lanes fromColor = Low(_mm_set1_epi32(static_cast<int>(from.color)));
    const Lanes toColor = Low(_mm_set1_epi32(static_cast<int>(to.color)));

    int x = begin;
    for (; x + 4 <= end; x += 4) {
        alignas(16) int index[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(index), TexelIndices(u, v, widths));
        const __m128i top01 = SideBySide(texels + index[0], texels + index[1]);
        const __m128i bottom01 = SideBySide(texels + index[0] + width, texels + index[1] + width);
        const __m128i top23 = SideBySide(texels + index[2], texels + index[3]);
        const __m128i bottom23 = SideBySide(texels + index[2] + width, texels + index[3] + width);
        // Where every texel is transparent the pixels stay as they are.
        if (!IsZero(_mm_or_si128(_mm_or_si128(top01, bottom01), _mm_or_si128(top23, bottom23)))) {
            const Pairs across = Fractions(u);
            const Pairs down = Fractions(v);
            Pairs source{Bilinear(top01, bottom01, across.first, down.first),
                         Bilinear(top23, bottom23, across.second, down.second)};
            if constexpr (tint == Tint::One) {
                source = {Multiply(source.first, fromColor), Multiply(source.second, fromColor)};
            } else if constexpr (tint == Tint::Gradient) {
                const Pairs ratios = Spread(_mm_srli_epi32(ratio, 16));
                source = {Multiply(source.first, Mix(fromColor, toColor, ratios.first)),
                          Multiply(source.second, Mix(fromColor, toColor, ratios.second))};
            }
            Store(target + x, Over(source, Load(target + x)));
        }
        u = _mm_add_epi32(u, _mm_set1_epi32(4 * step.u));
        v = _mm_add_epi32(v, _mm_set1_epi32(4 * step.v));
        ratio = _mm_add_epi32(ratio, _mm_set1_epi32(4 * step.ratio));
    }
    return x;
}

/// Blends one colour over pixels from `begin` in whole groups of four, and returns the first one left.
int OverFours(Pixel* target, Pixel color, int begin, int end) {
    const Lanes widened = Low(_mm_set1_epi32(static_cast<int>(color)));
    const Pairs source{widened, widened};
    int x = begin;
    for (; x + 4 <= end; x += 4) Store(target + x, Over(source, Load(target + x)));
    return x;
}

}  // namespace Sse2

/// Eight pixels at a time, to the end of the span: the last few with masks. A register holds the channels of four
/// pixels in 16 bits each, two in each half, since most AVX2 instructions work within halves: pixels 0, 1, 4 and 5
/// of a group, or 2, 3, 6 and 7, so that packing the two gives back the eight in order. The products are other ones
/// than those of `Packed`, with the same results.
namespace Avx2 {

using Lanes = __m256i;

struct Pairs {
    Lanes first, second;
};

[[gnu::target("avx2")]] inline Lanes Splat(int value) {
    return _mm256_set1_epi16(static_cast<short>(value));
}

[[gnu::target("avx2")]] inline Pairs Widen(__m256i pixels) {
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(pixels, zero), _mm256_unpackhi_epi8(pixels, zero)};
}

/// Each of eight 32-bit values below 2^16, in the four lanes of its pixel.
[[gnu::target("avx2")]] inline Pairs Spread(__m256i values) {
    const __m256i twice = _mm256_or_si256(values, _mm256_slli_epi32(values, 16));
    return {_mm256_unpacklo_epi32(twice, twice), _mm256_unpackhi_epi32(twice, twice)};
}

/// (from·(256−ratio) + to·ratio + 128) >> 8 is from + ((to − from)·ratio + 128) >> 8, rounding down. The rounded high
/// half of a product, (a·b + 2^14) >> 15, gives that last term for a difference and 128 times the ratio, if that fits
/// 16 bits, as the fraction of a texel does: `fraction` is given times 128.
[[gnu::target("avx2")]] inline Lanes MixBy(Lanes from, Lanes to, Lanes fraction) {
    return _mm256_add_epi16(from, _mm256_mulhrs_epi16(_mm256_sub_epi16(to, from), fraction));
}

/// For a ratio up to 256, the difference is doubled: `ratio` is given times 64.
[[gnu::target("avx2")]] inline Lanes Mix(Lanes from, Lanes to, Lanes ratio) {
    const Lanes difference = _mm256_sub_epi16(to, from);
    return _mm256_add_epi16(from, _mm256_mulhrs_epi16(_mm256_add_epi16(difference, difference), ratio));
}

/// The fraction of a texel at each of eight places in 16.16 fixed point, in 256ths, times 128 for `MixBy`.
[[gnu::target("avx2")]] inline Pairs Fractions(__m256i places) {
    return Spread(_mm256_and_si256(_mm256_srli_epi32(places, 1), _mm256_set1_epi32(0xFF << 7)));
}

[[gnu::target("avx2")]] inline Lanes Multiply(Lanes a, Lanes b) {
    return _mm256_srli_epi16(_mm256_mullo_epi16(a, _mm256_add_epi16(b, Splat(1))), 8);
}

/// 256 less the alpha of each pixel, in each of its lanes.
[[gnu::target("avx2")]] inline Lanes Rest(Lanes pixels) {
    const __m256i alpha = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                           7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_sub_epi16(Splat(256), _mm256_shuffle_epi8(pixels, alpha));
}

/// As `Sse2::Under`, for eight pixels.
[[gnu::target("avx2")]] inline __m256i Under(Pairs source, __m256i target) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, target), Rest(source.first)),
                               _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, target), Rest(source.second)));
}

[[gnu::target("avx2")]] inline __m256i Over(Pairs source, __m256i target) {
    return _mm256_add_epi32(_mm256_packus_epi16(source.first, source.second), Under(source, target));
}

/// The first `count` of eight pixels; the rest are left alone and read as 0.
struct Mask {
    __m256i lanes;
    bool whole;
};

[[gnu::target("avx2")]] inline Mask FirstOf(int count) {
    return {_mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)), count >= 8};
}

[[gnu::target("avx2")]] inline __m256i Load(const Pixel* pixels) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

[[gnu::target("avx2")]] inline __m256i Load(const Pixel* pixels, Mask mask) {
    if (mask.whole) return Load(pixels);
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(pixels), mask.lanes);
}

[[gnu::target("avx2")]] inline void Store(Pixel* pixels, __m256i value, Mask mask) {
    if (mask.whole) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), value);
    } else {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels), mask.lanes, value);
    }
}

/// The four texels around each of eight pixels, in the order of the pixels.
struct Around {
    __m256i topLeft, topRight, bottomLeft, bottomRight;
};

/// Where every place lies in one row of texels and within eight of them from `start`, as wherever the texture is
/// drawn level and no smaller than itself, two loads a row hold them all, and each pixel picks its own.
[[gnu::target("avx2")]] inline Around Near(const Pixel* start, int width, __m256i offsets) {
    return {_mm256_permutevar8x32_epi32(Load(start), offsets), _mm256_permutevar8x32_epi32(Load(start + 1), offsets),
            _mm256_permutevar8x32_epi32(Load(start + width), offsets),
            _mm256_permutevar8x32_epi32(Load(start + width + 1), offsets)};
}

/// The texels at `offsets`, each below sixteen, from the sixteen at `start`: each lane picks from the first eight or
/// the next.
[[gnu::target("avx2")]] inline __m256i PickOfSixteen(const Pixel* start, __m256i offsets, __m256i inSecond) {
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(Load(start), offsets),
                              _mm256_permutevar8x32_epi32(Load(start + 8), offsets), inSecond);
}

/// As `Near`, where every place lies within sixteen texels from `start`, as wherever a texture is drawn level and no
/// smaller than half itself.
[[gnu::target("avx2")]] inline Around NearSixteen(const Pixel* start, int width, __m256i offsets) {
    const __m256i inSecond = _mm256_cmpgt_epi32(offsets, _mm256_set1_epi32(7));
    return {PickOfSixteen(start, offsets, inSecond), PickOfSixteen(start + 1, offsets, inSecond),
            PickOfSixteen(start + width, offsets, inSecond), PickOfSixteen(start + width + 1, offsets, inSecond)};
}

/// A texel and its right neighbour for each of two pixels, and in the high half for two more.
[[gnu::target("avx2")]] inline __m256 SideBySide(const Pixel* first, const Pixel* second, const Pixel* third,
                                                 const Pixel* fourth) {
    return _mm256_castsi256_ps(_mm256_inserti128_si256(_mm256_castsi128_si256(Sse2::SideBySide(first, second)),
                                                       Sse2::SideBySide(third, fourth), 1));
}

/// Elsewhere each pixel loads its own.
[[gnu::target("avx2")]] inline Around Apart(const Pixel* texels, int width, __m256i indices) {
    alignas(32) int index[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(index), indices);
    const auto texel = [&](int pixel, int row) { return texels + index[pixel] + row * width; };
    const __m256 top0145 = SideBySide(texel(0, 0), texel(1, 0), texel(4, 0), texel(5, 0));
    const __m256 top2367 = SideBySide(texel(2, 0), texel(3, 0), texel(6, 0), texel(7, 0));
    const __m256 bottom0145 = SideBySide(texel(0, 1), texel(1, 1), texel(4, 1), texel(5, 1));
    const __m256 bottom2367 = SideBySide(texel(2, 1), texel(3, 1), texel(6, 1), texel(7, 1));
    // Every other texel, from each half: the left ones of pixels 0 to 3, then of 4 to 7; and the right ones.
    constexpr int Left = _MM_SHUFFLE(2, 0, 2, 0);
    constexpr int Right = _MM_SHUFFLE(3, 1, 3, 1);
    return {_mm256_castps_si256(_mm256_shuffle_ps(top0145, top2367, Left)),
            _mm256_castps_si256(_mm256_shuffle_ps(top0145, top2367, Right)),
            _mm256_castps_si256(_mm256_shuffle_ps(bottom0145, bottom2367, Left)),
            _mm256_castps_si256(_mm256_shuffle_ps(bottom0145, bottom2367, Right))};
}

[[gnu::target("avx2")]] inline bool IsTransparent(const Around& texels) {
    const __m256i any = _mm256_or_si256(_mm256_or_si256(texels.topLeft, texels.topRight),
                                        _mm256_or_si256(texels.bottomLeft, texels.bottomRight));
    return _mm256_testz_si256(any, any) != 0;
}

[[gnu::target("avx2")]] inline Pairs Bilinear(const Around& texels, Pairs across, Pairs down) {
    const Pairs topLeft = Widen(texels.topLeft);
    const Pairs topRight = Widen(texels.topRight);
    const Pairs bottomLeft = Widen(texels.bottomLeft);
    const Pairs bottomRight = Widen(texels.bottomRight);
    return {MixBy(MixBy(topLeft.first, topRight.first, across.first),
                  MixBy(bottomLeft.first, bottomRight.first, across.first), down.first),
            MixBy(MixBy(topLeft.second, topRight.second, across.second),
                  MixBy(bottomLeft.second, bottomRight.second, across.second), down.second)};
}

/// `first + each * x` for the eight pixels from `x`.
[[gnu::target("avx2")]] inline __m256i Along(int first, int each, int x) {
    return _mm256_add_epi32(_mm256_set1_epi32(first + each * x),
                            _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(each)));
}

/// Where the texels of each eight pixels are found: anywhere, or along one row of texels within eight or sixteen of
/// the leftmost.
enum class Reach { Anywhere, Eight, Sixteen };

/// How many texels a span may step over from one pixel to the next, in 16.16 fixed point, for its eight pixels to lie
/// within `reach` texels.
constexpr int LongestStep(Reach reach) {
    return reach == Reach::Sixteen ? 2 << 16 : 1 << 16;
}

/// How many texels past the leftmost of a group its loads read, in each of the two rows.
constexpr int Overrun(Reach reach) {
    return reach == Reach::Sixteen ? 16 : 8;
}

/// Draws a textured span eight pixels at a time. A level one, along one row of texels, loads them as `Near` or
/// `NearSixteen` in every group and keeps its fractions down.
template <Tint tint, Reach reach>
class TexturedEights {
    static constexpr bool level = reach != Reach::Anywhere;

public:
    [[gnu::target("avx2")]] TexturedEights(Shade from, Shade to, Steps step, const Bitmap& texture, int begin)
        : texels_(texture.pixels.data()),
          width_(texture.width),
          texelCount_(static_cast<int>(texture.pixels.size())),
          step_(step),
          fromColor_(Widen(_mm256_set1_epi32(static_cast<int>(from.color))).first),
          toColor_(Widen(_mm256_set1_epi32(static_cast<int>(to.color))).first),
          u_(Along(from.u, step.u, begin)),
          v_(Along(from.v, step.v, begin)),
          ratio_(Along(0, step.ratio, begin)),
          firstU_(from.u + step.u * begin),
          firstV_(from.v + step.v * begin),
          levelRow_(texels_ + (from.v >> 16) * width_),
          levelDown_(Fractions(v_)) {}

    [[gnu::target("avx2")]] void Draw(Pixel* target, int begin, int end) {
        int x = begin;
        for (; x + 8 <= end; x += 8) Group(target + x, 8, {_mm256_set1_epi32(-1), true});
        if (x < end) Group(target + x, end - x, FirstOf(end - x));
    }

private:
    /// The next `count` pixels, up to eight, from `pixels`. Inlined, so that what changes from group to group stays in
    /// registers.
    [[gnu::target("avx2"), gnu::always_inline]] void Group(Pixel* pixels, int count, Mask mask) {
        const int lastU = firstU_ + step_.u * (count - 1);
        const int left = std::min(firstU_, lastU) >> 16;
        const __m256i offsets = _mm256_sub_epi32(_mm256_srli_epi32(u_, 16), _mm256_set1_epi32(left));
        Around around{};
        if constexpr (reach == Reach::Eight) {
            around = Near(levelRow_ + left, width_, offsets);
        } else if constexpr (reach == Reach::Sixteen) {
            around = NearSixteen(levelRow_ + left, width_, offsets);
        } else {
            const int row = firstV_ >> 16;
            const int lastRow = (firstV_ + step_.v * (count - 1)) >> 16;
            const int across = (std::max(firstU_, lastU) >> 16) - left;
            const bool oneRow = lastRow == row;
            const int start = row * width_ + left;
            if (oneRow && across < 8 && start + width_ + Overrun(Reach::Eight) < texelCount_) {
                around = Near(texels_ + start, width_, offsets);
            } else if (oneRow && across < 16 && start + width_ + Overrun(Reach::Sixteen) < texelCount_) {
                around = NearSixteen(texels_ + start, width_, offsets);
            } else {
                __m256i indices =
                    _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v_, 16), _mm256_set1_epi32(width_)),
                                     _mm256_srli_epi32(u_, 16));
                // Past the end of the span a place may lie outside the texture: those pixels read the first one's.
                if (!mask.whole) {
                    indices = _mm256_blendv_epi8(_mm256_broadcastd_epi32(_mm256_castsi256_si128(indices)), indices,
                                                 mask.lanes);
                }
                around = Apart(texels_, width_, indices);
            }
        }
        // Where every texel is transparent the pixels stay as they are.
        if (!IsTransparent(around)) {
            Pairs source = Bilinear(around, Fractions(u_), level ? levelDown_ : Fractions(v_));
            if constexpr (tint == Tint::One) {
                source = {Multiply(source.first, fromColor_), Multiply(source.second, fromColor_)};
            } else if constexpr (tint == Tint::Gradient) {
                const Pairs ratios = Spread(_mm256_slli_epi32(_mm256_srli_epi32(ratio_, 16), 6));
                source = {Multiply(source.first, Mix(fromColor_, toColor_, ratios.first)),
                          Multiply(source.second, Mix(fromColor_, toColor_, ratios.second))};
            }
            Store(pixels, Over(source, Load(pixels, mask)), mask);
        }

        u_ = _mm256_add_epi32(u_, _mm256_set1_epi32(8 * step_.u));
        firstU_ += 8 * step_.u;
        if constexpr (tint == Tint::Gradient) ratio_ = _mm256_add_epi32(ratio_, _mm256_set1_epi32(8 * step_.ratio));
        if constexpr (!level) {
            v_ = _mm256_add_epi32(v_, _mm256_set1_epi32(8 * step_.v));
            firstV_ += 8 * step_.v;
        }
    }

    const Pixel* texels_;
    int width_;
    int texelCount_;
    Steps step_;
    Lanes fromColor_;
    Lanes toColor_;
    /// Where the next eight pixels are.
    __m256i u_, v_, ratio_;
    /// Where the first of them is.
    int firstU_, firstV_;
    const Pixel* levelRow_;
    Pairs levelDown_;
};

/// Whether a span from `begin` to `end` lies along one row of texels, and every eight pixels within `reach` texels
/// across, with room after the last for the loads of `Near` or `NearSixteen`.
bool IsLevel(Reach reach, Shade from, Steps step, const Bitmap& texture, int begin, int end) {
    if (step.v != 0 || step.u < -LongestStep(reach) || step.u > LongestStep(reach)) return false;
    const int rightmost = std::max(from.u + step.u * begin, from.u + step.u * (end - 1)) >> 16;
    return ((from.v >> 16) + 1) * texture.width + rightmost + Overrun(reach) < static_cast<int>(texture.pixels.size());
}

template <Tint tint>
[[gnu::target("avx2")]] void DrawTextured(Pixel* target, Shade from, Shade to, Steps step, const Bitmap& texture,
                                          int begin, int end) {
    if (IsLevel(Reach::Eight, from, step, texture, begin, end)) {
        TexturedEights<tint, Reach::Eight>(from, to, step, texture, begin).Draw(target, begin, end);
    } else if (IsLevel(Reach::Sixteen, from, step, texture, begin, end)) {
        TexturedEights<tint, Reach::Sixteen>(from, to, step, texture, begin).Draw(target, begin, end);
    } else {
        TexturedEights<tint, Reach::Anywhere>(from, to, step, texture, begin).Draw(target, begin, end);
    }
}

[[gnu::target("avx2")]] void OverEights(Pixel* target, Pixel color, int begin, int end) {
    const Lanes widened = Widen(_mm256_set1_epi32(static_cast<int>(color))).first;
    const Pairs source{widened, widened};
    for (int x = begin; x < end; x += 8) {
        const Mask mask = FirstOf(end - x);
        Store(target + x, Over(source, Load(target + x, mask)), mask);
    }
}

}  // namespace Avx2
#endif

/// A span whose shading does not change.
void DrawOneColor(Pixel* target, Pixel color, int begin, int end, SpanCode code) {
    if (color >> 24 == 0xFF) {
        std::fill(target + begin, target + end, color);
        return;
    }
    if (color == 0) return;
#if TESSALY_SPAN_VECTORS
    if (code == SpanCode::Avx2) {
        Avx2::OverEights(target, color, begin, end);
        return;
    }
    if (code == SpanCode::Sse2) begin = Sse2::OverFours(target, color, begin, end);
#endif
    for (int x = begin; x < end; ++x) target[x] = Packed::Over(color, target[x]);
}

}  // namespace

SpanCode FastestSpanCode() {
#if TESSALY_SPAN_VECTORS
    static const SpanCode fastest = __builtin_cpu_supports("avx2") ? SpanCode::Avx2 : SpanCode::Sse2;
    return fastest;
#else
    return SpanCode::OnePixel;
#endif
}

void DrawSpan(Pixel* pixels, int count, Shade from, Shade to, const Bitmap& texture, int begin, int end,
              SpanCode code) {
    code = std::min(code, FastestSpanCode());
    const bool oneColor = from.color == to.color;
    if (oneColor && from.u == to.u && from.v == to.v) {
        const Pixel texel = Packed::Sample(texture.pixels.data(), texture.width, from.u, from.v);
        DrawOneColor(pixels, Packed::Multiply(texel, from.color), begin, end, code);
        return;
    }
    // A transparent colour hides the texture.
    if (oneColor && from.color == 0) return;

    const Steps step = StepsOf(from, to, count);
    const Tint tint = !oneColor ? Tint::Gradient : from.color == White ? Tint::None : Tint::One;
#if TESSALY_SPAN_VECTORS
    using enum Tint;
    if (code == SpanCode::Avx2) {
        const auto eights = tint == Gradient ? Avx2::DrawTextured<Gradient>
                            : tint == One    ? Avx2::DrawTextured<One>
                                             : Avx2::DrawTextured<None>;
        eights(pixels, from, to, step, texture, begin, end);
        return;
    }
    if (code == SpanCode::Sse2) {
        const auto fours = tint == Gradient ? Sse2::DrawFours<Gradient>
                           : tint == One    ? Sse2::DrawFours<One>
                                            : Sse2::DrawFours<None>;
        begin = fours(pixels, from, to, step, texture, begin, end);
    }
#endif
    // What is left past the last group of four, or all.
    DrawPixels(pixels, from, to, step, texture, begin, end);
}

}  // namespace Vellamir::Platform
