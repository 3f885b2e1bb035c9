#include "shell/computation_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "shell/data_entry_dialog.h"
#include "shell/domain_entries.h"
#include "shell/main_window.h"
#include "shell/read_formula.h"

namespace tremolas {
namespace {

// A surface whose computation asks its watch many times.
constexpr const char* kSurface = "sin(3*x)*cos(2*y)";
constexpr ClientSize kSize{640, 452};

// A clock that moves on 60 ms each time it is read: every second look sees
// the moment pass after which a computation shows its progress and looks
// for Escape, however fast the machine computes.
std::chrono::steady_clock::time_point SteppingClock() {
  static std::chrono::steady_clock::time_point now;
  now += std::chrono::milliseconds(60);
  return now;
}

struct Session {
  explicit Session(unsigned workers) : backend(kSize), program(backend, workers), window(program, backend) {
    program.SetProgressClock(SteppingClock);
    (void)backend.CreateMainWindow();
    while (backend.PeekMessage()) {
    }
    EXPECT_EQ(ReadFormula(program.state(), kSurface), 0);
    EXPECT_EQ(ReadDomainEntries(program.state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
    program.ComputeClientMetrics({0, 0, kSize.width, kSize.height});
    EXPECT_EQ(program.Recompute(), 0);
    EXPECT_FALSE(program.LastComputationAbandoned());
    program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);  // the screen as the window shows it, cleared first
  }

  bool ProgressShown() const {
    return std::any_of(backend.progressShown().begin(), backend.progressShown().end(),
                       [](const std::string& text) { return text.starts_with("Calculando: "); });
  }

  HeadlessBackend backend;
  Program program;
  MainWindow window;
};

// What the user sees and what the tools work on.
struct Snapshot {
  explicit Snapshot(Session& s)
      : screen(s.backend.screen()),
        base(s.program.canvas().Pictures().opaqueBase.Records()),
        formula(s.program.state().formulaText),
        viewpoint(s.program.state().viewpoint),
        viewpointText(s.program.state().viewpointXText),
        contour(s.program.surface().contour.nodes()),
        marks(s.program.state().marks.size()) {}

  bool operator==(const Snapshot&) const = default;

  PixelCanvas screen;
  std::vector<PictureRecord> base;
  std::string formula;
  Point3 viewpoint;
  std::string viewpointText;
  std::vector<ContourNode> contour;
  std::size_t marks;
};

TEST(ComputationProgress, ALongComputationShowsTheWaitCursorAndItsProgressAndEnds) {
  Session s(1);
  const std::size_t cursors = s.backend.cursorsShown().size();
  EXPECT_TRUE(s.program.TurnView({40, 0, 1}));
  EXPECT_FALSE(s.program.LastComputationAbandoned());
  EXPECT_TRUE(s.ProgressShown());
  const std::vector<CursorRole>& shown = s.backend.cursorsShown();
  EXPECT_NE(std::find(shown.begin() + static_cast<std::ptrdiff_t>(cursors), shown.end(), CursorRole::Wait),
            shown.end());
}

// On a clock that does not move the computation never lasts the moment:
// nothing is shown and a waiting Escape is left for later.
TEST(ComputationProgress, AComputationShorterThanTheMomentShowsNothingAndIsNotAbandoned) {
  Session s(1);
  s.program.SetProgressClock([] { return std::chrono::steady_clock::time_point{}; });
  const std::size_t shown = s.backend.progressShown().size();
  s.backend.Post(WindowMessage::Of(MessageKind::kCancel));
  EXPECT_TRUE(s.program.TurnView({40, 0, 1}));
  EXPECT_FALSE(s.program.LastComputationAbandoned());
  EXPECT_EQ(s.backend.progressShown().size(), shown);
  EXPECT_TRUE(s.backend.PendingMessage() != nullptr);
}

TEST(ComputationProgress, EscapeAbandonsATurnAndLeavesThePreviousPicture) {
  for (const unsigned workers : {1u, 6u}) {
    SCOPED_TRACE(workers);
    Session s(workers);
    s.window.Handle(WindowMessage::Command(menu_id::kPaintMesh));
    s.program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
    const Snapshot before(s);
    s.backend.Post(WindowMessage::Of(MessageKind::kCancel));
    s.program.TurnView({40, 0, 1});
    if (workers == 1) {
      EXPECT_TRUE(s.program.LastComputationAbandoned());
    }
    if (!s.program.LastComputationAbandoned()) continue;  // the workers were quicker than the look
    EXPECT_TRUE(Snapshot(s) == before);
    EXPECT_TRUE(s.backend.PendingMessage() == nullptr) << "the Escape was taken";
    // The picture goes on as before: a turn without Escape draws it again from the new viewpoint.
    EXPECT_TRUE(s.program.TurnView({40, 0, 1}));
    EXPECT_FALSE(s.program.LastComputationAbandoned());
    EXPECT_NE(s.program.state().viewpoint, before.viewpoint);
  }
}

TEST(ComputationProgress, EscapeAbandonsNewDataAndLeavesThePreviousSurfaceWithItsData) {
  using namespace data_entry_id;
  using Action = HeadlessBackend::DialogAction;
  Session s(1);
  const Snapshot before(s);
  s.backend.AnswerDialog({Action::Type(kFormula, "sin(1000*x)*sin(1000*y)"), Action::Press(kDraw)});
  s.backend.Post(WindowMessage::Of(MessageKind::kCancel));
  s.window.Handle(WindowMessage::Command(menu_id::kNewData));
  EXPECT_TRUE(s.program.LastComputationAbandoned());
  EXPECT_TRUE(Snapshot(s) == before);
  EXPECT_EQ(s.program.state().formula.EvalSurface(0.3L, 0.2L), std::sin(3 * 0.3L) * std::cos(2 * 0.2L));
  EXPECT_TRUE(s.backend.MenuItemEnabled(menu_id::kNewData));
  EXPECT_TRUE(s.backend.MenuItemEnabled(menu_id::kPaintMesh));
}

TEST(ComputationProgress, EscapeWithNoComputationInHandDoesNothing) {
  Session s(1);
  const Snapshot before(s);
  s.window.Handle(WindowMessage::Of(MessageKind::kCancel));
  EXPECT_TRUE(Snapshot(s) == before);
}

}  // namespace
}  // namespace tremolas
