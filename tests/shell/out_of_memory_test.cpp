// Memory running out part-way through the window's work: the program says
// so and goes on. Every allocation of the work is made to fail in turn.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_backend.h"
#include "resources/dialog_ids.h"
#include "resources/menu_ids.h"
#include "shell/domain_entries.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "shell/read_formula.h"
#include "shell/start_up.h"
#include "tests/shell/failing_allocations.h"

namespace tremolas {
namespace {

using testing::AllocationCount;
using testing::AllocationFailed;
using testing::FailAllocation;

constexpr ClientSize kFirstSize{320, 240};
constexpr ClientSize kSecondSize{400, 300};
constexpr std::int16_t kAsymptotic = 22;

// A program on the headless window, its computations shared among
// `workers` threads, with its first picture and an asymptotic line drawn on
// the saddle.
// How many times the backend showed the out-of-memory message.
std::size_t OutOfMemoryMessagesShownBy(const HeadlessBackend& backend) {
  std::size_t count = 0;
  for (const HeadlessBackend::ShownMessage& message : backend.messages()) {
    count += message.text == MessageText(error::kOutOfMemory) ? 1 : 0;
  }
  return count;
}

struct Session {
  explicit Session(unsigned workers) : backend(kFirstSize), program(backend, workers) {
    (void)backend.CreateMainWindow();
    while (backend.PeekMessage()) {
    }
    program.state().autoViewpoint = true;
    EXPECT_EQ(ReadFormula(program.state(), "x*y"), 0);
    EXPECT_EQ(ReadDomainEntries(program.state(), {"0", "0", "2", "2", "", "", ""}), 0);
    window.ComputeClientMetrics();
    EXPECT_EQ(program.Recompute(), 0);
    program.state().sizeSeen = true;
    window.Handle(WindowMessage::Command(kAsymptotic));
    const Real x = 0.3L;
    const Real y = 0.2L;
    const ScreenPoint at = *program.surface().view.ProjectPoint({x, y, program.state().formula.EvalSurface(x, y)});
    backend.Post(WindowMessage::Of(MessageKind::kButtonUp, {at.x, at.y}));
    window.Handle(WindowMessage::Of(MessageKind::kButtonDown, {at.x, at.y}));
    while (backend.PeekMessage()) {
    }
  }

  // The window is made larger; the picture is computed again for it.
  void Resize() {
    backend.ResizeClient(kSecondSize);
    while (const std::optional<WindowMessage> message = backend.PeekMessage()) window.Handle(*message);
  }

  std::size_t OutOfMemoryMessages() const { return OutOfMemoryMessagesShownBy(backend); }

  HeadlessBackend backend;
  Program program;
  MainWindow window{program, backend};
};

TEST(OutOfMemory, AResizeThatRunsOutSaysSoAndTheNextOneDrawsThePicture) {
  // With one thread the allocations come in the same order every time; with
  // four, each run interleaves them its own way and makes a few more or
  // fewer: a failure asked beyond them does not come.
  for (const unsigned workers : {1u, 4u}) {
    Session reference(workers);
    const std::size_t before = AllocationCount();
    reference.Resize();
    const std::size_t allocations = AllocationCount() - before;
    ASSERT_GT(allocations, 10u);
    ASSERT_EQ(reference.OutOfMemoryMessages(), 0u);

    std::size_t failed = 0;
    for (std::size_t n = 1; n <= allocations; ++n) {
      SCOPED_TRACE(std::to_string(workers) + " workers, allocation " + std::to_string(n) + " of " +
                   std::to_string(allocations));
      Session s(workers);
      FailAllocation(n);
      s.Resize();
      if (!AllocationFailed()) continue;
      ++failed;
      EXPECT_EQ(s.OutOfMemoryMessages(), 1u);
      EXPECT_TRUE(s.program.surface().contour.empty());
      EXPECT_TRUE(s.program.canvas().Pictures().opaqueBase.Empty());
      EXPECT_TRUE(s.backend.MenuItemEnabled(menu_id::kNewData));

      // The user makes the window larger again: the picture is the one the
      // reference has, with the line drawn on it.
      s.Resize();
      EXPECT_EQ(s.OutOfMemoryMessages(), 1u);
      EXPECT_TRUE(s.backend.screen() == reference.backend.screen());
      EXPECT_EQ(s.program.state().marks.size(), reference.program.state().marks.size());
    }
    if (workers == 1) {
      EXPECT_EQ(failed, allocations);
    } else {
      EXPECT_GE(failed, allocations / 2);
    }
  }
}

// The program from its start: the first dialog draws x*y on a 2 × 2 square
// (pressing "Dibujar" again if the first press ran out of memory), then the
// user gives "Nuevos datos" and draws again.
struct StartedProgram {
  StartedProgram() : backend(kFirstSize) {
    using namespace data_entry_id;
    using Action = HeadlessBackend::DialogAction;
    backend.AnswerDialog({Action::Type(kFormula, "x*y"), Action::Type(kCentreX, "0"), Action::Type(kCentreY, "0"),
                          Action::Type(kSideX, "2"), Action::Type(kSideY, "2"), Action::Press(kDraw),
                          Action::Press(kDraw)});
  }

  int Start() { return StartUp(backend, program); }

  void DrawAgain() {
    backend.AnswerDialog({HeadlessBackend::DialogAction::Press(data_entry_id::kDraw)});
    MainWindow window(program, backend);
    window.Handle(WindowMessage::Command(menu_id::kNewData));
  }

  std::size_t OutOfMemoryMessages() const { return OutOfMemoryMessagesShownBy(backend); }

  HeadlessBackend backend;
  // On one thread, so that the allocations come in the same order every time.
  Program program{backend, 1};
};

TEST(OutOfMemory, RunningOutInTheFirstDialogOrComputationSaysSoAndTheProgramGoesOn) {
  StartedProgram reference;
  const std::size_t before = AllocationCount();
  ASSERT_EQ(reference.Start(), 0);
  const std::size_t allocations = AllocationCount() - before;
  ASSERT_GT(allocations, 10u);
  const PixelCanvas drawn = reference.backend.screen();
  reference.DrawAgain();
  const PixelCanvas drawnAgain = reference.backend.screen();
  ASSERT_EQ(reference.OutOfMemoryMessages(), 0u);

  std::size_t failed = 0;
  for (std::size_t n = 1; n <= allocations; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(allocations));
    StartedProgram s;
    FailAllocation(n);
    const int code = s.Start();

    if (!AllocationFailed()) continue;
    ++failed;
    if (code == kExitNoWindow) {
      EXPECT_TRUE(s.backend.dialogs().empty()) << "only before the window is open";
      EXPECT_TRUE(s.backend.messages().empty());
      continue;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(s.OutOfMemoryMessages(), 1u);
    EXPECT_TRUE(s.backend.MenuItemEnabled(menu_id::kNewData));
    // Either the second press drew the picture, or the window was left
    // without one; "Nuevos datos" draws it from the data kept.
    EXPECT_TRUE(s.backend.screen() == drawn || s.program.canvas().Pictures().opaqueBase.Empty());
    s.DrawAgain();
    EXPECT_TRUE(s.backend.screen() == drawnAgain);
    EXPECT_EQ(s.OutOfMemoryMessages(), 1u);
  }
  EXPECT_EQ(failed, allocations);
}

}  // namespace
}  // namespace tremolas
