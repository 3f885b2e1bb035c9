#include "shell/computation_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  explicit Session(unsigned workers, const char* surface = kSurface)
      : backend(kSize), program(backend, workers), window(program, backend) {
    program.SetProgressClock(SteppingClock);
    (void)backend.CreateMainWindow();
    while (backend.PeekMessage()) {
    }
    EXPECT_EQ(ReadFormula(program.state(), surface), 0);
    EXPECT_EQ(ReadDomainEntries(program.state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
    program.ComputeClientMetrics({0, 0, kSize.width, kSize.height});
    EXPECT_EQ(program.Recompute(), 0);
    EXPECT_FALSE(program.LastComputationAbandoned());
    program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);  // the screen as the window shows it, cleared first
  }

  // Looks for the prefix only, as what follows it changes while the computation runs.
  bool ProgressShown() const {
    return std::any_of(backend.progressShown().begin(), backend.progressShown().end(),
                       [](const std::string& text) { return text.starts_with("Calculando: "); });
  }

  // Kept in this order: the program is built on the backend, and the window on both.
  HeadlessBackend backend;
  Program program;
  MainWindow window;
};

// What the user sees and what the tools work on.
struct Snapshot {
  // Everything is copied, so later work in the session cannot change a snapshot already taken.
  explicit Snapshot(Session& s)
      : screen(s.backend.screen()),
        base(s.program.canvas().Pictures().opaqueBase.Records()),
        formula(s.program.state().formulaText),
        viewpoint(s.program.state().viewpoint),
        viewpointText(s.program.state().viewpointXText),
        contour(s.program.surface().contour.nodes()),
        marks(s.program.state().marks.size()) {}

  // Compares every member, so a field added below takes part in the tests without further code.
  bool operator==(const Snapshot&) const = default;

  PixelCanvas screen;
  std::vector<PictureRecord> base;
  std::string formula;
  Point3 viewpoint;
  std::string viewpointText;
  std::vector<ContourNode> contour;
  std::size_t marks;
};

// Everything an abandoned command must leave as it was, to the bit: the
// screen, every recorded picture (the current one and the bases), the
// state's inputs and views, the surface, the marks, what undo can do and
// the picture's description.
struct WholeSnapshot {
  explicit WholeSnapshot(Session& s)
      : shown(s),
        current(s.program.canvas().PictureSoFar().value_or(Picture()).Records()),
        transparentBase(s.program.canvas().Pictures().transparentBase.Records()),
        dashedBase(s.program.canvas().Pictures().dashedBase.Records()),
        magnification(s.program.state().magnification),
        autoViewpoint(s.program.state().autoViewpoint),
        surfaceMode(s.program.state().surfaceMode),
        undoEnabled(s.backend.MenuItemEnabled(menu_id::kUndo)),
        sample(s.program.surface().sample.xmin, s.program.surface().sample.ymin),
        map(s.program.surface().map.upper(kSize.width / 2).count),
        description(s.backend.pictureDescription()) {}

  bool operator==(const WholeSnapshot&) const = default;

  Snapshot shown;
  std::vector<PictureRecord> current;
  std::vector<PictureRecord> transparentBase;
  std::vector<PictureRecord> dashedBase;
  Magnification magnification;
  bool autoViewpoint;
  SurfaceMode surfaceMode;
  bool undoEnabled;
  std::pair<Real, Real> sample;
  int map;
  std::string description;  // for those who cannot see the picture
};

// Where a look of the watch finds the command: computing the outline (no
// recording open), drawing it into its recording (the screen left out), or
// replaying the picture onto the screen.
enum class CommandPhase : std::uint8_t { kOutline, kDrawing, kReplay };

CommandPhase PhaseOf(Canvas& canvas) {
  if (!canvas.RecordingOpen()) return CommandPhase::kOutline;
  return canvas.Screen().Mode() == DrawMode::Nop ? CommandPhase::kDrawing : CommandPhase::kReplay;
}

// The percentage a progress text shows.
int PercentOf(const std::string& text) {
  const std::size_t digits = text.find_first_of("0123456789");
  return digits == std::string::npos ? -1 : std::stoi(text.substr(digits));
}

// Each read of the clock by the command's watches, moved on 150 ms a read so
// that each look asks for Escape; with Escape posted at read `escapeAt`, if
// given, it is taken by the look that read the clock.
class PhaseClock {
 public:
  PhaseClock(Session& s, std::optional<std::size_t> escapeAt) : s_(s), escapeAt_(escapeAt) {
    s.program.SetProgressClock([this] {
      reads_.push_back({s_.backend.progressShown().size(), PhaseOf(s_.program.canvas())});
      if (escapeAt_ == reads_.size() - 1) s_.backend.Post(WindowMessage::Of(MessageKind::kCancel));
      now_ += std::chrono::milliseconds(150);
      return now_;
    });
  }
  ~PhaseClock() { s_.program.SetProgressClock(SteppingClock); }
  PhaseClock(const PhaseClock&) = delete;
  PhaseClock& operator=(const PhaseClock&) = delete;

