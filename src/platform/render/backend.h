#pragma once
// A drawing back-end: draws a DrawList, presents it, and reads back what it drew. Two exist, behind
// this one interface: the window's hardware-accelerated renderer (window.h) and an offscreen software
// renderer on a picture in memory, for headless runs, screenshots and tests. Gameplay never sees which.
#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/pixels.h"

namespace tt {

struct PixelSize {
  int width = 0, height = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The drawable size in real pixels (on a high-DPI screen, more than the window's size in points).
  virtual PixelSize OutputSize() = 0;
  // Clears to the list's colour and draws it. Textures are uploaded when first used or changed.
  virtual void Draw(const DrawList& list) = 0;
  // The pixels drawn by the last Draw (call it before Present).
  virtual RgbaImage ReadPixels() = 0;
  virtual void Present() = 0;
  virtual std::string Describe() const = 0;
  // How often the list's backdrop was drawn rather than reused from an earlier frame.
  virtual int BackdropsDrawn() const { return 0; }
  // How often a still shape was drawn into its picture.
  virtual int PicturesDrawn() const { return 0; }
  // How often the picture of the frame's still leading run was drawn or extended.
  virtual int StillRunsDrawn() const { return 0; }
  // Forgets every picture kept from earlier frames and every uploaded texture (their content may be
  // lost, as when a GPU resets its render targets); the next frames make them again.
  virtual void ForgetKeptPictures() {}
};

// A software renderer on a width x height picture; nullptr and a one-line error when it cannot start.
std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height, std::string* error);

}  // namespace tt
