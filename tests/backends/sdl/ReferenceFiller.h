#pragma once

#include <SDL.h>

namespace testing_support {

// The triangle filler as it was before spans got a loop of their own per kind of paint, kept
// as it stood so that tests can hold the canvas to exactly its pixels.
class ReferenceFiller {
 public:
  void Attach(Uint32* pixels, int width, int height, int pitch);
  void SetClip(int left, int top, int right, int bottom);
  void FillTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

 private:
  struct Corner {
    float x;
    float y;
    SDL_Color color;
  };
  void FillSorted(const Corner& top, const Corner& middle, const Corner& bottom);

  Uint32* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
  int clipLeft_ = 0;
  int clipTop_ = 0;
  int clipRight_ = 0;
  int clipBottom_ = 0;
};

}  // namespace testing_support
