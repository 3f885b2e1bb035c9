#include "picture/pdf_writer.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "picture/atomic_file.h"
#include "picture/recording.h"
#include "tests/address_space_room.h"
#include "tests/picture/external_tools.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;
using testing::CommandOutput;
using testing::HaveProgram;

constexpr ClientSize kSize{300, 100};
constexpr Colour kRed = Rgb(255, 0, 0);

// A frame around the client area, a red line in the copy mode, a line in
// exclusive-or with a yellow pen and the three lines of a caption.
Picture Sample() {
  Recording recording;
  recording.MoveTo(0, 0);
  recording.LineTo(299, 0);
  recording.LineTo(299, 99);
  recording.LineTo(0, 99);
  recording.LineTo(0, 0);
  recording.SelectPen(kRed);
  recording.MoveTo(10, 20);
  recording.LineTo(190, 20);
  recording.SetMode(DrawMode::XorPen);
  recording.SelectPen(Rgb(255, 255, 0));
  recording.MoveTo(10, 40);
  recording.LineTo(190, 40);
  recording.SetMode(DrawMode::CopyPen);
  recording.TextOut(20, 55, "Gráfica de x^2-y^2");
  recording.TextOut(20, 68, "sobre [-1.5 , 1.5] x [-1.5 , 1.5]");
  recording.TextOut(20, 81, "vista desde el punto (3 , 2 , 1)");
  return recording.Close();
}

class PdfWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveProgram("pdftotext") || !HaveProgram("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_FALSE(folder_.path().empty());
  }

  fs::path Write(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const fs::path path = folder_.path() / name;
    EXPECT_TRUE(WriteFileReplacing(path, bytes));
    return path;
  }
  std::string Run(const std::string& command) { return CommandOutput(command).value_or("(failed) " + command); }
  // The first page at `dotsPerInch`, without anti-aliasing.
  testing::RgbImage Rendered(const fs::path& pdf, int dotsPerInch) {
    const fs::path stem = folder_.path() / "page";
    Run("pdftoppm -r " + std::to_string(dotsPerInch) + " -aa no -aaVector no -singlefile '" + pdf.string() + "' '" +
        stem.string() + "'");
    return testing::ReadPpm(stem.string() + ".ppm").value_or(testing::RgbImage{});
  }

  testing::TemporaryFolder folder_;
};

