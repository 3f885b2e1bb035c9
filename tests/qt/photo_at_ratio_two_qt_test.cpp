// "Guardar foto..." to a PNG from the window on a screen of two device pixels
// per pixel (QT_SCALE_FACTOR=2 on the offscreen platform), the whole program
// driven as a user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <string>
#include <variant>

#include "picture/bitmap_font.h"
#include "resources/menu_ids.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "tests/picture/external_tools.h"
#include "tests/qt/qt_test_backend.h"
#include "tests/qt/scripted_window.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

// "Dibujar" on the first dialog, then "Guardar foto..." accepting the name
// `photo` it proposes, then the end once the file is there.
class SavingSteps {
 public:
  SavingSteps(QtBackend& backend, Program& program, fs::path photo)
      : program_(program), photo_(std::move(photo)), script_(backend, [this] { Step(); }) {}

  bool saved = false;

 private:
  enum class Next { kDraw, kSave, kName, kWait };

  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (script_.TimedOut()) return script_.End();
    switch (next_) {
      case Next::kDraw:
        if (!modal) return;
        PressLater(modal->findChild<QPushButton*>("1"));
        next_ = Next::kSave;
        return;
      case Next::kSave:
        if (modal || program_.canvas().Pictures().opaqueBase.Empty()) return;
        program_.state().photoFileName = photo_.string();
        QMetaObject::invokeMethod(MenuAction(menu_id::kSavePhoto), &QAction::trigger, Qt::QueuedConnection);
        next_ = Next::kName;
        return;
      case Next::kName:
        if (!modal) return;
        PressLater(modal->findChild<QPushButton*>("1"));
        next_ = Next::kWait;
        return;
      case Next::kWait:
        if (modal || !fs::exists(photo_)) return;
        saved = true;
        return script_.End();
    }
  }

  Program& program_;
  fs::path photo_;
  Next next_ = Next::kDraw;
  ScriptTimer script_;
};

std::optional<testing::RgbImage> Pixels(const fs::path& png) {
  const fs::path ppm = fs::path(png).replace_extension(".ppm");
  if (std::system(("convert '" + png.string() + "' '" + ppm.string() + "'").c_str()) != 0) return std::nullopt;
  return testing::ReadPpm(ppm);
}

TEST(PhotoAtRatioTwo, IsTwiceTheClientAreaAt192DpiWithTheScreensPixels) {
  if (!testing::HaveProgram("pngcheck") || !testing::HaveProgram("convert")) GTEST_SKIP() << "no pngcheck or convert";
  QtBackend& backend = QtTestBackend();
  const testing::TemporaryFolder folder;
  const fs::path photo = folder.path() / "foto.png";
  Program program(backend);
  SavingSteps steps(backend, program, photo);
  ASSERT_EQ(StartUp(backend, program), 0);
  ASSERT_TRUE(steps.saved);
  ASSERT_EQ(program.state().metrics.pixelRatio, 2) << "run with QT_SCALE_FACTOR=2";

  const QSize client = TremolasMainWindow()->centralWidget()->size();
  const std::optional<std::string> check = testing::CommandOutput("pngcheck -v '" + photo.string() + "'");
  ASSERT_TRUE(check.has_value()) << "pngcheck refuses the file";
  EXPECT_NE(check->find("7559x7559 pixels/meter (192 dpi)"), std::string::npos) << *check;

  const std::optional<testing::RgbImage> saved = Pixels(photo);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->width, 2 * client.width());
  ASSERT_EQ(saved->height, 2 * client.height());
  // The screen's pixels, but for the frame of the cleared client area, two
  // pixels wide, which is drawn on the screen only.
  const PixelCanvas& screen = program.canvas().Screen();
  ASSERT_EQ(screen.Size(), (ClientSize{saved->width, saved->height}));
  constexpr int kFrame = 2;
  for (int y = kFrame; y < saved->height - kFrame; ++y) {
    for (int x = kFrame; x < saved->width - kFrame; ++x) {
      ASSERT_EQ(saved->At(x, y), screen.PixelAt(x, y)) << x << "," << y;
    }
  }

  // tremolas-render --scale 2 doubles a picture computed at the client size,
  // while the window computes it in device pixels, so the surface's lines
  // fall on other pixels; the caption's cells are the same.
  const fs::path scaled = folder.path() / "escala.png";
  const std::string size = std::to_string(client.width()) + "x" + std::to_string(client.height());
  ASSERT_EQ(
      std::system(
          (std::string(TREMOLAS_RENDER_PATH) + " --size " + size + " --scale 2 -o '" + scaled.string() + "'").c_str()),
      0);
  const std::optional<testing::RgbImage> rendered = Pixels(scaled);
  ASSERT_TRUE(rendered.has_value());
  ASSERT_EQ(rendered->width, saved->width);
  ASSERT_EQ(rendered->height, saved->height);
  int captionLines = 0;
  for (const PictureRecord& record : program.canvas().Pictures().opaqueBase.Records()) {
    const auto* text = std::get_if<TextRecord>(&record);
    if (text == nullptr) continue;
    ++captionLines;
    const int cells = static_cast<int>(QString::fromStdString(text->text).size());
    for (int y = text->y; y < text->y + 2 * kGlyphHeight; ++y) {
      for (int x = text->x; x < text->x + 2 * kGlyphWidth * cells; ++x) {
        ASSERT_EQ(saved->At(x, y), rendered->At(x, y)) << text->text << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(captionLines, 3);
}

}  // namespace
}  // namespace tremolas
