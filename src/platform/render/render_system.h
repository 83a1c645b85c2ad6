#pragma once
// The drawing system of a World: it records where physics left each sprite after every step (for
// drawing between steps), and at the end of each frame builds the frame and hands it to the back-end.
//
// Add it to the World after the physics system, so that its step record sees the step's result.
// Headless runs set drawEveryFrame to false: then only frames asked for (screenshots) are drawn.
#include <memory>
#include <optional>

#include "platform/engine/world.h"
#include "platform/render/backend.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/frame_builder.h"

namespace tt {

class RenderSystem : public System {
 public:
  // Either may be null: without a back-end frames are built but not shown (tests), without a font
  // labels are not drawn.
  RenderSystem(std::unique_ptr<RenderBackend> backend, std::unique_ptr<Font> font);
  ~RenderSystem() override;

  bool drawEveryFrame = true;
  // Draws the coming frame even when drawEveryFrame is false.
  void RequestFrame() { frameRequested_ = true; }
  // Keeps the pixels of the coming frame (implies RequestFrame).
  void CaptureNextFrame() { captureRequested_ = frameRequested_ = true; }
  std::optional<RgbaImage> TakeCapture();

  void BeginFrame(World& world) override;
  void FixedStep(World& world, double dt) override;
  void EndFrame(World& world) override;
  void Draw(World& world, double alpha) override;

  RenderBackend* backend() const { return backend_.get(); }
  Font* font() const { return font_.get(); }
  const DrawList& lastFrame() const { return list_; }
  const FrameBuilder& builder() const { return builder_; }
  FrameBuilder& builder() { return builder_; }
  int framesDrawn() const { return framesDrawn_; }

 private:
  // A piece moved by anything but physics since its last step record is drawn where it is, and its
  // next step starts a fresh record instead of gliding from the old place.
  static void ForgetMovedPieces(const World& world);

  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<Font> font_;
  FrameBuilder builder_;
  DrawList list_;
  bool frameRequested_ = false;
  bool captureRequested_ = false;
  std::optional<RgbaImage> capture_;
  int framesDrawn_ = 0;
};

}  // namespace tt
