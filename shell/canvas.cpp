#include "shell/canvas.h"

#include <algorithm>
#include <limits>

namespace tremolas {
namespace {

std::int16_t ClampToInt16(std::int32_t v) {
  return static_cast<std::int16_t>(
      std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

Canvas::Canvas(PixelCanvas& screen, CursorDisplay& cursors) : screen_(screen), cursors_(cursors) {}

ClientRect Canvas::ClientArea() const {
  const ClientSize size = screen_.Size();
  return {0, 0, ClampToInt16(size.width), ClampToInt16(size.height)};
}

void Canvas::CanvasMoveTo(PicturePoint to) {
  screen_.MoveTo(to);
  if (recording_) {
    recording_->MoveTo(to);
    ++changes_;
  }
}

void Canvas::CanvasLineTo(PicturePoint to) {
  screen_.LineTo(to);
  if (recording_) {
    recording_->LineTo(to);
    ++changes_;
  }
}

void Canvas::SetMode(DrawMode mode) {
  screen_.SetMode(mode);
  if (recording_) {
    recording_->SetMode(mode);
    ++changes_;
  }
}

void Canvas::SetLineStyle(LineStyle style) {
  screen_.SetLineStyle(style);
  if (recording_) {
    recording_->SetLineStyle(style);
    ++changes_;
  }
}

void Canvas::TextOut(std::int16_t x, std::int16_t y, std::string_view text) {
  screen_.TextOut(x, y, text);
  if (recording_) {
    recording_->TextOut(x, y, text);
    ++changes_;
  }
}

void Canvas::PlayPicture(const Picture& picture) {
  picture.PlayOnto(screen_);
  if (recording_) {
    recording_->Append(picture);
    ++changes_;
  }
}

std::optional<Picture> Canvas::PictureSoFar() const {
  if (!recording_) return std::nullopt;
  return recording_->SoFar();
}

void Canvas::ClearPictureArea(const ClientRect& rect) {
  screen_.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

void Canvas::BeginRecording(Picture& slot) {
  recording_.emplace();
  recordTarget_ = &slot;
  ++changes_;
}

void Canvas::EndRecording() {
  if (!recording_) return;
  *recordTarget_ = recording_->Close();
  recording_.reset();
  recordTarget_ = nullptr;
}

void Canvas::AbandonRecording() noexcept {
  recording_.reset();
  recordTarget_ = nullptr;
}

void Canvas::SetPenColor(Colour colour) {
  EndRecording();
  screen_.ResetAttributes();
  currentPen_.reset();
  std::uint8_t& toggle = pictures_.slotToggle;
  BeginRecording(pictures_.pictureSlot[1 - toggle]);
  toggle = static_cast<std::uint8_t>(1 - toggle);
  Picture& previous = pictures_.pictureSlot[1 - toggle];
  recording_->Append(previous);
  previous = Picture{};
  currentPen_ = colour;
  recording_->SelectPen(colour);
  screen_.SelectPen(colour);
}

void Canvas::ReplayBasePicture() {
  BeginRecording(pictures_.pictureSlot[pictures_.slotToggle]);
  PlayPicture(pictures_.opaqueBase);
  cursors_.ShowCursor(CursorRole::Default);
}

void Canvas::RefreshPicture(ScreenRefresh refresh, const std::function<void(const Picture&)>& extra) {
  EndRecording();
  if (refresh == ScreenRefresh::kClearedFirst) ClearPictureArea(ClientArea());
  cursors_.ShowCursor(CursorRole::Wait);
  std::uint8_t& toggle = pictures_.slotToggle;
  const Picture& closed = pictures_.pictureSlot[toggle];
  BeginRecording(pictures_.pictureSlot[1 - toggle]);
  PlayPicture(closed);
  if (extra) extra(closed);
  toggle = static_cast<std::uint8_t>(1 - toggle);
  pictures_.pictureSlot[1 - toggle] = Picture{};
  cursors_.ShowCursor(CursorRole::Default);
}

void Canvas::DrawCaption(const CaptionInputs& inputs) {
  if (recording_) DrawCaptionLines(*recording_, inputs);
}

}  // namespace tremolas
