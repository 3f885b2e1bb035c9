#pragma once

#include <optional>
#include <vector>

#include "picture/drawing_context.h"
#include "picture/picture.h"
#include "picture/picture_record.h"

namespace tremolas {

// An open recording: a DrawingContext that keeps every call as a record and
// closes into a Picture.
class Recording final : public DrawingContext {
 public:
  void SetMode(DrawMode mode) override;
  void SelectPen(Colour colour) override;
  // Recorded only when it changes the style.
  void SetLineStyle(LineStyle style) override;
  using DrawingContext::LineTo;
  using DrawingContext::MoveTo;
  void MoveTo(PicturePoint to) override;
  void LineTo(PicturePoint to) override;
  void TextOut(std::int16_t x, std::int16_t y, std::string_view text) override;

  // Records the whole of `picture` by reference: the same as playing it into
  // this recording, without copying its records.
  void Append(const Picture& picture);

  // The picture recorded so far, the recording going on.
  [[nodiscard]] Picture SoFar() const;
  // The picture recorded so far; the recording starts again empty.
  [[nodiscard]] Picture Close();
  // In both, a recording that only replayed one picture gives that picture,
  // and with nothing recorded between them they give one picture.

 private:
  void Add(PictureRecord&& record);
  [[nodiscard]] static Picture Of(std::vector<Picture::Part> parts);
  void EndRun();

  std::vector<Picture::Part> parts_;
  // The line style at the end of what is recorded; none after an appended
  // picture, whose last style is not looked for.
  std::optional<LineStyle> style_ = LineStyle::kSolid;
  std::vector<PictureRecord> run_;
  mutable std::optional<Picture> soFar_;  // SoFar's picture, until the next record
};

}  // namespace tremolas
