/*
 * Turns a picture's records into whole strokes and text lines for a VectorDevice. ReplayOnto
 * announces the size and caption extent, then feeds the records to a StrokeGatherer, which holds
 * points back until a change of state, a gap or a text forces the stroke out. One gatherer serves
 * all runs, so a stroke may continue from one run into the next.
 */
#include "picture/vector_replay.h"

#include <algorithm>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "picture/text_encoding.h"

namespace tremolas {

Colour ColourOnWhite(const Stroke& stroke) {
  switch (stroke.blend) {
    case StrokeBlend::Copy: return stroke.pen;
    case StrokeBlend::ExclusiveOr: return stroke.pen ^ kWhite;
    case StrokeBlend::Invert: return kBlack;
  }
  return stroke.pen;
}

namespace {

// Follows the pen, the mode and the position through the records, gathering
// the points of the stroke being drawn.
class StrokeGatherer {
 public:
  explicit StrokeGatherer(VectorDevice& device) : device_(device) {}

  // The held stroke is drawn with the current pen_, so it must go out before the pen changes. A
  // new pen also returns the style to solid.
  void Add(const PenRecord& r) {
    EndStroke();
    pen_ = r.colour;
    style_ = LineStyle::kSolid;
  }
  void Add(const ModeRecord& r) {
    EndStroke();
    mode_ = r.mode;
  }
  void Add(const StyleRecord& r) {
    if (r.style == style_) return;
    EndStroke();
    style_ = r.style;
  }
  // A move alone ends nothing: after a line to B, moving away and back to B lets the next line
  // extend the same stroke.
  void Add(const MoveRecord& r) { position_ = r.to; }
  void Add(const LineRecord& r) {
    const PicturePoint to = r.to;
    if (mode_ != DrawMode::Nop && to != position_) {
      if (points_.empty() || points_.back() != position_) {
        EndStroke();
        points_.push_back(position_);
      }
      points_.push_back(to);
    }
    // The position advances even when the line itself is left out.
    position_ = to;
  }
  void Add(const TextRecord& r) {
    // Sends the pending stroke first, to keep the drawing order.
    EndStroke();
    // What the canvas font can show, as the screen shows it.
    const std::string codes = Utf8ToWindows1252(r.text);
    const std::string shown = ControlsAsQuestionMarks(Windows1252ToUtf8(codes));
    // Windows-1252 has one byte per character, so the byte count is the cell count. The text view
    // is valid only during this call.
    device_.Draw(TextLine{{r.x, r.y}, shown, static_cast<int>(codes.size())});
  }

  void EndStroke() {
    if (points_.size() >= 2) device_.Draw(Stroke{points_, pen_, BlendOf(mode_), style_});
    points_.clear();
  }

 private:
  static StrokeBlend BlendOf(DrawMode mode) {
    switch (mode) {
      case DrawMode::XorPen: return StrokeBlend::ExclusiveOr;
      case DrawMode::Not: return StrokeBlend::Invert;
      case DrawMode::CopyPen:
      case DrawMode::Nop: break;
    }
    return StrokeBlend::Copy;
  }

  VectorDevice& device_;
  std::vector<PicturePoint> points_;
  Colour pen_ = kBlack;
  DrawMode mode_ = DrawMode::CopyPen;
  LineStyle style_ = LineStyle::kSolid;
  PicturePoint position_;
};

}  // namespace

CaptionExtent CaptionExtentOf(const Picture& picture) {
  CaptionExtent extent;
  picture.ForEachRun([&extent](std::span<const PictureRecord> run) {
    for (const PictureRecord& record : run) {
      if (const auto* text = std::get_if<TextRecord>(&record)) {
        ++extent.lines;
        extent.widestCells = std::max(extent.widestCells, static_cast<int>(Utf8ToWindows1252(text->text).size()));
      }
    }
  });
  return extent;
}

void ReplayOnto(const Picture& picture, ClientSize size, VectorDevice& device) {
  // The device needs the caption extent before any drawing, hence a separate pass over the
  // records.
  device.Begin(size, CaptionExtentOf(picture));
  StrokeGatherer gatherer(device);
  picture.ForEachRun([&gatherer](std::span<const PictureRecord> run) {
    for (const PictureRecord& record : run) {
      std::visit([&gatherer](const auto& r) { gatherer.Add(r); }, record);
    }
  });
  // Without this the last stroke would be lost, as no later record pushes it out.
  gatherer.EndStroke();
}

}  // namespace tremolas
