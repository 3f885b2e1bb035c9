/*
 * Encodes one sample picture as TikZ and compares fragments of the source, then has pdflatex set
 * it in a real document and measures the result. The text checks need no outside program; the
 * compiling test is skipped unless pdflatex and the poppler tools are found. That last test goes
 * from source to PDF, then to plain text and to a page image, each stage reading the files of the
 * one before.
 */
#include "picture/tikz_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "picture/recording.h"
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
  // On the white ground each channel of the pen is combined with 255, so 255,255,0 shows as
  // 0,0,255. The writer has to give this resulting colour, not the pen's.
  recording.SetMode(DrawMode::XorPen);
  recording.SelectPen(Rgb(255, 255, 0));
  recording.MoveTo(10, 40);
  recording.LineTo(300, 40);
  recording.SetMode(DrawMode::CopyPen);
  recording.TextOut(20, 150, "Gráfica de la función  z= x^2-y_1,");
  recording.TextOut(20, 166, "en -0.75 < x < 0.75 & 50% {#} \\ ~");
  return recording.Close();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TikzWriter, TexWidthsAreLengthsOrLengthCommands) {
  for (const char* width : {"8cm", "3.5in", "120pt", "0.5\\linewidth", "\\textwidth", ".8\\columnwidth", "60mm"}) {
    EXPECT_TRUE(IsTexWidth(width)) << width;
  }
  // The width is pasted into the TeX source, as the {8cm/320} checked below shows, so a stray
  // brace or semicolon would change the code around it. The other entries lack a number, a known
  // unit or a command name, or have a blank inside.
  for (const char* width :
       {"", "8", "cm", "8 cm", "8km", "\\", "0.5\\", "\\line width", "1cm}", ".cm", "\\linewidth;"}) {
    EXPECT_FALSE(IsTexWidth(width)) << width;
  }
}

TEST(TikzWriter, LinesAreDrawPathsInTheirColoursOnWhiteAndTheCaptionIsEscapedText) {
  const std::string tex = EncodeTikz(Sample(), kSize, "8cm", "z= x^2-y_1");
  EXPECT_TRUE(tex.starts_with("% z= x^2-y_1\n"));
  // The y unit is negative because TikZ counts upwards and the picture counts downwards.
  EXPECT_TRUE(Contains(tex, "\\begin{tikzpicture}[x={8cm/320}, y={-8cm/320}"));
  // Stating the box ties the picture's size to the client area and not to what happens to be drawn
  // in it.
  EXPECT_TRUE(Contains(tex, "\\useasboundingbox (0,0) rectangle (320,200);"));
  EXPECT_TRUE(Contains(tex, "\\definecolor{tremolas0}{RGB}{0,0,0}"));
  EXPECT_TRUE(
      Contains(tex, "\\draw[tremolas0] (0.5,0.5) -- (319.5,0.5) -- (319.5,199.5) -- (0.5,199.5) -- (0.5,0.5);"));
  EXPECT_TRUE(Contains(tex, "\\definecolor{tremolas1}{RGB}{255,0,0}"));
  // Lines run through pixel centres, so 10,20 becomes 10.5,20.5.
  EXPECT_TRUE(Contains(tex, "\\draw[tremolas1] (10.5,20.5) -- (300.5,20.5);"));
  EXPECT_TRUE(Contains(tex, "\\definecolor{tremolas2}{RGB}{0,0,255}"));  // yellow exclusive-or white
  // The caption as high as the cells, in the picture's scale.
  EXPECT_TRUE(Contains(tex, "font={\\fontsize{\\dimexpr8cm*13/320\\relax}{\\dimexpr8cm*16/320\\relax}\\selectfont}]"));
  // Text is placed by its baseline: 150 + 11 = 161. Every blank is written as a control space
  // because TeX merges plain ones, and the two after the accented word must both remain.
  EXPECT_TRUE(Contains(tex, "at (20,161) {Gráfica\\ de\\ la\\ función\\ \\ z=\\ x\\textasciicircum{}2-y\\_1,};"));
  EXPECT_TRUE(Contains(tex,
                       "\\textless{}\\ x\\ \\textless{}\\ 0.75\\ \\&\\ 50\\%\\ \\{\\#\\}\\ \\textbackslash{}\\ "
                       "\\textasciitilde{}}"));
  EXPECT_TRUE(tex.ends_with("\\end{tikzpicture}\n"));
}

TEST(TikzWriter, ATitleWithALineBreakStaysInItsComment) {
  // A raw line break would end the TeX comment and leave the rest of the title to be run as a
  // command; it must become a question mark.
  const std::string tex = EncodeTikz(Sample(), kSize, "8cm", "z= x\n\\end{document}");
  EXPECT_EQ(tex.find("\n\\end{document}"), std::string::npos);
  EXPECT_NE(tex.find("% z= x?\\end{document}\n"), std::string::npos);
}

TEST(TikzWriter, ADocumentThatInputsThePictureCompilesWithPdflatex) {
  if (!testing::HaveProgram("pdflatex") || !testing::HaveProgram("pdftotext") || !testing::HaveProgram("pdftoppm")) {
    GTEST_SKIP() << "pdflatex or poppler-utils is not installed";
  }
  const testing::TemporaryFolder folder;
  ASSERT_FALSE(folder.path().empty());
  ASSERT_TRUE(WriteTikzFile(Sample(), kSize, folder.path() / "figura.tex", "8cm", "z= x^2-y_1"));
  {
    // The inner block closes the stream, so the document is fully written before pdflatex reads
    // it.
    std::ofstream document(folder.path() / "articulo.tex");
    document << "\\documentclass{article}\n\\usepackage{tikz}\n\\pagestyle{empty}\n"
                "\\begin{document}\n\\noindent\\input{figura}\n\\end{document}\n";
  }
  // Running inside the folder lets \input find the picture by its bare name and keeps the output
  // files there.
  const std::string in = "cd '" + folder.path().string() + "' && ";
  // With these options an error ends the run with a failure instead of waiting for an answer at
  // the keyboard.
  ASSERT_TRUE(testing::CommandOutput(in + "pdflatex -interaction=nonstopmode -halt-on-error articulo.tex").has_value())
      << testing::FileText(folder.path() / "articulo.log");
  const std::string text = testing::CommandOutput(in + "pdftotext articulo.pdf -").value_or("");
  // What the document's font (Computer Modern, OT1) gives as plain text.
  EXPECT_TRUE(Contains(text, "fica de la funci")) << text;
  EXPECT_TRUE(Contains(text, "z= x")) << text;
  EXPECT_TRUE(Contains(text, "en -0.75 < x < 0.75 & 50% {#} \\")) << text;

  // The frame is 8 cm wide: 227 pixels at 72 dots per inch.
  ASSERT_TRUE(testing::CommandOutput(in + "pdftoppm -r 72 -aa no -aaVector no -singlefile articulo.pdf pagina"));
  const std::optional<testing::RgbImage> page = testing::ReadPpm(folder.path() / "pagina.ppm");
  ASSERT_TRUE(page.has_value());
  const testing::InkBox ink = testing::InkOf(*page);
  // 8 / 2.54 * 72 is about 226.8. The height follows from the client area: 227 * 200 / 320 = 141
  // in whole numbers. Two pixels are allowed for rounding.
  EXPECT_NEAR(ink.right - ink.left, 227, 2);
  EXPECT_NEAR(ink.bottom - ink.top, 227 * 200 / 320, 2);
}

}  // namespace
}  // namespace tremolas
