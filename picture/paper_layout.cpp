#include "picture/paper_layout.h"

#include <algorithm>

namespace tremolas {
namespace {

// A cell of a monospaced font is about 0.6 of its size wide.
constexpr long double kCellWidthPerSize = 0.6L;
// Baselines follow each other at 1.25 times the letters' size, room for any
// font's ascenders and descenders.
constexpr long double kLinePitchPerSize = 1.25L;
// The caption starts one and a half letters in from the page's left edge.
constexpr long double kCaptionIndentPerSize = 1.5L;

}  // namespace

PaperLayout::PaperLayout(ClientSize size, const PaperStyle& style, CaptionExtent caption)
    : width_(style.width),
      scale_(style.width / std::max(size.width, 1)),
      lineWidth_(style.lineWidth),
      pictureHeight_(std::max(size.height, 0) * scale_),
      showsCaption_(style.caption && caption.lines > 0),
      captionSize_(style.captionSize),
      captionLeft_(kCaptionIndentPerSize * style.captionSize) {
  if (!showsCaption_) return;
  const long double room = width_ - 2 * captionLeft_;
  if (caption.widestCells > 0 && CaptionWidth(caption.widestCells) > room) {
    captionSize_ = std::max(room / (caption.widestCells * kCellWidthPerSize), kSmallestCaptionSize);
  }
  // The band holds the lines and half a line below the last for its descenders.
  bandHeight_ = (caption.lines + 0.5L) * CaptionPitch();
}

long double PaperLayout::CaptionBaseline(int index) const { return pictureHeight_ + (index + 1) * CaptionPitch(); }

long double PaperLayout::CaptionPitch() const { return kLinePitchPerSize * captionSize_; }

long double PaperLayout::CaptionWidth(int cells) const { return cells * kCellWidthPerSize * captionSize_; }

}  // namespace tremolas
