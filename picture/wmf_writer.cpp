#include "picture/wmf_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "picture/atomic_file.h"
#include "picture/paper_layout.h"
#include "picture/text_encoding.h"
#include "picture/vector_device.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

// Record functions of the Windows metafile format.
constexpr std::uint16_t kMetaEof = 0x0000;
constexpr std::uint16_t kMetaSetBkMode = 0x0102;
constexpr std::uint16_t kMetaSetRop2 = 0x0104;
constexpr std::uint16_t kMetaSetTextAlign = 0x012E;
constexpr std::uint16_t kMetaSetWindowOrg = 0x020B;
constexpr std::uint16_t kMetaSetWindowExt = 0x020C;
constexpr std::uint16_t kMetaSelectObject = 0x012D;
constexpr std::uint16_t kMetaDeleteObject = 0x01F0;
constexpr std::uint16_t kMetaLineTo = 0x0213;
constexpr std::uint16_t kMetaMoveTo = 0x0214;
constexpr std::uint16_t kMetaCreatePenIndirect = 0x02FA;
constexpr std::uint16_t kMetaCreateFontIndirect = 0x02FB;
constexpr std::uint16_t kMetaTextOut = 0x0521;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableBytes = 22;
constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kVersion300 = 0x0300;
constexpr std::uint16_t kPenStyleSolid = 0;
constexpr std::uint16_t kBackgroundTransparent = 1;
constexpr std::uint16_t kAlignBaseline = 24;  // TA_BASELINE, from the left
// The caption's font: normal weight, the Western code page, a fixed pitch of
// the modern family, and a face every reader maps to a monospaced one.
constexpr std::int16_t kFontWeightNormal = 400;
constexpr std::uint8_t kFixedPitchModern = 0x31;
constexpr char kFontFace[] = "Courier New";
constexpr std::size_t kFontFaceBytes = 32;

constexpr long double kLargestCoordinate = std::numeric_limits<std::int16_t>::max();
constexpr long double kMostUnitsPerInch = std::numeric_limits<std::uint16_t>::max();

// Logical units on the page: as many per inch as let the page's longer side
// reach the largest 16-bit coordinate.
struct PageUnits {
  explicit PageUnits(const PaperLayout& layout)
      : layout_(layout),
        perInch_(static_cast<std::uint16_t>(std::clamp(
            std::floor(kLargestCoordinate * kPointsPerInch / std::max(layout.PageWidth(), layout.PageHeight())), 1.0L,
            kMostUnitsPerInch))),
        perPoint_(perInch_ / kPointsPerInch) {}

  [[nodiscard]] std::uint16_t PerInch() const { return perInch_; }
  [[nodiscard]] long double PerPoint() const { return perPoint_; }
  // A length in points, in units.
  [[nodiscard]] std::int16_t Of(long double points) const { return Coordinate(points * perPoint_); }
  // A point of the picture, moved to the middle of its pixel as the screen draws it.
  [[nodiscard]] long double Across(std::int32_t units) const {
    return (PicturePoint::InPixels(units) + 0.5L) * layout_.Scale() * perPoint_;
  }

  static std::int16_t Coordinate(long double units) {
    return static_cast<std::int16_t>(std::clamp(std::round(units), -kLargestCoordinate, kLargestCoordinate));
  }

 private:
  const PaperLayout& layout_;
  std::uint16_t perInch_;
  long double perPoint_;
};

struct UnitPoint {
  long double x = 0;
  long double y = 0;
};

class WmfEncoder {
 public:
  WmfEncoder(const PaperLayout& layout) : layout_(layout), units_(layout) {
    bytes_.resize(kPlaceableBytes + std::size_t{2} * kHeaderWords);
    // The window first: readers that size the picture from it (LibreOffice)
    // then show the whole page.
    Point(kMetaSetWindowOrg, 0, 0);
    Point(kMetaSetWindowExt, Width(), Height());
    Begin(kMetaSetBkMode);
    Word(kBackgroundTransparent);
    Word(0);
    End();
    Begin(kMetaSetTextAlign);
    Word(kAlignBaseline);
    Word(0);
    End();
    dash_ = kDashPoints * units_.PerPoint();
    period_ = dash_ + kDashGapPoints * units_.PerPoint();
  }

