#include "picture/wmf_writer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "picture/atomic_file.h"
#include "picture/text_encoding.h"

namespace tremolas {
namespace {

// Record functions of the Windows metafile format.
constexpr std::uint16_t kMetaEof = 0x0000;
constexpr std::uint16_t kMetaSetRop2 = 0x0104;
constexpr std::uint16_t kMetaSetWindowOrg = 0x020B;
constexpr std::uint16_t kMetaSetWindowExt = 0x020C;
constexpr std::uint16_t kMetaSelectObject = 0x012D;
constexpr std::uint16_t kMetaDeleteObject = 0x01F0;
constexpr std::uint16_t kMetaLineTo = 0x0213;
constexpr std::uint16_t kMetaMoveTo = 0x0214;
constexpr std::uint16_t kMetaCreatePenIndirect = 0x02FA;
constexpr std::uint16_t kMetaTextOut = 0x0521;

constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kVersion300 = 0x0300;
constexpr std::uint16_t kPenStyleSolid = 0;
constexpr std::uint16_t kPenStyleDash = 1;

class WmfEncoder {
 public:
  // The window origin and extent come first: readers that size the picture
  // from them (LibreOffice) then show the whole client area, text included.
  explicit WmfEncoder(ClientSize size) {
    bytes_.resize(std::size_t{2} * kHeaderWords);
    Point(kMetaSetWindowOrg, 0, 0);
    Point(kMetaSetWindowExt, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height));
  }

  void Add(const PenRecord& r) {
    colour_ = r.colour;
    style_ = LineStyle::kSolid;
    SelectNewPen();
  }
  void Add(const StyleRecord& r) {
    if (r.style == style_) return;
    style_ = r.style;
    SelectNewPen();
  }
  void Add(const ModeRecord& r) {
    Begin(kMetaSetRop2);
    Word(static_cast<std::uint16_t>(r.mode));
    Word(0);
    End();
  }
  // The metafile's coordinates are whole pixels.
  void Add(const MoveRecord& r) { Point(kMetaMoveTo, r.to.Pixel().x, r.to.Pixel().y); }
  void Add(const LineRecord& r) { Point(kMetaLineTo, r.to.Pixel().x, r.to.Pixel().y); }
  void Add(const TextRecord& r) {
    const std::string text = Utf8ToWindows1252(r.text);
    Begin(kMetaTextOut);
    Word(static_cast<std::uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    if (text.size() % 2 != 0) bytes_.push_back(0);
    Word(static_cast<std::uint16_t>(r.y));
    Word(static_cast<std::uint16_t>(r.x));
    End();
  }

  std::vector<std::uint8_t> Finish() && {
    Begin(kMetaEof);
    End();
    PutWordAt(0, kMemoryMetafile);
    PutWordAt(2, kHeaderWords);
    PutWordAt(4, kVersion300);
    PutDoubleWordAt(6, static_cast<std::uint32_t>(bytes_.size() / 2));
    PutWordAt(10, objects_);
    PutDoubleWordAt(12, maxRecordWords_);
    PutWordAt(16, 0);  // no parameters
    return std::move(bytes_);
  }

 private:
  void SelectNewPen() {
    // The new pen takes the lowest free object index: with the previous pen
    // still alive that is the other of the two indices.
    const std::uint16_t index = pen_ == 0 ? 1 : 0;
    const std::uint16_t width = 1;
    Begin(kMetaCreatePenIndirect);
    Word(style_ == LineStyle::kDashed ? kPenStyleDash : kPenStyleSolid);
    Word(width);
    Word(0);
    DoubleWord(colour_);
    End();
    objects_ = std::max<std::uint16_t>(objects_, pen_ ? 2 : 1);
    Begin(kMetaSelectObject);
    Word(index);
    End();
    if (pen_) {
      Begin(kMetaDeleteObject);
      Word(*pen_);
      End();
    }
    pen_ = index;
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
  void PutWordAt(std::size_t at, std::uint16_t w) {
    bytes_[at] = static_cast<std::uint8_t>(w);
    bytes_[at + 1] = static_cast<std::uint8_t>(w >> 8);
  }
  void PutDoubleWordAt(std::size_t at, std::uint32_t d) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(d >> (8 * i));
  }

  std::vector<std::uint8_t> bytes_;
  std::size_t recordStart_ = 0;
  std::uint32_t maxRecordWords_ = 0;
  std::uint16_t objects_ = 0;
  std::optional<std::uint16_t> pen_;
  Colour colour_ = kBlack;
  LineStyle style_ = LineStyle::kSolid;
};

}  // namespace

std::vector<std::uint8_t> EncodeWmf(const Picture& picture, ClientSize size) {
  WmfEncoder encoder(size);
  picture.ForEachRun([&encoder](std::span<const PictureRecord> run) {
    for (const PictureRecord& record : run) {
      std::visit([&encoder](const auto& r) { encoder.Add(r); }, record);
    }
  });
  return std::move(encoder).Finish();
}

WriteOutcome WriteWmfFile(const Picture& picture, ClientSize size, const std::filesystem::path& path) {
  return WriteFileReplacing(path, EncodeWmf(picture, size));
}

}  // namespace tremolas
