#include "backends/sdl/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace backends {
namespace {

constexpr Uint32 kOpaque = 0xFF000000u;
// Channels step along a row in 16.16 fixed point.
constexpr float kFixedOne = 65536.0f;
constexpr int kFixedMax = (256 << 16) - 1;

Uint32 Pack(Uint32 r, Uint32 g, Uint32 b) {
  return kOpaque | (r << 16) | (g << 8) | b;
}

// `color` over `under` at `alpha` out of 255; red and blue share one multiply, 16 bits apart
// (neither lane can carry: colour times alpha plus under times the rest is at most 255 * 255).
Uint32 Blend(Uint32 under, Uint32 r, Uint32 g, Uint32 b, Uint32 alpha) {
  Uint32 rest = 255 - alpha;
  Uint32 rb = (under & 0xFF00FFu) * rest + ((r << 16) | b) * alpha + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  Uint32 green = ((under >> 8) & 0xFFu) * rest + g * alpha + 0x80u;
  green = ((green + (green >> 8)) >> 8) & 0xFFu;
  return kOpaque | rb | (green << 8);
}

// The 0..255 product of two 0..255 values, rounded.
Uint32 Times(Uint32 a, Uint32 b) {
  Uint32 product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

#if defined(__SSE2__)
// The blend works per 8-bit channel, so four pixels at once in 16-bit lanes give the same
// values: a channel's colour times alpha plus what is under times the rest stays within
// 255 * 255 plus the rounding. Lanes are in memory order, blue first, two pixels to a vector.
struct FourPixels {
  // The colour's channels, with a zero alpha lane: what is painted is made opaque after.
  __m128i colour;

  explicit FourPixels(SDL_Color color)
      : colour(_mm_set_epi16(0, color.r, color.g, color.b, 0, color.r, color.g, color.b)) {}

  // One alpha per lane: the colour over two pixels `under`.
  __m128i BlendTwo(__m128i under, __m128i alpha) const {
    __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(under, rest), _mm_mullo_epi16(colour, alpha));
    sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
  }

  // Pixels 0 and 1 at `lowAlpha`, 2 and 3 at `highAlpha`.
  void Blend(Uint32* at, __m128i lowAlpha, __m128i highAlpha) const {
    const __m128i zero = _mm_setzero_si128();
    __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i low = BlendTwo(_mm_unpacklo_epi8(under, zero), lowAlpha);
    __m128i high = BlendTwo(_mm_unpackhi_epi8(under, zero), highAlpha);
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(at),
        _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(kOpaque))));
  }
};
#endif

