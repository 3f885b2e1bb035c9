/*
 * Checks the TikZ encoder in two ways: its text is searched for exact fragments, and a picture is
 * compiled inside a small article by each of three TeX engines that is installed, after which the
 * PDF is read back as text, as text boxes and as pixels. One sample picture serves most tests,
 * while the dash test records its own. The compiling test is skipped without poppler's tools or
 * without an engine.
 */
#include "picture/tikz_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "picture/recording.h"
#include "tests/picture/decimal_number_read.h"
#include "tests/picture/external_tools.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

constexpr ClientSize kSize{320, 200};

// A frame around the client area, a red line, a line in exclusive-or with a
// yellow pen, and two caption lines with TeX's special characters.
Picture Sample() {
  Recording recording;
  recording.MoveTo(0, 0);
  recording.LineTo(319, 0);
  recording.LineTo(319, 199);
  recording.LineTo(0, 199);
  recording.LineTo(0, 0);
  recording.SelectPen(Rgb(255, 0, 0));
  recording.MoveTo(10, 20);
  recording.LineTo(300, 20);
  recording.SetMode(DrawMode::XorPen);
  recording.SelectPen(Rgb(255, 255, 0));
  recording.MoveTo(10, 40);
  recording.LineTo(300, 40);
  recording.SetMode(DrawMode::CopyPen);
  // Both spaces before "z" must survive. TeX would merge plain ones, so each is expected as an
  // escaped space.
  recording.TextOut(20, 150, "Gráfica de la función  z= x^2-y_1,");
  recording.TextOut(20, 166, "en -0.75 < x < 0.75 & 50% {#} \\ ~");
  return recording.Close();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// 8 cm, in points.
constexpr PaperStyle kEightCentimetres{.width = 8 * 72 / 2.54L};

// TikZ counts y upwards while the picture's rows run downwards, hence the negative y unit. Points
// are shifted by half a pixel to the middle of their pixels, so 319 becomes 319.5.
TEST(TikzWriter, LinesAreDrawPathsInTheirColoursOnWhiteAndTheCaptionIsEscapedText) {
  const std::string tex = EncodeTikz(Sample(), kSize, kEightCentimetres, std::nullopt, "z= x^2-y_1");
  EXPECT_TRUE(tex.starts_with("% z= x^2-y_1\n"));
  EXPECT_TRUE(Contains(tex, "\\begin{tikzpicture}[x={226.77165bp/320}, y={-226.77165bp/320}, line width=0.6bp,"));
  // The picture, and under it a band of two lines and a half at 1.25 times
  // 9 points.
  EXPECT_TRUE(Contains(tex, "\\useasboundingbox (0,0) rectangle (320,200) ([yshift=-28.125bp]0,200);")) << tex;
  EXPECT_TRUE(Contains(tex, "\\definecolor{tremolas0}{RGB}{0,0,0}"));
  EXPECT_TRUE(
      Contains(tex, "\\draw[tremolas0] (0.5,0.5) -- (319.5,0.5) -- (319.5,199.5) -- (0.5,199.5) -- (0.5,0.5);"));
  EXPECT_TRUE(Contains(tex, "\\definecolor{tremolas1}{RGB}{255,0,0}"));
  EXPECT_TRUE(Contains(tex, "\\draw[tremolas1] (10.5,20.5) -- (300.5,20.5);"));
  // Expected as the fixed colour it gives on white, channel by channel: 255 ^ 255 = 0 and 0 ^ 255
  // = 255.
  EXPECT_TRUE(Contains(tex, "\\definecolor{tremolas2}{RGB}{0,0,255}"));  // yellow exclusive-or white
  // Each caption line under the picture's corner, at the caption's size.
  EXPECT_TRUE(Contains(tex,
                       "\\node[anchor=base west, inner sep=0pt, xshift=13.5bp, yshift=-11.25bp, "
                       "font={\\fontsize{9bp}{11.25bp}\\selectfont}] at (0,200) "
                       "{Gráfica\\ de\\ la\\ función\\ \\ z=\\ x\\textasciicircum{}2-y\\_1,};"))
      << tex;
  // The second baseline lies two lines of 11.25 points below the picture.
  EXPECT_TRUE(Contains(tex, "yshift=-22.5bp"));
  EXPECT_TRUE(Contains(tex,
                       "\\textless{}\\ x\\ \\textless{}\\ 0.75\\ \\&\\ 50\\%\\ \\{\\#\\}\\ \\textbackslash{}\\ "
                       "\\textasciitilde{}}"));
  EXPECT_TRUE(tex.ends_with("\\end{tikzpicture}\n"));
}

TEST(TikzWriter, ATexWidthSetsThePicturesWidthAndTheCaptionCanBeLeftOut) {
  // The TeX length sets the unit of both axes, so pixels stay square. Without a caption the band
  // shrinks to a shift of 0.
  const std::string tex = EncodeTikz(Sample(), kSize, {.caption = false}, TexWidth{0.5L, TexWidth::Base::kLineWidth});
  EXPECT_TRUE(Contains(tex, "[x={0.5\\linewidth/320}, y={-0.5\\linewidth/320}"));
  EXPECT_TRUE(Contains(tex, "\\useasboundingbox (0,0) rectangle (320,200) ([yshift=-0bp]0,200);"));
  EXPECT_FALSE(Contains(tex, "\\node"));
}

// The dash lengths are in points and do not scale with the picture, unlike the coordinates.
TEST(TikzWriter, DashedLinesAreDashedInPoints) {
  Recording recording;
  recording.SetLineStyle(LineStyle::kDashed);
  recording.MoveTo(0, 5);
  recording.LineTo(10, 5);
  const std::string tex = EncodeTikz(recording.Close(), kSize, kEightCentimetres);
  EXPECT_TRUE(Contains(tex, "\\draw[tremolas0, dash pattern=on 3bp off 2bp] (0.5,5.5) -- (10.5,5.5);")) << tex;
}

// A line break would end the % comment and TeX would run what follows, here ending the document
// early. The break is expected as "?".
TEST(TikzWriter, ATitleWithALineBreakStaysInItsComment) {
  const std::string tex = EncodeTikz(Sample(), kSize, kEightCentimetres, std::nullopt, "z= x\n\\end{document}");
  EXPECT_EQ(tex.find("\n\\end{document}"), std::string::npos);
  EXPECT_NE(tex.find("% z= x?\\end{document}\n"), std::string::npos);
}

// The boxes of a PDF's text lines, top to bottom, in points from the page's top.
struct TextLineBox {
  double top;
  double bottom;
};

std::vector<TextLineBox> LineBoxes(const std::string& bboxLayout) {
  static const std::regex kLine(R"re(<line xMin="[^"]+" yMin="([^"]+)" xMax="[^"]+" yMax="([^"]+)">)re");
  std::vector<TextLineBox> boxes;
  for (auto it = std::sregex_iterator(bboxLayout.begin(), bboxLayout.end(), kLine); it != std::sregex_iterator();
       ++it) {
    boxes.push_back({static_cast<double>(DecimalNumberRead((*it)[1].str())),
                     static_cast<double>(DecimalNumberRead((*it)[2].str()))});
  }
  // The caller compares each line with the next, so they must be ordered by height on the page,
  // whatever order the tool wrote them in.
  std::sort(boxes.begin(), boxes.end(), [](const TextLineBox& a, const TextLineBox& b) { return a.top < b.top; });
  return boxes;
}

