#include "picture/recording.h"

#include <cstddef>
#include <string>
#include <utility>

namespace tremolas {

namespace {
// A run that fills up is closed and the next one is made this long at once:
// a long drawing neither moves its records as the run grows nor takes fresh
// pages for copies it drops.
constexpr std::size_t kFullRunRecords = 2048;
}  // namespace

void Recording::SetMode(DrawMode mode) { Add(ModeRecord{mode}); }
void Recording::SelectPen(Colour colour) {
  Add(PenRecord{colour});
  style_ = LineStyle::kSolid;
}
void Recording::SetLineStyle(LineStyle style) {
  if (style_ == style) return;
  Add(StyleRecord{style});
  style_ = style;
}
void Recording::MoveTo(PicturePoint to) { Add(MoveRecord{to}); }
void Recording::LineTo(PicturePoint to) { Add(LineRecord{to}); }
void Recording::TextOut(std::int16_t x, std::int16_t y, std::string_view text) {
  Add(TextRecord{x, y, std::string(text)});
}

void Recording::Add(PictureRecord&& record) {
  soFar_.reset();
  if (run_.size() == kFullRunRecords) {
    EndRun();
    run_.reserve(kFullRunRecords);
  }
  run_.push_back(std::move(record));
}

void Recording::EndRun() {
  if (run_.empty()) return;
  parts_.emplace_back(std::move(run_));
  run_.clear();
}

void Recording::Append(const Picture& picture) {
  if (picture.Empty()) return;
  soFar_.reset();
  EndRun();
  parts_.emplace_back(picture);
  style_.reset();
}

Picture Recording::SoFar() const {
  if (!soFar_) {
    std::vector<Picture::Part> parts = parts_;
    if (!run_.empty()) parts.emplace_back(run_);
    soFar_ = Of(std::move(parts));
  }
  return *soFar_;
}

Picture Recording::Close() {
  style_ = LineStyle::kSolid;
  if (soFar_) {
    parts_.clear();
    run_.clear();
    return *std::exchange(soFar_, std::nullopt);
  }
  EndRun();
  return Of(std::exchange(parts_, {}));
}

Picture Recording::Of(std::vector<Picture::Part> parts) {
  if (parts.empty()) return Picture{};
  // A recording that only replayed one picture is that picture: repeated
  // refreshes neither deepen the chain nor make a new picture.
  if (parts.size() == 1 && std::holds_alternative<Picture>(parts.front())) {
    return std::get<Picture>(parts.front());
  }
  return Picture(std::move(parts));
}

}  // namespace tremolas