// A translucent colour over a run of pixels.
void BlendFlatSpan(Uint32* row, int count, SDL_Color color) {
  if (color.a == 255) {
    std::fill(row, row + count, Pack(color.r, color.g, color.b));
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const FourPixels four(color);
  const __m128i alpha = _mm_set1_epi16(color.a);
  for (; i + 4 <= count; i += 4) four.Blend(row + i, alpha, alpha);
#endif
  for (; i < count; ++i) row[i] = Blend(row[i], color.r, color.g, color.b, color.a);
}

// The first pixel whose centre is at or right of `x`: ceil(x - 0.5),
// without a call, for the window's range of x (from -1 to well past any window's width).
int FirstCentreFrom(float x) {
  constexpr float kShift = 16384.0f;
  return static_cast<int>(kShift) - static_cast<int>(kShift + 0.5f - x);
}

// The first row whose centre is at or below `y`: ceil(y - 0.5), without a call, for y within a
// row above and below the canvas's `rows` (further out, and not a number, count as there).
int FirstRowFrom(float y, int rows) {
  float centre = std::max(-1.0f, std::min(y, static_cast<float>(rows) + 1.0f)) - 0.5f;
  int cut = static_cast<int>(centre);
  return cut + (static_cast<float>(cut) < centre ? 1 : 0);
}

// The channels of one span in 16.16 fixed point: their values at the first pixel and their
// steps along the row.
struct Span {
  int value[4];
  int step[4];
};

// Keeps a channel within 0..255 over `count` pixels: the plane through the corners' colours
// can stray past them by a rounding error at a pixel centre on an edge. Rare, so it may divide.
void Clamp(Span& span, int k, float first, float last, int count) {
  first = std::clamp(first, 0.0f, static_cast<float>(kFixedMax));
  last = std::clamp(last, 0.0f, static_cast<float>(kFixedMax));
  span.value[k] = static_cast<int>(first);
  span.step[k] = count > 1 ? static_cast<int>((last - first) / static_cast<float>(count - 1)) : 0;
}

void PaintOpaqueSpan(Uint32* row, int count, const Span& span) {
  int r = span.value[0];
  int g = span.value[1];
  int b = span.value[2];
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel at its first value plus the steps up to its pixel, as
  // one at a time: within 0..kFixedMax over the span, so its whole part is bits 16 to 23.
  auto four = [](int value, int step) {
    return _mm_set_epi32(value + 3 * step, value + 2 * step, value + step, value);
  };
  __m128i reds = four(r, span.step[0]);
  __m128i greens = four(g, span.step[1]);
  __m128i blues = four(b, span.step[2]);
  const __m128i redSteps = _mm_set1_epi32(4 * span.step[0]);
  const __m128i greenSteps = _mm_set1_epi32(4 * span.step[1]);
  const __m128i blueSteps = _mm_set1_epi32(4 * span.step[2]);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  const __m128i redBits = _mm_set1_epi32(0x00FF0000);
  const __m128i greenBits = _mm_set1_epi32(0x0000FF00);
  for (; i + 4 <= count; i += 4) {
    __m128i pixels = _mm_or_si128(_mm_and_si128(reds, redBits),
                                  _mm_and_si128(_mm_srli_epi32(greens, 8), greenBits));
    pixels = _mm_or_si128(_mm_or_si128(pixels, _mm_srli_epi32(blues, 16)), opaque);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), pixels);
    reds = _mm_add_epi32(reds, redSteps);
    greens = _mm_add_epi32(greens, greenSteps);
    blues = _mm_add_epi32(blues, blueSteps);
  }
  r += i * span.step[0];
  g += i * span.step[1];
  b += i * span.step[2];
#endif
  for (; i < count; ++i) {
    row[i] = Pack(static_cast<Uint32>(r) >> 16, static_cast<Uint32>(g) >> 16,
                  static_cast<Uint32>(b) >> 16);
    r += span.step[0];
    g += span.step[1];
    b += span.step[2];
  }
}

// Without a branch on the alpha, which changes from pixel to pixel across a soft edge: the
// blend at 255 gives the colour itself.
void BlendSpan(Uint32* row, int count, const Span& span) {
  int r = span.value[0];
  int g = span.value[1];
  int b = span.value[2];
  int a = span.value[3];
  for (int i = 0; i < count; ++i) {
    row[i] = Blend(row[i], static_cast<Uint32>(r) >> 16, static_cast<Uint32>(g) >> 16,
                   static_cast<Uint32>(b) >> 16, static_cast<Uint32>(a) >> 16);
    r += span.step[0];
    g += span.step[1];
    b += span.step[2];
    a += span.step[3];
  }
}