// Every engine compiles a Spanish article (babel makes "<", ">" and '"'
// active) that inputs the picture; the frame is 8 cm wide whatever the
// engine, and the caption's three lines stand under it one below the other.
TEST(TikzWriter, ASpanishArticleThatInputsThePictureCompilesInEveryEngine) {
  if (!testing::HaveProgram("pdftotext") || !testing::HaveProgram("pdftoppm")) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  Recording recording;
  recording.Append(Sample());
  recording.TextOut(20, 182, "vista desde el punto ( 5.0 ,  1.0 , 4.0) \"<>\"");
  const Picture picture = recording.Close();
  // Counts the engines found, so that a machine without one reports a skip and not a pass.
  int engines = 0;
  for (const std::string engine : {"pdflatex", "lualatex", "xelatex"}) {
    if (!testing::HaveProgram(engine)) continue;
    ++engines;
    SCOPED_TRACE(engine);
    // A folder for each engine keeps one engine's auxiliary files and PDF from being taken for
    // another's.
    const testing::TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    ASSERT_TRUE(
        WriteTikzFile(picture, kSize, folder.path() / "figura.tex", kEightCentimetres, std::nullopt, "z= x^2-y_1"));
    {
      // The block closes the stream, so the article is written out before an engine reads it. Its
      // empty page style leaves out the page number, which would otherwise add a text line to the
      // three expected below.
      std::ofstream document(folder.path() / "articulo.tex");
      document << "\\documentclass{article}\n\\usepackage[spanish]{babel}\n\\usepackage{tikz}\n\\pagestyle{empty}\n"
                  "\\begin{document}\n\\noindent\\input{figura}\n\\end{document}\n";
    }
    // The tools run inside the folder, where \input{figura} finds the picture and the PDF is left
    // for the next commands.
    const std::string in = "cd '" + folder.path().string() + "' && ";
    ASSERT_TRUE(
        testing::CommandOutput(in + engine + " -interaction=nonstopmode -halt-on-error articulo.tex").has_value())
        << testing::FileText(folder.path() / "articulo.log");
    const std::string text = testing::CommandOutput(in + "pdftotext articulo.pdf -").value_or("");
    // The piece leaves out the accented letters, so the check does not hang on how an engine's
    // fonts map them.
    EXPECT_TRUE(Contains(text, "fica de la funci")) << text;
    // Spanish sets a thin space before "%".
    EXPECT_TRUE(Contains(text, "en -0.75 < x < 0.75 & 50")) << text;
    EXPECT_TRUE(Contains(text, "{#} \\")) << text;
    // Recorded with two spaces before 1.0, but expected with one in the extracted text.
    EXPECT_TRUE(Contains(text, "vista desde el punto ( 5.0 , 1.0 , 4.0)")) << text;

    // 8 cm are 227 pixels at 72 dots per inch.
    ASSERT_TRUE(testing::CommandOutput(in + "pdftoppm -r 72 -aa no -aaVector no -singlefile articulo.pdf pagina"));
    const std::optional<testing::RgbImage> page = testing::ReadPpm(folder.path() / "pagina.ppm");
    ASSERT_TRUE(page.has_value());
    const testing::InkBox ink = testing::InkOf(*page);
    EXPECT_NEAR(ink.right - ink.left, 227, 2);
    // At 72 dots per inch a pixel is a point, so this row can be compared with the text boxes. It
    // lies 227 * 199 / 320 = 141 rows below the frame's top.
    const int frameBottom = ink.top + 227 * 199 / 320;

    const std::vector<TextLineBox> lines =
        LineBoxes(testing::CommandOutput(in + "pdftotext -bbox-layout articulo.pdf -").value_or(""));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_GT(lines[0].top, frameBottom);
    // Between the middles of two lines a row of dots that no letter inks.
    constexpr int kDotsPerInch = 300;
    ASSERT_TRUE(testing::CommandOutput(in + "pdftoppm -r " + std::to_string(kDotsPerInch) +
                                       " -aa no -singlefile articulo.pdf fina"));
    const std::optional<testing::RgbImage> fine = testing::ReadPpm(folder.path() / "fina.ppm");
    ASSERT_TRUE(fine.has_value());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const auto dots = [](double points) { return static_cast<int>(points * kDotsPerInch / 72); };
      bool gap = false;
      for (int y = dots((lines[i].top + lines[i].bottom) / 2);
           !gap && y < dots((lines[i + 1].top + lines[i + 1].bottom) / 2); ++y) {
        gap = true;
        for (int x = 0; gap && x < fine->width; ++x) gap = fine->At(x, y) == kWhite;
      }
      EXPECT_TRUE(gap) << "lines " << i << " and " << i + 1 << " overlap";
    }
  }
  if (engines == 0) GTEST_SKIP() << "no TeX engine is installed";
}

}  // namespace
}  // namespace tremolas