  void Add(const PenRecord& r) {
    colour_ = r.colour;
    style_ = LineStyle::kSolid;
    SelectNewPen();
  }
  void Add(const StyleRecord& r) {
    if (r.style == style_) return;
    style_ = r.style;
    phase_ = 0;
  }
  void Add(const ModeRecord& r) {
    Begin(kMetaSetRop2);
    Word(static_cast<std::uint16_t>(r.mode));
    Word(0);
    End();
  }
  void Add(const MoveRecord& r) {
    const UnitPoint to = At(r.to);
    if (to.x != at_.x || to.y != at_.y) phase_ = 0;
    at_ = to;
  }
  void Add(const LineRecord& r) {
    const UnitPoint to = At(r.to);
    if (style_ == LineStyle::kDashed) {
      Dashes(at_, to);
    } else {
      Line(at_, to);
    }
    at_ = to;
  }
  void Add(const TextRecord& r) {
    const int index = texts_++;
    if (!layout_.ShowsCaption()) return;
    if (!font_) SelectFont();
    const std::string text = Utf8ToWindows1252(r.text);
    Begin(kMetaTextOut);
    Word(static_cast<std::uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    if (text.size() % 2 != 0) bytes_.push_back(0);
    Word(static_cast<std::uint16_t>(units_.Of(layout_.CaptionBaseline(index))));
    Word(static_cast<std::uint16_t>(units_.Of(layout_.CaptionLeft())));
    End();
  }

  std::vector<std::uint8_t> Finish() && {
    Begin(kMetaEof);
    End();
    PutDoubleWordAt(0, kPlaceableKey);
    PutWordAt(4, 0);
    PutWordAt(6, 0);
    PutWordAt(8, 0);
    PutWordAt(10, static_cast<std::uint16_t>(Width()));
    PutWordAt(12, static_cast<std::uint16_t>(Height()));
    PutWordAt(14, units_.PerInch());
    PutDoubleWordAt(16, 0);
    std::uint16_t checksum = 0;
    for (std::size_t at = 0; at < 20; at += 2) checksum ^= WordAt(at);
    PutWordAt(20, checksum);
    const std::size_t header = kPlaceableBytes;
    PutWordAt(header, kMemoryMetafile);
    PutWordAt(header + 2, kHeaderWords);
    PutWordAt(header + 4, kVersion300);
    PutDoubleWordAt(header + 6, static_cast<std::uint32_t>((bytes_.size() - header) / 2));
    PutWordAt(header + 10, static_cast<std::uint16_t>(objects_.size()));
    PutDoubleWordAt(header + 12, maxRecordWords_);
    PutWordAt(header + 16, 0);  // no parameters
    return std::move(bytes_);
  }

 private:
  [[nodiscard]] std::int16_t Width() const { return units_.Of(layout_.PageWidth()); }
  [[nodiscard]] std::int16_t Height() const { return units_.Of(layout_.PageHeight()); }
  [[nodiscard]] UnitPoint At(PicturePoint p) const { return {units_.Across(p.x), units_.Across(p.y)}; }

  // A line between two points in units, moving first only when the
  // metafile's position is not already the start.
  void Line(UnitPoint from, UnitPoint to) {
    const std::int16_t x0 = PageUnits::Coordinate(from.x);
    const std::int16_t y0 = PageUnits::Coordinate(from.y);
    const std::int16_t x1 = PageUnits::Coordinate(to.x);
    const std::int16_t y1 = PageUnits::Coordinate(to.y);
    if (x0 == x1 && y0 == y1) return;
    if (!position_ || position_->first != x0 || position_->second != y0) Point(kMetaMoveTo, x0, y0);
    Point(kMetaLineTo, x1, y1);
    position_ = {x1, y1};
  }

  // The dashes of the line, going on from the last dashed line that ended
  // where this one starts: the dashes of the periods the line's stretch of
  // the pattern crosses, each cut to the line.
  void Dashes(UnitPoint from, UnitPoint to) {
    const long double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0) return;
    const auto along = [&](long double s) {
      const long double t = (s - phase_) / length;
      return UnitPoint{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    };
    const long double end = phase_ + length;
    for (long double start = 0; start < end; start += period_) {
      const long double first = std::max(start, phase_);
      const long double last = std::min(start + dash_, end);
      if (first < last) Line(along(first), along(last));
    }
    phase_ = std::fmod(end, period_);
  }

  // The lowest object index that is free, taken.
  std::uint16_t NewObject() {
    const auto free = std::find(objects_.begin(), objects_.end(), false);
    if (free != objects_.end()) {
      *free = true;
      return static_cast<std::uint16_t>(free - objects_.begin());
    }
    objects_.push_back(true);
    return static_cast<std::uint16_t>(objects_.size() - 1);
  }
  void Select(std::uint16_t index) {
    Begin(kMetaSelectObject);
    Word(index);
    End();
  }
  void Delete(std::uint16_t index) {
    Begin(kMetaDeleteObject);
    Word(index);
    End();
    objects_[index] = false;
  }

  // A pen of the line width; the previous one is deleted once the new one is in.
  void SelectNewPen() {
    const std::uint16_t index = NewObject();
    Begin(kMetaCreatePenIndirect);
    Word(kPenStyleSolid);
    Word(static_cast<std::uint16_t>(std::max<std::int16_t>(units_.Of(layout_.LineWidth()), 1)));
    Word(0);
    DoubleWord(colour_);
    End();
    Select(index);
    if (pen_) Delete(*pen_);
    pen_ = index;
  }

  // The caption's font, its letters the caption's size and its cells wide.
  void SelectFont() {
    const std::uint16_t index = NewObject();
    Begin(kMetaCreateFontIndirect);
    Word(static_cast<std::uint16_t>(-units_.Of(layout_.CaptionSize())));  // the letters' height
    const std::int16_t cellWidth = units_.Of(layout_.CaptionWidth(1));
    Word(static_cast<std::uint16_t>(cellWidth));
    Word(0);  // escapement
    Word(0);  // orientation
    Word(static_cast<std::uint16_t>(kFontWeightNormal));
    Word(0);                                                   // not italic, not underlined
    Word(0);                                                   // not struck out, the Western character set
    Word(0);                                                   // default precisions
    Word(static_cast<std::uint16_t>(kFixedPitchModern << 8));  // default quality, then the pitch and family
    std::string face(kFontFace);
    face.resize(kFontFaceBytes, '\0');
    bytes_.insert(bytes_.end(), face.begin(), face.end());
    End();
    Select(index);
    font_ = index;
  }

  void Word(std::uint16_t w) {
    bytes_.push_back(static_cast<std::uint8_t>(w));
    bytes_.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  void DoubleWord(std::uint32_t d) {
    Word(static_cast<std::uint16_t>(d));
    Word(static_cast<std::uint16_t>(d >> 16));
  }
  // The metafile stores a point (or an extent) as y before x.
  void Point(std::uint16_t function, std::int16_t x, std::int16_t y) {
    Begin(function);
    Word(static_cast<std::uint16_t>(y));
    Word(static_cast<std::uint16_t>(x));
    End();
  }
  void Begin(std::uint16_t function) {
    recordStart_ = bytes_.size();
    DoubleWord(0);
    Word(function);
  }
  void End() {
    const auto words = static_cast<std::uint32_t>((bytes_.size() - recordStart_) / 2);
    PutDoubleWordAt(recordStart_, words);
    maxRecordWords_ = std::max(maxRecordWords_, words);
  }
  [[nodiscard]] std::uint16_t WordAt(std::size_t at) const {
    return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
  }
  void PutWordAt(std::size_t at, std::uint16_t w) {
    bytes_[at] = static_cast<std::uint8_t>(w);
    bytes_[at + 1] = static_cast<std::uint8_t>(w >> 8);
  }
  void PutDoubleWordAt(std::size_t at, std::uint32_t d) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(d >> (8 * i));
  }

  const PaperLayout& layout_;
  PageUnits units_;
  std::vector<std::uint8_t> bytes_;
  std::size_t recordStart_ = 0;
  std::uint32_t maxRecordWords_ = 0;
  std::vector<bool> objects_;  // which object indices are taken
  std::optional<std::uint16_t> pen_;
  std::optional<std::uint16_t> font_;
  Colour colour_ = kBlack;
  LineStyle style_ = LineStyle::kSolid;
  UnitPoint at_;
  // The metafile's own position, once a line has set it.
  std::optional<std::pair<std::int16_t, std::int16_t>> position_;
  long double dash_ = 0;
  long double period_ = 0;
  long double phase_ = 0;
  int texts_ = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodeWmf(const Picture& picture, ClientSize size, const PaperStyle& style) {
  const PaperLayout layout(size, style, CaptionExtentOf(picture));
  WmfEncoder encoder(layout);
  picture.ForEachRun([&encoder](std::span<const PictureRecord> run) {
    for (const PictureRecord& record : run) {
      std::visit([&encoder](const auto& r) { encoder.Add(r); }, record);
    }
  });
  return std::move(encoder).Finish();
}

WriteOutcome WriteWmfFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          const PaperStyle& style) {
  return WriteFileReplacing(path, EncodeWmf(picture, size, style));
}

}  // namespace tremolas