TEST_F(PdfWriterTest, TheCaptionIsTextInAnEmbeddedFontAndThereIsNoImage) {
  const std::vector<std::uint8_t> bytes = EncodePdf(Sample(), kSize, {});
  // A page with a transparency group would come out of Ghostscript, on the
  // way to many printers, as one image.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("/Transparency"), std::string::npos);
  const fs::path pdf = Write(bytes, "foto.pdf");
  const std::string text = Run("pdftotext -layout '" + pdf.string() + "' -");
  EXPECT_NE(text.find("Gráfica de x^2-y^2"), std::string::npos) << text;
  EXPECT_NE(text.find("sobre [-1.5 , 1.5] x [-1.5 , 1.5]"), std::string::npos) << text;
  EXPECT_NE(text.find("vista desde el punto (3 , 2 , 1)"), std::string::npos) << text;

  const std::string images = Run("pdfimages -list '" + pdf.string() + "'");
  EXPECT_EQ(images.find("image"), images.rfind("image")) << images;  // the header's column name only
  const std::string fonts = Run("pdffonts '" + pdf.string() + "'");
  ASSERT_NE(fonts.find("DejaVuSansMono"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("yes yes"), std::string::npos) << fonts;  // embedded, as a subset
}

TEST_F(PdfWriterTest, ThePageIsTheClientAreaAndExclusiveOrLinesShowTheirColourOnWhite) {
  // The client area at 96 pixels per inch, without its caption.
  const PaperStyle style{.width = 225, .lineWidth = 0.75L, .caption = false};
  const fs::path pdf = Write(EncodePdf(Sample(), kSize, style), "foto.pdf");
  EXPECT_NE(Run("pdfinfo '" + pdf.string() + "'").find("Page size:       225 x 75 pts"), std::string::npos);
  const testing::RgbImage page = Rendered(pdf, 96);
  ASSERT_EQ(page.width, kSize.width);
  ASSERT_EQ(page.height, kSize.height);
  EXPECT_EQ(page.At(0, 50), kBlack);
  EXPECT_EQ(page.At(100, 0), kBlack);
  EXPECT_EQ(page.At(100, 20), kRed);
  EXPECT_EQ(page.At(100, 40), Rgb(0, 0, 255));
  EXPECT_EQ(page.At(100, 30), kWhite);
}

TEST_F(PdfWriterTest, APrintedPageTurnsToThePictureAndHoldsItAtItsSizeOrSmallerToFit) {
  // An A4 sheet with margins of 18 points: a printable area of 559 x 806.
  const PaperSheet a4{595, 842, 18, 18, 18, 18};
  struct Case {
    ClientSize size;
    const char* pageSize;
    int inkWidth;  // the frame's lines run through the middle of the edge pixels
    int inkHeight;
  };
  // 16 cm are 453.5 points: across, the picture keeps its size; up, 907
  // points high, it is made smaller to the printable area's 806.
  for (const Case& c : {Case{{200, 100}, "842 x 595 pts", 4535 * 199 / 2000, 2268 * 99 / 1000},
                        Case{{100, 200}, "595 x 842 pts", 403 * 99 / 100, 806 * 199 / 200}}) {
    SCOPED_TRACE(c.pageSize);
    Recording frame;
    frame.MoveTo(0, 0);
    frame.LineTo(static_cast<std::int16_t>(c.size.width - 1), 0);
    frame.LineTo(static_cast<std::int16_t>(c.size.width - 1), static_cast<std::int16_t>(c.size.height - 1));
    frame.LineTo(0, static_cast<std::int16_t>(c.size.height - 1));
    frame.LineTo(0, 0);
    const fs::path pdf = Write(EncodePrintPdf(frame.Close(), c.size, a4), "hoja.pdf");
    EXPECT_NE(Run("pdfinfo '" + pdf.string() + "'").find(std::string("Page size:       ") + c.pageSize),
              std::string::npos);
    const testing::RgbImage page = Rendered(pdf, 72);
    const testing::InkBox ink = testing::InkOf(page);
    EXPECT_NEAR(ink.right - ink.left, c.inkWidth, 1.5);
    EXPECT_NEAR(ink.bottom - ink.top, c.inkHeight, 1.5);
    // Centred in the printable area.
    EXPECT_NEAR(ink.left, page.width - 1 - ink.right, 1.5);
    EXPECT_NEAR(ink.top, page.height - 1 - ink.bottom, 1.5);
  }
  // At 600 dots per inch a line is a few dots thick, not a screen pixel blown up.
  Recording line;
  line.MoveTo(0, 50);
  line.LineTo(200, 50);
  const testing::RgbImage fine = Rendered(Write(EncodePrintPdf(line.Close(), kSize, a4), "fina.pdf"), 600);
  const int column = fine.width / 2;
  int thickness = 0;
  for (int y = 0; y < fine.height; ++y) thickness += fine.At(column, y) != kWhite;
  EXPECT_GE(thickness, 2);
  EXPECT_LE(thickness, 6);
}

// A dashed line of the page's width: dashes of 3 points and gaps of 2.
TEST_F(PdfWriterTest, DashedLinesAreDashedInPoints) {
  Recording line;
  line.SetLineStyle(LineStyle::kDashed);
  line.MoveTo(0, 50);
  line.LineTo(300, 50);
  const PaperStyle style{.width = 225, .lineWidth = 1, .caption = false};
  const testing::RgbImage page = Rendered(Write(EncodePdf(line.Close(), kSize, style), "trazos.pdf"), 720);
  // At 720 dots per inch a point is 10 dots: runs of 30 dots inked and 20 not.
  const int row = 50 * 10 * 3 / 4 + 4;
  struct Run {
    bool inked;
    int length;
  };
  std::vector<Run> runs{{page.At(0, row) != kWhite, 0}};
  for (int x = 0; x < page.width; ++x) {
    const bool inked = page.At(x, row) != kWhite;
    if (inked != runs.back().inked) runs.push_back({inked, 0});
    ++runs.back().length;
  }
  ASSERT_GE(runs.size(), 6U);
  // The first and last runs are cut by the page's edges.
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_NEAR(runs[i].length, runs[i].inked ? 30 : 20, 2) << i;
}

// Encodes the sample with `room` bytes of address space left: a document,
// or std::bad_alloc, never nothing said. Returns what the test's process
// exits with: 0 when so.
int EncodeWithRoom(std::size_t room) {
  const Picture picture = Sample();
  if (!testing::LeaveAddressSpaceRoom(room)) return 2;
  try {
    return EncodePdf(picture, kSize, {}).empty() ? 1 : 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

TEST(PdfWriter, MemoryRunningOutIsToldAsSuch) {
  if (!testing::kAddressSpaceCanBeLimited) GTEST_SKIP() << "AddressSanitizer cannot run short of address space";
  for (std::size_t megabytes = 1; megabytes <= 64; megabytes *= 2) {
    EXPECT_EXIT(std::_Exit(EncodeWithRoom(megabytes << 20)), ::testing::ExitedWithCode(0), "") << megabytes << " MB";
  }
}

}  // namespace
}  // namespace tremolas
