/*
 * Draws on the target given by Drawn() and, while a recording is open, adds the same steps to it
 * so that the picture can be replayed. Finished pictures live in two slots, with slotToggle naming
 * the current one; continuing a picture copies it into a new recording for the other slot.
 * BeginRecording opens a recording, EndRecording stores it in its slot and AbandonRecording
 * discards it.
 */
#include "shell/canvas.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tremolas {
namespace {

// A size of 40000 becomes 32767 instead of wrapping round to a negative number.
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
  Drawn().MoveTo(to);
  if (recording_) {
    recording_->MoveTo(to);
    ++changes_;
  }
}

void Canvas::CanvasLineTo(PicturePoint to) {
  Drawn().LineTo(to);
  if (recording_) {
    recording_->LineTo(to);
    ++changes_;
  }
}

void Canvas::SetMode(DrawMode mode) {
  Drawn().SetMode(mode);
  if (recording_) {
    recording_->SetMode(mode);
    ++changes_;
  }
}

void Canvas::SetLineStyle(LineStyle style) {
  Drawn().SetLineStyle(style);
  if (recording_) {
    recording_->SetLineStyle(style);
    ++changes_;
  }
}

void Canvas::TextOut(std::int16_t x, std::int16_t y, std::string_view text) {
  Drawn().TextOut(x, y, text);
  if (recording_) {
    recording_->TextOut(x, y, text);
    ++changes_;
  }
}

void Canvas::PlayPicture(const Picture& picture) {
  picture.PlayOnto(Drawn());
  if (recording_) {
    recording_->Append(picture);
    ++changes_;
  }
}

bool Canvas::PlayPicture(const Picture& picture, ComputationWatch& watch) {
  // At least 1, so that an empty picture can't cause a division by zero. With 200 records, 50
  // played report 0.25.
  const auto records = static_cast<Real>(std::max<std::size_t>(picture.RecordCount(), 1));
  if (!picture.PlayOnto(Drawn(), [&](std::size_t played) { return watch.KeepGoing(played / records); })) {
    // Part of the picture may already be drawn, but the recording has received none of it.
    return false;
  }
  if (recording_) {
    recording_->Append(picture);
    ++changes_;
  }
  return true;
}

void Canvas::DrawOnScreenCopy() {
  // The pixels of the last copy, kept, are copied over without a new
  // allocation, which the system would fill page by page; another size
  // takes a copy of its own.
  if (copy_ && copy_->Size() == screen_.Size()) {
    *copy_ = screen_;
  } else {
    copy_.reset();
    copy_.emplace(screen_);
  }
  onCopy_ = true;
}

void Canvas::KeepScreenCopy() {
  if (!onCopy_) return;
  // The old screen's pixels end up in `copy_`, whose memory the next DrawOnScreenCopy can reuse.
  std::swap(screen_, *copy_);
  onCopy_ = false;
}

void Canvas::DropScreenCopy() noexcept { onCopy_ = false; }

std::optional<Picture> Canvas::PictureSoFar() const {
  if (!recording_) return std::nullopt;
  return recording_->SoFar();
}

void Canvas::ClearPictureArea(const ClientRect& rect) {
  Drawn().Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

// Replaces any open recording without storing it, so callers that want to keep it call
// EndRecording first. The slot keeps its old picture until the new one is closed.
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

// With the toggle at 0, the open recording is closed into slot 0, a new one for slot 1 starts with
// its contents, and slot 0 is emptied. The pen is then selected in both the recording and the
// target, so later lines agree.
void Canvas::SetPenColor(Colour colour) {
  EndRecording();
  Drawn().ResetAttributes();
  currentPen_.reset();
  std::uint8_t& toggle = pictures_.slotToggle;
  BeginRecording(pictures_.pictureSlot[1 - toggle]);
  toggle = static_cast<std::uint8_t>(1 - toggle);
  Picture& previous = pictures_.pictureSlot[1 - toggle];
  recording_->Append(previous);
  previous = Picture{};
  currentPen_ = colour;
  recording_->SelectPen(colour);
  Drawn().SelectPen(colour);
}

void Canvas::ReplayBasePicture() {
  BeginRecording(pictures_.pictureSlot[pictures_.slotToggle]);
  PlayPicture(pictures_.opaqueBase);
  cursors_.ShowCursor(CursorRole::Default);
}

void Canvas::ContinuePicture() {
  EndRecording();
  std::uint8_t& toggle = pictures_.slotToggle;
  Picture& closed = pictures_.pictureSlot[toggle];
  BeginRecording(pictures_.pictureSlot[1 - toggle]);
  recording_->Append(closed);
  closed = Picture{};
  toggle = static_cast<std::uint8_t>(1 - toggle);
}

// Closes the picture, then replays it through PlayPicture, which draws and records at once.
// `extra` runs while that recording is open, so what it draws through this canvas is kept too. The
// clearing is not recorded.
void Canvas::RefreshPicture(ScreenRefresh refresh, const std::function<void(const Picture&)>& extra) {
  EndRecording();
  if (refresh == ScreenRefresh::kClearedFirst) ClearPictureArea(ClientArea());
  cursors_.ShowCursor(CursorRole::Wait);
  std::uint8_t& toggle = pictures_.slotToggle;
  const Picture& closed = pictures_.pictureSlot[toggle];
  BeginRecording(pictures_.pictureSlot[1 - toggle]);
  PlayPicture(closed);
  if (extra) extra(closed);
  // Flipped only after the replay and `extra`, as `closed` must stay intact while they read it.
  toggle = static_cast<std::uint8_t>(1 - toggle);
  pictures_.pictureSlot[1 - toggle] = Picture{};
  cursors_.ShowCursor(CursorRole::Default);
}

void Canvas::DrawCaption(const CaptionInputs& inputs) {
  // The caption goes only into the recording, not onto the screen.
  if (recording_) DrawCaptionLines(*recording_, inputs);
}

}  // namespace tremolas
