// A program that links the picture library alone, neither the drawing
// through cairo nor anything of the programs: that it links at all shows the
// library needs nothing of theirs. Without a source of the drawing through
// cairo a PDF or a smooth PNG is not drawn, and says so; an SVG is written.
#include <cstdio>
#include <filesystem>

#include "picture/cairo_drawing.h"
#include "picture/picture_file.h"
#include "picture/recording.h"

int main(int argc, char** argv) {
  using namespace tremolas;
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  Recording recording;
  recording.MoveTo(PicturePoint::Nearest(1.25L, 2.5L));
  recording.LineTo(PicturePoint::Nearest(30.75L, 20.125L));
  const Picture picture = recording.Close();
  int failures = 0;
  const auto expect = [&failures](bool holds, const char* what) {
    if (!holds) {
      std::fprintf(stderr, "no se cumple: %s\n", what);
      ++failures;
    }
  };
  expect(AvailableCairoFunctions() == nullptr, "sin cairo no hay funciones de cairo");
  const WriteOutcome pdf = WritePictureFile(picture, {40, 30}, folder / "a.pdf", PictureFileFormat::Pdf);
  expect(!pdf && pdf.failure() == WriteFailure::kNotDrawn, "el PDF no se dibuja");
  expect(!std::filesystem::exists(folder / "a.pdf"), "no queda PDF");
  PictureFileSettings smooth;
  smooth.smooth = true;
  const WriteOutcome png = WritePictureFile(picture, {40, 30}, folder / "a.png", PictureFileFormat::Png, smooth);
  expect(!png && png.failure() == WriteFailure::kNotDrawn, "el PNG suave no se dibuja");
  expect(static_cast<bool>(WritePictureFile(picture, {40, 30}, folder / "a.svg", PictureFileFormat::Svg)),
         "el SVG se escribe");
  return failures == 0 ? 0 : 1;
}
