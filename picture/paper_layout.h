#pragma once

#include "picture/client_size.h"
#include "picture/paper_style.h"

namespace tremolas {

// The caption a picture holds: how many lines, and the cells of the longest.
struct CaptionExtent {
  int lines = 0;
  int widestCells = 0;
};

// Where a picture lands on paper, in points from the page's top-left corner:
// the client area across the page's width, and under it a band with the
// caption's lines one below the other, each the width of its cells in a
// monospaced font. The caption's letters are the style's size, or smaller
// when the longest line would not fit the page's width.
class PaperLayout {
 public:
  PaperLayout(ClientSize size, const PaperStyle& style, CaptionExtent caption);

  [[nodiscard]] long double PageWidth() const { return width_; }
  [[nodiscard]] long double PageHeight() const { return pictureHeight_ + bandHeight_; }
  // The client area's height; the caption's band is under it.
  [[nodiscard]] long double PictureHeight() const { return pictureHeight_; }
  // Points per client pixel.
  [[nodiscard]] long double Scale() const { return scale_; }
  [[nodiscard]] long double LineWidth() const { return lineWidth_; }

  [[nodiscard]] bool ShowsCaption() const { return showsCaption_; }
  [[nodiscard]] long double CaptionSize() const { return captionSize_; }
  [[nodiscard]] long double CaptionLeft() const { return captionLeft_; }
  // The baseline of the caption's line `index` (from 0), and the distance
  // from one baseline to the next.
  [[nodiscard]] long double CaptionBaseline(int index) const;
  [[nodiscard]] long double CaptionPitch() const;
  // How wide a caption line of `cells` cells is set.
  [[nodiscard]] long double CaptionWidth(int cells) const;

 private:
  long double width_;
  long double scale_;
  long double lineWidth_;
  long double pictureHeight_;
  bool showsCaption_;
  long double captionSize_;
  long double captionLeft_;
  long double bandHeight_ = 0;
};

}  // namespace tremolas