// A soft edge: one colour whose alpha alone steps along the row.
void FadeSpan(Uint32* row, int count, const Span& span, SDL_Color color) {
  int a = span.value[3];
  int i = 0;
#if defined(__SSE2__)
  // Four pixels or more: the steps to the fourth pixel stay within a channel's range.
  if (count >= 4) {
    const FourPixels four(color);
    const int step = span.step[3];
    // The four pixels' alphas in 16.16, stepped four at a time; each is then copied into the
    // lanes of its pixel.
    __m128i alphas = _mm_add_epi32(_mm_set1_epi32(a), _mm_set_epi32(3 * step, 2 * step, step, 0));
    const __m128i stepFour = _mm_set1_epi32(4 * step);
    for (; i + 4 <= count; i += 4) {
      __m128i whole = _mm_srli_epi32(alphas, 16);
      __m128i paired = _mm_or_si128(whole, _mm_slli_epi32(whole, 16));
      four.Blend(row + i, _mm_unpacklo_epi32(paired, paired), _mm_unpackhi_epi32(paired, paired));
      alphas = _mm_add_epi32(alphas, stepFour);
    }
    a += i * step;
  }
#endif
  for (; i < count; ++i) {
    row[i] = Blend(row[i], color.r, color.g, color.b, static_cast<Uint32>(a) >> 16);
    a += span.step[3];
  }
}

// A triangle's sides, top to bottom: the long one from the top corner to the bottom one, and
// the short ones through the middle corner, as x at a row's centre.
struct Sides {
  float topX;
  float topY;
  float middleX;
  float middleY;
  float longSlope;
  float upperSlope;
  float lowerSlope;
};

// Each channel's plane through the corners, as its value at the window's origin (rounded when
// cut to an integer) and its steps along x and y, in 16.16 fixed point; `base` holds what the
// rows share: the values of the channels that do not change, and the steps of those that do.
struct Plane {
  float origin[4] = {};
  float alongX[4] = {};
  float alongY[4] = {};
  Span base{};
};

// The span's channels at its first pixel, `first`, from the plane; `count` pixels from there
// to the span's end and `skip` of them left of the clip. Only channels `First` to `End` change.
template <int First, int End>
Span SpanAt(const Plane& plane, int first, int count, int skip, float centreY) {
  Span span = plane.base;
  float centreX = static_cast<float>(first) + 0.5f;
  for (int k = First; k < End; ++k) {
    float value = plane.origin[k] + plane.alongX[k] * centreX + plane.alongY[k] * centreY;
    float last = value + plane.alongX[k] * static_cast<float>(count - 1);
    if (!(value >= 0.0f && value <= kFixedMax && last >= 0.0f && last <= kFixedMax)) {
      Clamp(span, k, value, last, count);
    } else {
      span.value[k] = static_cast<int>(value);
    }
    // Within 0..kFixedMax: the channel stays in range over the whole span.
    span.value[k] += span.step[k] * skip;
  }
  return span;
}

// Where the rows of a triangle land on the canvas.
struct Target {
  Uint32* pixels;
  int pitch;
  int width;
  int clipLeft;
  int clipRight;
};

// Walks rows `firstRow` up to `endRow` and hands each span that reaches into the clip to
// `paint(row, first, count, skip, painted, centreY)`: `row` points at its first pixel inside
// the clip, `first` is its first pixel, `count` its length without the clip, `skip` how many of
// them lie left of the clip and `painted` how many are inside it.
template <typename Paint>
void WalkRows(const Target& target, const Sides& sides, int firstRow, int endRow,
              const Paint& paint) {
  const float right = static_cast<float>(target.width) + 1.0f;
  for (int y = firstRow; y < endRow; ++y) {
    float centreY = static_cast<float>(y) + 0.5f;
    float longX = sides.topX + (centreY - sides.topY) * sides.longSlope;
    float shortX = centreY < sides.middleY
                       ? sides.topX + (centreY - sides.topY) * sides.upperSlope
                       : sides.middleX + (centreY - sides.middleY) * sides.lowerSlope;
    float from = std::clamp(std::min(longX, shortX), -1.0f, right);
    float to = std::clamp(std::max(longX, shortX), -1.0f, right);
    // The span's channels start where they would without the clip, so the clip changes no
    // pixel's value; `skip` pixels of the span lie left of it.
    int first = std::max(0, FirstCentreFrom(from));
    int end = std::min(target.width, FirstCentreFrom(to));
    int skip = std::max(0, target.clipLeft - first);
    int clippedEnd = std::min(end, target.clipRight);
    if (first + skip >= clippedEnd) continue;
    Uint32* row = target.pixels + y * target.pitch + first + skip;
    paint(row, first, end - first, skip, clippedEnd - first - skip, centreY);
  }
}

}  // namespace

