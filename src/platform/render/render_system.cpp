/*
 * Keeps two poses per sprite, from the last two physics steps, and turns the world into a draw
 * list that the back-end shows. Poses are checked at both ends of a frame, so a move made outside
 * physics invalidates the record before the next step builds on it.
 */
#include "platform/render/render_system.h"

#include "platform/engine/game_object.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace tt {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, std::unique_ptr<Font> font)
    : backend_(std::move(backend)), font_(std::move(font)), builder_(font_.get()) {
  if (backend_) {
    const PixelSize s = backend_->OutputSize();
    Screen::SetSize(s.width, s.height);
  }
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::ForgetMovedPieces(const World& world) {
  for (SpriteRenderer* s : SpriteRenderer::All(world)) {
    SpriteRenderer::StepHistory& h = s->history();
    if (h.step < 0) continue;
    const Transform& t = s->transform();
    if (!(SpriteRenderer::Pose{t.position(), t.rotation()} == h.current)) h.step = -1;
  }
}

void RenderSystem::EndFrame(World& world) {
  ForgetMovedPieces(world);
}

void RenderSystem::BeginFrame(World& world) {
  ForgetMovedPieces(world);
  // The window may have been resized (or moved to a screen of another density) since the last frame.
  if (backend_) {
    const PixelSize s = backend_->OutputSize();
    Screen::SetSize(s.width, s.height);
  }
}

void RenderSystem::FixedStep(World& world, double) {
  const std::int64_t step = world.clock().fixedSteps;
  for (SpriteRenderer* s : SpriteRenderer::All(world)) {
    const Transform& t = s->transform();
    const SpriteRenderer::Pose now{t.position(), t.rotation()};
    SpriteRenderer::StepHistory& h = s->history();
    // At step 8, a record from step 7 supplies the previous pose; a record marked -1 makes both
    // poses equal, leaving nothing to glide between.
    h.previous = h.step == step - 1 ? h.current : now;
    h.current = now;
    h.step = step;
  }
}

void RenderSystem::Draw(World& world, double alpha) {
  if (!drawEveryFrame && !frameRequested_) return;
  frameRequested_ = false;
  builder_.Build(world, alpha, list_);
  ++framesDrawn_;
  if (!backend_) {
    captureRequested_ = false;
    return;
  }
  backend_->Draw(list_);
  // Pixels are read before Present, since a renderer need not keep the frame's contents after
  // showing it.
  if (captureRequested_) {
    capture_ = backend_->ReadPixels();
    captureRequested_ = false;
  }
  backend_->Present();
}

std::optional<RgbaImage> RenderSystem::TakeCapture() {
  std::optional<RgbaImage> out = std::move(capture_);
  // A moved-from optional still counts as holding a value, so without this reset a second call
  // would return a hollow picture.
  capture_.reset();
  return out;
}

}  // namespace tt
