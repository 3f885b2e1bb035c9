#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "shell/domain_entries.h"
#include "shell/main_window.h"
#include "shell/read_formula.h"

namespace tremolas {

// A client pixel above the default surface, where no sheet covers it.
constexpr PixelPoint kAboveTheSurface{320, 2};

// The default surface computed on the headless window as start-up computes
// it, with the main window's procedure to send messages to.
class SurfaceWindowTest : public ::testing::Test {
 protected:
  SurfaceWindowTest() {
    (void)backend.CreateMainWindow();
    while (backend.PeekMessage()) {
    }
    EXPECT_EQ(ReadFormula(program.state(), kDefaultFormula), 0);
    EXPECT_EQ(ReadDomainEntries(program.state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
    program.ComputeClientMetrics({0, 0, 640, 452});
    EXPECT_EQ(program.RunPipeline(), 0);
    program.canvas().ReplayBasePicture();
    program.ResetOptions();
    surfaceOnly = Repainted();
  }

  PixelPoint PixelOf(Real x, Real y) {
    const ScreenPoint p = *program.surface().view.ProjectPoint({x, y, program.state().formula.EvalSurface(x, y)});
    return {p.x, p.y};
  }
  void Command(std::int16_t id) { window.Handle(WindowMessage::Command(id)); }
  void Press(PixelPoint at) { window.Handle(WindowMessage::Of(MessageKind::kButtonDown, at)); }
  // Messages that wait in the queue for the modal loop of a press.
  void Queue(MessageKind kind, PixelPoint at = {}) { backend.Post(WindowMessage::Of(kind, at)); }
  // What a repaint shows: the recorded picture replayed on a cleared screen.
  PixelCanvas Repainted() {
    program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
    return backend.screen();
  }

  HeadlessBackend backend{{640, 452}};
  Program program{backend};
  MainWindow window{program, backend};
  PixelCanvas surfaceOnly{{0, 0}};
};

}  // namespace tremolas
