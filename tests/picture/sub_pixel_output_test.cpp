// The points of a picture reach every vector file as the program computed
// them, to a 256th of a pixel, and each connected run of lines is one path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "picture/atomic_file.h"
#include "picture/paper_layout.h"
#include "picture/paper_style.h"
#include "picture/pdf_writer.h"
#include "picture/picture_point.h"
#include "picture/recording.h"
#include "picture/svg_writer.h"
#include "picture/tikz_writer.h"
#include "picture/vector_replay.h"
#include "tests/picture/decimal_number_read.h"
#include "tests/picture/external_tools.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

constexpr ClientSize kSize{240, 120};

// A point's coordinates in pixels, as a file gives them back.
struct Read {
  long double x;
  long double y;
};
using Path = std::vector<Read>;

// The points drawn, in pixels: a run of three pieces drawn as a drawer draws
// them (each its own move and line), a piece that starts where it did not
// end (a gap), a piece of no length, and a piece moved to in the Nop mode.
const std::vector<std::vector<PicturePoint>> kRuns = {
    {PicturePoint::Nearest(10.25L, 20.75L), PicturePoint::Nearest(100.5L, 30.125L),
     PicturePoint::Nearest(50.0390625L, 80.5L), PicturePoint::Nearest(60.3L, 100.9L)},
    {PicturePoint::Nearest(200.3L, 10.7L), PicturePoint::Nearest(210.6L, 90.2L)},
};

Picture Sample() {
  Recording recording;
  for (const std::vector<PicturePoint>& run : kRuns) {
    for (std::size_t i = 1; i < run.size(); ++i) {
      recording.MoveTo(run[i - 1]);
      recording.LineTo(run[i]);
    }
  }
  recording.MoveTo(PicturePoint::Nearest(5.5L, 5.5L));
  recording.LineTo(PicturePoint::Nearest(5.5L, 5.5L));
  recording.SetMode(DrawMode::Nop);
  recording.LineTo(PicturePoint::Nearest(30.5L, 5.5L));
  return recording.Close();
}

// Whether the paths are the sample's runs, each point within `tolerance` pixels.
void ExpectRuns(const std::vector<Path>& paths, long double tolerance) {
  ASSERT_EQ(paths.size(), kRuns.size());
  for (std::size_t r = 0; r < kRuns.size(); ++r) {
    ASSERT_EQ(paths[r].size(), kRuns[r].size()) << "run " << r;
    for (std::size_t i = 0; i < kRuns[r].size(); ++i) {
      EXPECT_NEAR(static_cast<double>(paths[r][i].x), static_cast<double>(PicturePoint::InPixels(kRuns[r][i].x)),
                  static_cast<double>(tolerance))
          << "run " << r << " point " << i;
      EXPECT_NEAR(static_cast<double>(paths[r][i].y), static_cast<double>(PicturePoint::InPixels(kRuns[r][i].y)),
                  static_cast<double>(tolerance))
          << "run " << r << " point " << i;
    }
  }
}

// The numbers of a text, in order.
std::vector<long double> Numbers(const std::string& text) {
  static const std::regex kNumber(R"(-?[0-9]+(\.[0-9]+)?)");
  std::vector<long double> numbers;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber); it != std::sregex_iterator(); ++it) {
    numbers.push_back(DecimalNumberRead(it->str()));
  }
  return numbers;
}

// The subpaths of the SVG path data `d`, each moved by (dx, dy) and scaled by `scale`.
std::vector<Path> SvgSubpaths(const std::string& d, long double dx, long double dy, long double scale) {
  std::vector<Path> paths;
  for (std::size_t at = d.find('M'); at != std::string::npos;) {
    const std::size_t next = d.find('M', at + 1);
    const std::vector<long double> n = Numbers(d.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    Path path;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) path.push_back({(n[i] + dx) * scale, (n[i + 1] + dy) * scale});
    paths.push_back(path);
    at = next;
  }
  return paths;
}

class Gatherer final : public VectorDevice {
 public:
  void Begin(ClientSize /*size*/, CaptionExtent /*caption*/) override {}
  void Draw(const Stroke& stroke) override {
    Path path;
    for (const PicturePoint& p : stroke.points)
      path.push_back({PicturePoint::InPixels(p.x), PicturePoint::InPixels(p.y)});
    strokes.push_back(path);
  }
  void Draw(const TextLine& /*line*/) override {}
  std::vector<Path> strokes;
};

TEST(SubPixelOutput, TheReplayJoinsEachRunIntoOneStrokeAndKeepsEveryPointExactly) {
  Gatherer device;
  ReplayOnto(Sample(), kSize, device);
  ExpectRuns(device.strokes, 0);
}

TEST(SubPixelOutput, TheSvgHasOneSubpathPerRunThroughThePointsAtTheMiddleOfTheirPixels) {
  const std::string svg = EncodeSvg(Sample(), kSize, PaperStyle{});
  const std::regex kPath(R"re(<path [^>]*transform="translate\(\.5 \.5\)" d="([^"]*)")re");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(svg, match, kPath)) << svg;
  EXPECT_EQ(svg.find("<path", static_cast<std::size_t>(match.position(0)) + 1), std::string::npos)
      << "one pen, one path element";
  ExpectRuns(SvgSubpaths(match[1].str(), 0, 0, 1), 0.0005L);
}

TEST(SubPixelOutput, TheTikzHasOneDrawPerRunThroughThePointsAtTheMiddleOfTheirPixels) {
  const std::string tex = EncodeTikz(Sample(), kSize, PaperStyle{});
  const std::regex kDraw(R"(\\draw\[[^\]]*\] ([^;]*);)");
  std::vector<Path> paths;
  for (auto it = std::sregex_iterator(tex.begin(), tex.end(), kDraw); it != std::sregex_iterator(); ++it) {
    const std::vector<long double> n = Numbers((*it)[1].str());
    Path path;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) path.push_back({n[i] - 0.5L, n[i + 1] - 0.5L});
    paths.push_back(path);
  }
  ExpectRuns(paths, 0.0005L);
}

// Read back through poppler, which writes each stroke of the page as an SVG
// path in points; cairo keeps a 256th of a point.
TEST(SubPixelOutput, ThePdfStrokesPassThroughThePointsAtTheMiddleOfTheirPixels) {
  if (!testing::HaveProgram("pdftocairo")) GTEST_SKIP() << "poppler-utils is not installed";
  testing::TemporaryFolder folder;
  const std::filesystem::path pdf = folder.path() / "sample.pdf";
  ASSERT_TRUE(WriteFileReplacing(pdf, EncodePdf(Sample(), kSize, PaperStyle{})));
  const std::string svg = testing::CommandOutput("pdftocairo -svg '" + pdf.string() + "' -").value_or("");
  const std::regex kStroke(R"re(<path [^>]*stroke-width[^>]* d="([^"]*)")re");
  std::vector<Path> paths;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kStroke); it != std::sregex_iterator(); ++it) {
    const PaperLayout layout(kSize, PaperStyle{}, {});
    for (Path& path : SvgSubpaths((*it)[1].str(), 0, 0, 1 / layout.Scale())) {
      for (Read& p : path) p = {p.x - 0.5L, p.y - 0.5L};
      paths.push_back(path);
    }
  }
  ExpectRuns(paths, 0.01L);
}

}  // namespace
}  // namespace tremolas
