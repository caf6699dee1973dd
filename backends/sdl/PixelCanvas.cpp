#include "backends/sdl/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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

void BlendFlatSpan(Uint32* row, int count, SDL_Color color) {
  if (color.a == 255) {
    std::fill(row, row + count, Pack(color.r, color.g, color.b));
    return;
  }
  for (int i = 0; i < count; ++i) row[i] = Blend(row[i], color.r, color.g, color.b, color.a);
}

// The first pixel whose centre is at or right of `x`: ceil(x - 0.5),
// without a call, for the window's range of x (from -1 to well past any window's width).
int FirstCentreFrom(float x) {
  constexpr float kShift = 16384.0f;
  return static_cast<int>(kShift) - static_cast<int>(kShift + 0.5f - x);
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
  for (int i = 0; i < count; ++i) {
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
  float det = (middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y);
  if (!(std::abs(det) > 1e-6f)) return;
  int firstRow = std::max(clipTop_, static_cast<int>(std::ceil(std::max(top.y, -1.0f) - 0.5f)));
  int endRow = std::min(
      clipBottom_,
      static_cast<int>(std::ceil(std::min(bottom.y, static_cast<float>(height_) + 1.0f) - 0.5f)));
  if (firstRow >= endRow) return;

  auto slope = [](const Corner& from, const Corner& to) {
    return to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0.0f;
  };
  float longSlope = slope(top, bottom);
  float upperSlope = slope(top, middle);
  float lowerSlope = slope(middle, bottom);

  bool flat = std::memcmp(&top.color, &middle.color, sizeof(SDL_Color)) == 0 &&
              std::memcmp(&top.color, &bottom.color, sizeof(SDL_Color)) == 0;
  bool opaque = top.color.a == 255 && middle.color.a == 255 && bottom.color.a == 255;
  // A soft edge fades one colour out: only its alpha changes across the triangle.
  auto sameColour = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b; };
  bool oneColour = sameColour(top.color, middle.color) && sameColour(top.color, bottom.color);
  // The channels that change: red, green, blue and alpha are 0 to 3.
  int firstChannel = oneColour ? 3 : 0;
  int endChannel = opaque ? 3 : 4;
  // Each channel's plane through the corners, as its value at the window's origin (rounded
  // when cut to an integer) and its steps along x and y, in 16.16 fixed point.
  float origin[4] = {};
  float alongX[4] = {};
  float alongY[4] = {};
  if (!flat) {
    auto channel = [](const SDL_Color& k, int i) {
      return static_cast<float>(i == 0 ? k.r : i == 1 ? k.g : i == 2 ? k.b : k.a);
    };
    float inverse = 1.0f / det;
    for (int i = 0; i < 4; ++i) {
      float c0 = channel(top.color, i);
      float c1 = channel(middle.color, i) - c0;
      float c2 = channel(bottom.color, i) - c0;
      float dx = (c1 * (bottom.y - top.y) - c2 * (middle.y - top.y)) * inverse;
      float dy = (c2 * (middle.x - top.x) - c1 * (bottom.x - top.x)) * inverse;
      // A channel that does not change keeps its value at the origin.
      bool changes = i >= firstChannel && i < endChannel;
      origin[i] =
          changes ? (c0 + 0.5f - dx * top.x - dy * top.y) * kFixedOne : (c0 + 0.5f) * kFixedOne;
      alongX[i] = dx * kFixedOne;
      alongY[i] = dy * kFixedOne;
    }
  }
  // What the rows share: the channels that do not change, and the steps of those that do.
  Span base{{static_cast<int>(origin[0]), static_cast<int>(origin[1]), static_cast<int>(origin[2]),
             static_cast<int>(origin[3])},
            {}};
  int steps[4] = {};
  for (int k = firstChannel; k < endChannel; ++k) steps[k] = static_cast<int>(alongX[k]);
  const float right = static_cast<float>(width_) + 1.0f;
  for (int y = firstRow; y < endRow; ++y) {
    float centreY = static_cast<float>(y) + 0.5f;
    float longX = top.x + (centreY - top.y) * longSlope;
    float shortX = centreY < middle.y ? top.x + (centreY - top.y) * upperSlope
                                      : middle.x + (centreY - middle.y) * lowerSlope;
    float from = std::clamp(std::min(longX, shortX), -1.0f, right);
    float to = std::clamp(std::max(longX, shortX), -1.0f, right);
    // The span's channels start where they would without the clip, so the clip changes no
    // pixel's value; `skip` pixels of the span lie left of it.
    int first = std::max(0, FirstCentreFrom(from));
    int end = std::min(width_, FirstCentreFrom(to));
    int skip = std::max(0, clipLeft_ - first);
    int clippedEnd = std::min(end, clipRight_);
    if (first + skip >= clippedEnd) continue;
    Uint32* row = pixels_ + y * pitch_ + first + skip;
    int painted = clippedEnd - first - skip;
    if (flat) {
      BlendFlatSpan(row, painted, top.color);
      continue;
    }
    int count = end - first;
    Span span = base;
    float centreX = static_cast<float>(first) + 0.5f;
    for (int k = firstChannel; k < endChannel; ++k) {
      float value = origin[k] + alongX[k] * centreX + alongY[k] * centreY;
      float last = value + alongX[k] * static_cast<float>(count - 1);
      if (value >= 0.0f && value <= kFixedMax && last >= 0.0f && last <= kFixedMax) {
        span.value[k] = static_cast<int>(value);
        span.step[k] = steps[k];
      } else {
        Clamp(span, k, value, last, count);
      }
      // Within 0..kFixedMax: the channel stays in range over the whole span.
      span.value[k] += span.step[k] * skip;
    }
    if (opaque) {
      PaintOpaqueSpan(row, painted, span);
    } else {
      BlendSpan(row, painted, span);
    }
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
