/*
 * Collects drawing calls as records in the current run and, on closing, hands them over as a
 * picture whose parts are runs and whole pictures in drawing order.
 */
#include "platform/recording.h"

#include <string>
#include <utility>

namespace tremolas {

void Recording::SetMode(DrawMode mode) { run_.emplace_back(ModeRecord{mode}); }
void Recording::SelectPen(Colour colour) { run_.emplace_back(PenRecord{colour}); }
void Recording::MoveTo(std::int16_t x, std::int16_t y) { run_.emplace_back(MoveRecord{x, y}); }
void Recording::LineTo(std::int16_t x, std::int16_t y) { run_.emplace_back(LineRecord{x, y}); }
void Recording::TextOut(std::int16_t x, std::int16_t y, std::string_view text) {
  run_.emplace_back(TextRecord{x, y, std::string(text)});
}

void Recording::EndRun() {
  // No part is ever an empty run.
  if (run_.empty()) return;
  parts_.emplace_back(std::move(run_));
  run_.clear();
}

void Recording::Append(const Picture& picture) {
  if (picture.Empty()) return;
  // The pending records were drawn earlier, so they must become a part before the picture does.
  EndRun();
  parts_.emplace_back(picture);
}

Picture Recording::Close() {
  EndRun();
  // Leaves the recording empty and ready for reuse.
  std::vector<Picture::Part> parts = std::exchange(parts_, {});
  if (parts.empty()) return Picture{};
  // A recording that only replayed one picture is that picture: repeated
  // refreshes do not deepen the chain.
  if (parts.size() == 1 && std::holds_alternative<Picture>(parts.front())) {
    return std::get<Picture>(parts.front());
  }
  return Picture(std::move(parts));
}

}  // namespace tremolas