void PixelCanvas::Attach(Uint32* pixels, int width, int height, int pitch) {
  pixels_ = pixels;
  width_ = width;
  height_ = height;
  pitch_ = pitch;
  SetClip(0, 0, width, height);
}

void PixelCanvas::SetClip(int left, int top, int right, int bottom) {
  clipLeft_ = std::clamp(left, 0, width_);
  clipTop_ = std::clamp(top, 0, height_);
  clipRight_ = std::clamp(right, clipLeft_, width_);
  clipBottom_ = std::clamp(bottom, clipTop_, height_);
}

void PixelCanvas::Clear(SDL_Color color) {
  Uint32 packed = Pack(color.r, color.g, color.b);
  for (int y = clipTop_; y < clipBottom_; ++y) {
    std::fill(pixels_ + y * pitch_ + clipLeft_, pixels_ + y * pitch_ + clipRight_, packed);
  }
}

void PixelCanvas::CopyFrom(const std::vector<Uint32>& pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) return;
  for (int y = clipTop_; y < clipBottom_; ++y) {
    std::copy(pixels.data() + static_cast<std::size_t>(y) * width_ + clipLeft_,
              pixels.data() + static_cast<std::size_t>(y) * width_ + clipRight_,
              pixels_ + y * pitch_ + clipLeft_);
  }
}

void PixelCanvas::FillTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  for (int i = 0; i + 2 < indexCount; i += 3) {
    FillTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
  }
}

void PixelCanvas::FillTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  if (a.color.a == 0 && b.color.a == 0 && c.color.a == 0) return;
  Corner corners[3] = {{a.position.x, a.position.y, a.color},
                       {b.position.x, b.position.y, b.color},
                       {c.position.x, c.position.y, c.color}};
  // Top to bottom, and left to right on a row: an edge two triangles share is then walked
  // from the same end in both, so both find the same crossing on every row.
  auto above = [](const Corner& p, const Corner& q) {
    return p.y < q.y || (p.y == q.y && p.x < q.x);
  };
  if (above(corners[1], corners[0])) std::swap(corners[0], corners[1]);
  if (above(corners[2], corners[1])) std::swap(corners[1], corners[2]);
  if (above(corners[1], corners[0])) std::swap(corners[0], corners[1]);
  FillSorted(corners[0], corners[1], corners[2]);
}