  [[nodiscard]] std::size_t Reads() const { return reads_.size(); }
  // The first read in `phase` whose look shows a part done within [from, to] percent.
  [[nodiscard]] std::optional<std::size_t> FirstRead(CommandPhase phase, int from, int to) const {
    const std::vector<std::string>& shown = s_.backend.progressShown();
    for (std::size_t read = 0; read < reads_.size(); ++read) {
      const Read& r = reads_[read];
      if (r.phase != phase || r.textsBefore >= shown.size()) continue;
      const int percent = PercentOf(shown[r.textsBefore]);
      if (percent >= from && percent <= to) return read;
    }
    return std::nullopt;
  }

 private:
  struct Read {
    std::size_t textsBefore;  // the progress texts shown before it: the index of its look's text
    CommandPhase phase;
  };
  Session& s_;
  std::optional<std::size_t> escapeAt_;
  std::vector<Read> reads_;
  std::chrono::steady_clock::time_point now_;
};

// The phases of a command on a huge picture, each in the part of the
// progress it shows: Escape in any of them leaves everything as it was.
struct PhaseCase {
  const char* name;
  CommandPhase phase;
  int fromPercent;
  int toPercent;
};
constexpr PhaseCase kPhases[] = {
    {"grid of the contour", CommandPhase::kOutline, 1, 19},
    {"cells of the contour", CommandPhase::kOutline, 21, 79},
    {"chaining", CommandPhase::kOutline, 81, 89},
    {"border", CommandPhase::kOutline, 91, 94},
    {"visibility map", CommandPhase::kOutline, 96, 99},
    {"drawing", CommandPhase::kDrawing, 1, 99},
    {"replay onto the screen", CommandPhase::kReplay, 1, 99},
};

// A surface whose picture is long in every phase: many contour pieces, a
// map of many segments, a picture of many records.
constexpr const char* kHugeSurface = "sin(1000*x)*sin(1000*y)";

TEST(ComputationProgress, ALongComputationShowsTheWaitCursorAndItsProgressAndEnds) {
  Session s(1);
  // The set-up has already shown cursors, its refresh among them, so the search below starts after
  // those.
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
  // One worker is slow enough for the Escape to be seen for certain; six may finish first, and
  // then there is no abandoned turn to check.
  for (const unsigned workers : {1u, 6u}) {
    SCOPED_TRACE(workers);
    Session s(workers);
    s.window.Handle(WindowMessage::Command(menu_id::kPaintMesh));
    // Redraws the painted picture from its recording on a cleared screen, so that the snapshot
    // holds the pixels a refresh gives.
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
    // Shows that the second turn really moved the view, and did not just return with the old
    // picture.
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

// Escape in each phase of new data, and of a turn of a huge picture: the
// phase is found by a run without Escape, then the command is run again
// with Escape at the look the phase's part done first shows.
TEST(ComputationProgress, EscapeInEveryPhaseOfAHugePictureLeavesEverythingAsItWas) {
  using namespace data_entry_id;
  using Action = HeadlessBackend::DialogAction;
  struct Command {
    const char* name;
    const char* first;  // the surface shown before
    void (*run)(Session&);
  };
  const Command commands[] = {
      {"new data", kSurface,
       [](Session& s) {
         s.backend.AnswerDialog({Action::Type(kFormula, kHugeSurface), Action::Press(kDraw)});
         s.window.Handle(WindowMessage::Command(menu_id::kNewData));
       }},
      {"turn", kHugeSurface,
       [](Session& s) {
         s.program.TurnView({40, 0, 1});
       }},
  };
  for (const Command& command : commands) {
    std::vector<std::optional<std::size_t>> escapeAt;
    {
      Session dry(1, command.first);
      const PhaseClock clock(dry, std::nullopt);
      command.run(dry);
      ASSERT_FALSE(dry.program.LastComputationAbandoned());
      for (const PhaseCase& phase : kPhases) {
        escapeAt.push_back(clock.FirstRead(phase.phase, phase.fromPercent, phase.toPercent));
      }
    }
    for (std::size_t i = 0; i < std::size(kPhases); ++i) {
      SCOPED_TRACE(std::string(command.name) + ", Escape in the " + kPhases[i].name);
      ASSERT_TRUE(escapeAt[i].has_value()) << "no look in the phase";
      Session s(1, command.first);
      s.window.Handle(WindowMessage::Command(menu_id::kPaintMesh));
      s.program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
      const WholeSnapshot before(s);
      {
        const PhaseClock clock(s, escapeAt[i]);
        command.run(s);
        EXPECT_EQ(clock.Reads(), *escapeAt[i] + 1) << "the command went on after the Escape was taken";
      }
      EXPECT_TRUE(s.program.LastComputationAbandoned());
      EXPECT_TRUE(s.backend.PendingMessage() == nullptr) << "the Escape was taken";
      EXPECT_TRUE(WholeSnapshot(s) == before);
      EXPECT_TRUE(s.backend.MenuItemEnabled(menu_id::kNewData));
    }
  }
}

}  // namespace
}  // namespace tremolas
