#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "picture/client_size.h"
#include "picture/drawing_context.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"
#include "picture/recording.h"
#include "platform/cursor_display.h"
#include "shell/caption.h"
#include "shell/picture_state.h"
#include "surface/client_metrics.h"
#include "surface/computation_watch.h"

namespace tremolas {

// What a refresh does to the screen's picture area before it replays.
enum class ScreenRefresh : std::uint8_t {
  kOverIt,        // replays over what the screen shows
  kClearedFirst,  // clears it first
};

// The two drawing targets of the program, the screen and the open recording,
// with the pen and the recorded pictures. Everything drawn through the canvas
// reaches the screen and then the recording, which is what makes the picture
// survive repaints: a refresh closes the recording, replays it and continues
// it in the other picture slot.
//
// As a DrawingContext the canvas draws on both targets; SelectPen is
// SetPenColor. The screen belongs to the window (or the headless backend) and
// must outlive the canvas.
class Canvas final : public DrawingContext {
 public:
  Canvas(PixelCanvas& screen, CursorDisplay& cursors);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  [[nodiscard]] PixelCanvas& Screen() { return screen_; }
  [[nodiscard]] const PixelCanvas& Screen() const { return screen_; }
  [[nodiscard]] PictureState& Pictures() { return pictures_; }
  [[nodiscard]] const PictureState& Pictures() const { return pictures_; }
  [[nodiscard]] bool RecordingOpen() const { return recording_.has_value(); }
  // The pen selected by the last SetPenColor; none before the first.
  [[nodiscard]] std::optional<Colour> CurrentPen() const { return currentPen_; }
  // What the open recording holds so far; none when none is open.
  [[nodiscard]] std::optional<Picture> PictureSoFar() const;
  // Grows whenever the recording changes or another one opens.
  [[nodiscard]] std::uint64_t RecordingChanges() const { return changes_; }
  // The whole client area, as the screen is sized.
  [[nodiscard]] ClientRect ClientArea() const;

  // The screen draws at the pixel each point lies in, the recording keeps the point.
  void CanvasMoveTo(PicturePoint to);
  void CanvasMoveTo(std::int16_t x, std::int16_t y) { CanvasMoveTo(PicturePoint::AtPixel(x, y)); }
  // The end pixel is not drawn.
  void CanvasLineTo(PicturePoint to);
  void CanvasLineTo(std::int16_t x, std::int16_t y) { CanvasLineTo(PicturePoint::AtPixel(x, y)); }
  // Plays the picture onto the screen and appends it to the recording.
  void PlayPicture(const Picture& picture);
  // The same, asking `watch` now and then whether to go on: false when it
  // abandoned the replay half-way, which leaves the recording as it was.
  bool PlayPicture(const Picture& picture, ComputationWatch& watch);
  // Screen only: border in the pen and mode, inside white.
  void ClearPictureArea(const ClientRect& rect);

  // Opens a new, empty recording whose picture goes into `slot` when it ends.
  // `slot` must outlive the recording.
  void BeginRecording(Picture& slot);
  // Closes the recording into its slot; nothing when none is open.
  void EndRecording();
  // Drops the open recording, its slot left as it was: for a drawing that
  // failed, whose slot may be gone. Allocates nothing.
  void AbandonRecording() noexcept;

  // Ends the recording, renews the screen's attributes (so its mode is back
  // to CopyPen), continues the current picture in the other slot and selects
  // a solid one-pixel pen of `colour` into both targets.
  void SetPenColor(Colour colour);

  void SetScreenMode(DrawMode mode) { Drawn().SetMode(mode); }
  // Drawing reaches only the recording until ResumeScreen.
  void SuspendScreen() { SetScreenMode(DrawMode::Nop); }
  void ResumeScreen() { SetScreenMode(DrawMode::CopyPen); }

  // From DrawOnScreenCopy on, the screen is drawn on a copy of it, and the
  // screen itself keeps what the window shows, until KeepScreenCopy makes
  // the copy the screen or DropScreenCopy drops it: so a long replay that
  // may be abandoned is never shown half-way, nor leaves a trace.
  void DrawOnScreenCopy();
  void KeepScreenCopy();
  void DropScreenCopy() noexcept;

  // Opens the current picture in its slot with a replay of the opaque base.
  void ReplayBasePicture();
  // Closes the current picture and continues it in a new recording in the
  // other slot, as a refresh does, without replaying it: for a screen that
  // shows it already.
  void ContinuePicture();
  // Closes the current picture, clears the screen if `refresh` says so, replays the
  // picture onto the screen into a new recording in the other slot, and runs
  // `extra` (saving, printing) on the closed picture before it is dropped.
  void RefreshPicture(ScreenRefresh refresh, const std::function<void(const Picture&)>& extra = {});

  // The caption, into the recording only.
  void DrawCaption(const CaptionInputs& inputs);

  void SetMode(DrawMode mode) override;
  void SelectPen(Colour colour) override { SetPenColor(colour); }
  void SetLineStyle(LineStyle style) override;
  using DrawingContext::LineTo;
  using DrawingContext::MoveTo;
  void MoveTo(PicturePoint to) override { CanvasMoveTo(to); }
  void LineTo(PicturePoint to) override { CanvasLineTo(to); }
  void TextOut(std::int16_t x, std::int16_t y, std::string_view text) override;

 private:
  // Where the screen is drawn: the screen, or its copy.
  PixelCanvas& Drawn() { return onCopy_ ? *copy_ : screen_; }

  PixelCanvas& screen_;
  // The screen's copy, kept for the next one once the screen has taken its pixels.
  std::optional<PixelCanvas> copy_;
  bool onCopy_ = false;
  CursorDisplay& cursors_;
  std::optional<Recording> recording_;
  Picture* recordTarget_ = nullptr;
  std::optional<Colour> currentPen_;
  std::uint64_t changes_ = 0;
  PictureState pictures_;
};

}  // namespace tremolas