void PixelCanvas::FillSorted(const Corner& top, const Corner& middle, const Corner& bottom) {
  if (pixels_ == nullptr) return;
  int firstRow = std::max(clipTop_, FirstRowFrom(top.y, height_));
  int endRow = std::min(clipBottom_, FirstRowFrom(bottom.y, height_));
  if (firstRow >= endRow) return;
  // Every span lies within a rounding error of the corners' columns, so a triangle more than a
  // pixel left or right of the clip paints nothing there.
  float leftmost = std::min({top.x, middle.x, bottom.x});
  float rightmost = std::max({top.x, middle.x, bottom.x});
  if (rightmost + 1.0f <= static_cast<float>(clipLeft_) ||
      leftmost - 1.0f >= static_cast<float>(clipRight_)) {
    return;
  }
  float det = (middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y);
  if (!(std::abs(det) > 1e-6f)) return;

  auto slope = [](const Corner& from, const Corner& to) {
    return to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0.0f;
  };
  const Sides sides{top.x,
                    top.y,
                    middle.x,
                    middle.y,
                    slope(top, bottom),
                    slope(top, middle),
                    slope(middle, bottom)};
  const Target target{pixels_, pitch_, width_, clipLeft_, clipRight_};

  bool flat = std::memcmp(&top.color, &middle.color, sizeof(SDL_Color)) == 0 &&
              std::memcmp(&top.color, &bottom.color, sizeof(SDL_Color)) == 0;
  if (flat) {
    const SDL_Color color = top.color;
    WalkRows(target, sides, firstRow, endRow,
             [color](Uint32* row, int, int, int, int painted, float) {
               BlendFlatSpan(row, painted, color);
             });
    return;
  }
  bool opaque = top.color.a == 255 && middle.color.a == 255 && bottom.color.a == 255;
  // A soft edge fades one colour out: only its alpha changes across the triangle.
  auto sameColour = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b; };
  bool oneColour = sameColour(top.color, middle.color) && sameColour(top.color, bottom.color);
  // The channels that change: red, green, blue and alpha are 0 to 3.
  int firstChannel = oneColour ? 3 : 0;
  int endChannel = opaque ? 3 : 4;
  auto channel = [](const SDL_Color& k, int i) {
    return static_cast<float>(i == 0 ? k.r : i == 1 ? k.g : i == 2 ? k.b : k.a);
  };
  Plane plane;
  float inverse = 1.0f / det;
  for (int i = 0; i < 4; ++i) {
    float c0 = channel(top.color, i);
    // A channel that does not change keeps its value at the origin.
    if (i < firstChannel || i >= endChannel) {
      plane.base.value[i] = static_cast<int>((c0 + 0.5f) * kFixedOne);
      continue;
    }
    float c1 = channel(middle.color, i) - c0;
    float c2 = channel(bottom.color, i) - c0;
    float dx = (c1 * (bottom.y - top.y) - c2 * (middle.y - top.y)) * inverse;
    float dy = (c2 * (middle.x - top.x) - c1 * (bottom.x - top.x)) * inverse;
    plane.origin[i] = (c0 + 0.5f - dx * top.x - dy * top.y) * kFixedOne;
    plane.alongX[i] = dx * kFixedOne;
    plane.alongY[i] = dy * kFixedOne;
    plane.base.step[i] = static_cast<int>(plane.alongX[i]);
  }
  if (opaque) {
    WalkRows(target, sides, firstRow, endRow,
             [&plane](Uint32* row, int first, int count, int skip, int painted, float centreY) {
               PaintOpaqueSpan(row, painted, SpanAt<0, 3>(plane, first, count, skip, centreY));
             });
  } else if (oneColour) {
    const SDL_Color color = top.color;
    WalkRows(
        target, sides, firstRow, endRow,
        [&plane, color](Uint32* row, int first, int count, int skip, int painted, float centreY) {
          FadeSpan(row, painted, SpanAt<3, 4>(plane, first, count, skip, centreY), color);
        });
  } else {
    WalkRows(target, sides, firstRow, endRow,
             [&plane](Uint32* row, int first, int count, int skip, int painted, float centreY) {
               BlendSpan(row, painted, SpanAt<0, 4>(plane, first, count, skip, centreY));
             });
  }
}

void PixelCanvas::BlendMask(const SDL_Surface& mask, int x, int y, SDL_Color color) {
  if (pixels_ == nullptr || color.a == 0) return;
  int fromX = std::max(0, clipLeft_ - x);
  int fromY = std::max(0, clipTop_ - y);
  int toX = std::min(mask.w, clipRight_ - x);
  int toY = std::min(mask.h, clipBottom_ - y);
  const auto* source = static_cast<const Uint8*>(mask.pixels);
  for (int my = fromY; my < toY; ++my) {
    const auto* ink = reinterpret_cast<const Uint32*>(source + my * mask.pitch);
    Uint32* row = pixels_ + (y + my) * pitch_ + x;
    for (int mx = fromX; mx < toX; ++mx) {
      Uint32 alpha = Times(ink[mx] >> 24, color.a);
      if (alpha == 0) continue;
      row[mx] = alpha == 255 ? Pack(color.r, color.g, color.b)
                             : Blend(row[mx], color.r, color.g, color.b, alpha);
    }
  }
}

}  // namespace backends
