/*
 * Tests that what the user has drawn on a surface, such as curves, mesh and scaffold, is kept as
 * marks and drawn again when the view, the size or the surface mode changes. A Session plays the
 * user by sending commands and clicks, and the expected picture usually comes from a second
 * Session computed afresh for the same formula and viewpoint, on which the marks are drawn once.
 * Screen and recording are often checked one after the other, since a mark may be right in one and
 * wrong in the other. Repainted replaces the screen, so the live pixels must be read before it is
 * called.
 */
#include "surface/surface_marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "shell/data_entry_dialog.h"
#include "shell/domain_entries.h"
#include "shell/main_window.h"
#include "shell/read_formula.h"
#include "surface/graph_surface.h"
#include "tools/curve_pen.h"

namespace tremolas {
namespace {

constexpr std::int16_t kAsymptotic = 22;
constexpr std::int16_t kCurvatureLines = 23;
constexpr std::int16_t kGeodesic = 24;
constexpr std::int16_t kCoordinateLines = 25;
constexpr std::int16_t kThreeMeshLines = 43;

// A program on the headless window, computed as start-up computes it, with
// the main window's procedure to send messages to.
struct Session {
  // The default fields are the centre (0, 0), sides of 1.5 and an empty viewpoint, which means the
  // automatic one.
  explicit Session(const std::string& formula, const DomainFieldTexts& fields = {"0", "0", "1.5", "1.5", "", "", ""},
                   ClientSize size = {480, 340})
      : backend(size) {
    (void)backend.CreateMainWindow();
    // Messages left by opening the window are thrown away, so that tests find only the ones they
    // cause.
    while (backend.PeekMessage()) {
    }
    program.state().autoViewpoint = fields.viewpointX.empty();
    // The steps follow one another: formula and domain fill the state, the metrics take the window
    // size, and the computation uses them all. The checks are of the EXPECT kind because ASSERT
    // contains a return that a constructor does not allow.
    EXPECT_EQ(ReadFormula(program.state(), formula), 0);
    EXPECT_EQ(ReadDomainEntries(program.state(), fields), 0);
    program.ComputeClientMetrics({0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height)});
    EXPECT_EQ(program.Recompute(), 0);
  }

  // The same surface from the viewpoint this one holds, typed into the dialog.
  std::unique_ptr<Session> TypedAgain(ClientSize size = {480, 340}) const {
    const ProgramState& s = program.state();
    // The viewpoint is passed as text, so the new session reads it as a user's entry. It matches
    // the first one only if a turn leaves texts that read back as the very same numbers.
    return std::make_unique<Session>(s.formulaText,
                                     DomainFieldTexts{s.centreXText, s.centreYText, s.sideXText, s.sideYText,
                                                      s.viewpointXText, s.viewpointYText, s.viewpointZText},
                                     size);
  }

  void Command(std::int16_t id) { window.Handle(WindowMessage::Command(id)); }
  PixelPoint PixelOf(Real x, Real y) {
    // The projection is used without testing whether there is one, so (x, y) must give a surface
    // point that can be projected from the current viewpoint.
    const ScreenPoint p = *program.surface().view.ProjectPoint({x, y, program.state().formula.EvalSurface(x, y)});
    return {p.x, p.y};
  }
  // A click of a curve tool on the surface point over (x, y).
  void Click(std::int16_t tool, Real x, Real y) {
    Command(tool);
    const PixelPoint at = PixelOf(x, y);
    if (tool == kGeodesic) {
      // A geodesic needs a direction as well as a starting point, so the pointer is moved 30
      // pixels to the right before the button is let go.
      backend.Post(WindowMessage::Of(MessageKind::kMouseMove, {static_cast<std::int16_t>(at.x + 30), at.y}));
    }
    // The release is posted before the press is handled, so it is already waiting if the tool
    // looks for it while it handles the press. Whatever is still in the queue afterwards is thrown
    // away.
    backend.Post(WindowMessage::Of(MessageKind::kButtonUp, at));
    window.Handle(WindowMessage::Of(MessageKind::kButtonDown, at));
    while (backend.PeekMessage()) {
    }
  }
  // What a repaint shows: the recorded picture replayed on a cleared screen.
  PixelCanvas Repainted() {
    program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
    return backend.screen();
  }

  // Constructed in this order, since the program refers to the backend and the window to both. The
  // constructor's body can therefore use all three.
  HeadlessBackend backend;
  Program program{backend};
  MainWindow window{program, backend};
};

// The curves' own points drawn through the tools' pen on a program's
// current picture, each with the side and surface mode it was drawn with.
void DrawCurvesAsTheToolsDo(Session& session, const SurfaceMarks& marks) {
  Program& program = session.program;
  GraphSurface graph(program.state().formula, program.surface().sample);
  VisibleSegmentDrawer drawer(graph, program.surface().view, program.surface().map, program.canvas());
  for (const SurfaceMark& mark : marks) {
    const auto* curve = std::get_if<CurveMark>(&mark);
    // Only curves can be drawn this way. A mesh or scaffold among the marks fails the test and
    // ends the function at once.
    ASSERT_NE(curve, nullptr);
    CurvePen pen(drawer, program.canvas(), curve->side, curve->surfaceMode);
    pen.SetColour(curve->colour);
    for (const auto& run : curve->runs) {
      // A run is an unbroken stretch of curve and must have at least one point. The pen moves to
      // the first without drawing, so separate runs are not joined by a line.
      pen.MoveTo(run.front().uv);
      for (std::size_t i = 1; i < run.size(); ++i) pen.LineTo(run[i].uv);
    }
    // The pen goes back to black so that the colour of this curve does not carry over to later
    // drawing on the same canvas.
    pen.SetColour(kBlack);
  }
}

struct TurnCase {
  const char* formula;
  ViewTurn turn;
};

const TurnCase kTurns[] = {
    {"x*y*(x*y+0.7)", {40, 10, 1}},
    {"x^2-y^2", {-120, -5, 1.3L}},
    {"sin(3*x)*cos(2*y)", {200, 25, 0.8L}},
    {"exp(-3*(x^2+y^2))", {75, -15, 1}},
};

TEST(SurfaceMarks, CurvesCarriedThroughATurnAreTheirOwnPointsDrawnFromTheTurnedViewpoint) {
  for (const TurnCase& c : kTurns) {
    SCOPED_TRACE(c.formula);
    Session turned(c.formula);
    turned.Click(kAsymptotic, 0.3L, -0.2L);
    // The side is changed between the clicks, so the marks carry different sides and each has to
    // be redrawn by its own, not by the one now in force.
    turned.Command(menu_id::kLinesBelow);
    turned.Click(kCoordinateLines, -0.4L, 0.1L);
    turned.Click(kGeodesic, 0.1L, 0.35L);
    const PixelCanvas before = turned.Repainted();
    ASSERT_FALSE(turned.program.state().marks.empty());

    ASSERT_TRUE(turned.program.TurnView(c.turn));
    const PixelCanvas live = turned.backend.screen();
    // Makes sure that the turn changed the picture; otherwise the comparisons below would say
    // nothing about turning.
    EXPECT_FALSE(live == before);
    EXPECT_TRUE(turned.Repainted() == live) << "the recording holds what the screen shows";

    const std::unique_ptr<Session> fresh = turned.TypedAgain();
    // The comparison of pixels makes sense only if both sessions look from exactly the same point,
    // so that is checked first.
    EXPECT_EQ(fresh->program.state().viewpoint, turned.program.state().viewpoint);
    (void)fresh->Repainted();  // the cleared screen of a new computation
    DrawCurvesAsTheToolsDo(*fresh, turned.program.state().marks);
    EXPECT_TRUE(fresh->backend.screen() == live);
  }
}

TEST(SurfaceMarks, TheMeshAndScaffoldAfterATurnAreThoseTheMenuDrawsFromTheTurnedViewpoint) {
  for (const TurnCase& c : kTurns) {
    SCOPED_TRACE(c.formula);
    Session turned(c.formula);
    // The number of mesh lines is chosen before the mesh is painted, and the fresh session repeats
    // the three commands in the same order.
    turned.Command(kThreeMeshLines);
    turned.Command(menu_id::kPaintMesh);
    turned.Command(menu_id::kScaffold);
    ASSERT_TRUE(turned.program.TurnView(c.turn));
    const PixelCanvas live = turned.backend.screen();

    const std::unique_ptr<Session> fresh = turned.TypedAgain();
    (void)fresh->Repainted();  // the cleared screen of a new computation
    fresh->Command(kThreeMeshLines);
    fresh->Command(menu_id::kPaintMesh);
    fresh->Command(menu_id::kScaffold);
    // Drawn once in exclusive-or: twice would leave the bare surface.
    EXPECT_TRUE(fresh->backend.screen() == live);
    EXPECT_TRUE(turned.Repainted() == live);
  }
}

TEST(SurfaceMarks, TheMeshsHeightsAreKeptSoATurnDoesNotEvaluateThemAgain) {
  // On the transparent surface, where no hidden part has to be found again.
  Session bare("sin(3*x)*cos(2*y)");
  bare.Command(menu_id::kTransparent);
  Session meshed("sin(3*x)*cos(2*y)");
  meshed.Command(menu_id::kTransparent);
  meshed.Command(menu_id::kPaintMesh);
  // Takes the difference of the formula's evaluation counter over one turn, so what was computed
  // before does not count. Equal costs with and without the mesh mean that redrawing it evaluates
  // nothing more.
  const auto turnCost = [](Session& s) {
    const std::uint64_t before = s.program.state().formula.evaluationCount();
    EXPECT_TRUE(s.program.TurnView({40, 10, 1}));
    return s.program.state().formula.evaluationCount() - before;
  };
  EXPECT_EQ(turnCost(meshed), turnCost(bare));
}

TEST(SurfaceMarks, UndoRemovesTheLastMarkOneAtATime) {
  Session s("x^2-y^2");
  // A picture is kept at each stage on the way up and compared in the opposite order on the way
  // down.
  const PixelCanvas bare = s.Repainted();
  EXPECT_FALSE(s.backend.MenuItemEnabled(menu_id::kUndo)) << "nothing to undo yet";
  s.Command(menu_id::kScaffold);
  EXPECT_TRUE(s.backend.MenuItemEnabled(menu_id::kUndo));
  const PixelCanvas scaffold = s.Repainted();
  EXPECT_FALSE(s.backend.MenuItemEnabled(menu_id::kScaffold));
  s.Command(menu_id::kPaintMesh);
  const PixelCanvas mesh = s.Repainted();
  s.Click(kCurvatureLines, 0.2L, 0.3L);
  EXPECT_FALSE(s.Repainted() == mesh);

  s.Command(menu_id::kUndo);
  // The live screen is read first. Repainting would put it right even if undo had changed only the
  // recording.
  EXPECT_TRUE(s.backend.screen() == mesh);
  EXPECT_TRUE(s.Repainted() == mesh);
  s.Command(menu_id::kUndo);
  EXPECT_TRUE(s.Repainted() == scaffold);
  s.Command(menu_id::kUndo);
  EXPECT_TRUE(s.Repainted() == bare);
  EXPECT_TRUE(s.backend.MenuItemEnabled(menu_id::kScaffold)) << "the scaffold can be put again";
  EXPECT_FALSE(s.backend.MenuItemEnabled(menu_id::kUndo));
  // With no marks left, the command must do nothing, even if it is given while its menu item is
  // disabled.
  s.Command(menu_id::kUndo);
  EXPECT_TRUE(s.Repainted() == bare);
  EXPECT_TRUE(s.program.state().marks.empty());
}

TEST(SurfaceMarks, RestoreDropsThemAndATurnAfterItShowsTheBareSurface) {
  Session s("x*y*(x*y+0.7)");
  s.Click(kAsymptotic, 0.3L, -0.2L);
  s.Command(menu_id::kPaintMesh);
  s.Command(menu_id::kRestore);
  EXPECT_TRUE(s.program.state().marks.empty());
  EXPECT_FALSE(s.backend.MenuItemEnabled(menu_id::kUndo));
  ASSERT_TRUE(s.program.TurnView({30, 0, 1}));
  // If restore had cleared only the picture and kept the marks, the turn would have drawn them
  // again and the two pictures would differ.
  EXPECT_TRUE(s.Repainted() == s.TypedAgain()->Repainted());
}

TEST(SurfaceMarks, ResizeAndTheSurfaceSwitchKeepThemWithTheirRules) {
  Session s("x*y*(x*y+0.7)");
  s.Click(kAsymptotic, 0.3L, -0.2L);
  s.Command(menu_id::kPaintMesh);
  // A copy of the marks, taken while the surface is opaque, is later drawn on the fresh sessions
  // to give the expected pictures.
  const SurfaceMarks marks = s.program.state().marks;

  // Transparent: the curve drawn on the opaque surface keeps its hidden parts out.
  s.Command(menu_id::kTransparent);
  Session transparent("x*y*(x*y+0.7)");
  transparent.Command(menu_id::kTransparent);
  GraphSurface transparentGraph(transparent.program.state().formula, transparent.program.surface().sample);
  DrawSurfaceMarks(marks, transparentGraph, transparent.program.surface(), transparent.program.state().metrics,
                   transparent.program.canvas());
  EXPECT_TRUE(s.Repainted() == transparent.Repainted());
  s.Command(menu_id::kOpaque);
  EXPECT_EQ(s.program.state().marks.size(), 2u);

  s.program.state().sizeSeen = true;  // start-up saw the first size
  s.backend.ResizeClient({400, 300});
  while (const std::optional<WindowMessage> m = s.backend.PeekMessage()) s.window.Handle(*m);
  // The comparison session is computed at 400 by 300 from the start, so the marks resized along
  // with the window must equal marks drawn at that size directly.
  Session resized("x*y*(x*y+0.7)", {"0", "0", "1.5", "1.5", "", "", ""}, {400, 300});
  GraphSurface resizedGraph(resized.program.state().formula, resized.program.surface().sample);
  DrawSurfaceMarks(marks, resizedGraph, resized.program.surface(), resized.program.state().metrics,
                   resized.program.canvas());
  EXPECT_TRUE(s.Repainted() == resized.Repainted());
}

TEST(SurfaceMarks, NewDataKeepsThemForAnotherViewpointOnlyAndStartsAfreshForAnotherSurface) {
  using namespace data_entry_id;
  using Action = HeadlessBackend::DialogAction;
  struct Case {
    const char* what;
    HeadlessBackend::DialogScript script;
    bool kept;
  };
  // What counts is whether the surface is still the same, not whether a field was typed in: the
  // same formula entered again keeps the curve, while a side of 2 in place of 1.5 drops it.
  const Case cases[] = {
      {"viewpoint",
       {Action::Press(kManual), Action::Type(kViewpointX, "4"), Action::Type(kViewpointY, "-3"),
        Action::Type(kViewpointZ, "2"), Action::Press(kDraw)},
       true},
      {"same formula typed again", {Action::Type(kFormula, "x^2-y^2"), Action::Press(kDraw)}, true},
      {"formula", {Action::Type(kFormula, "x^2+y^2"), Action::Press(kDraw)}, false},
      {"rectangle", {Action::Type(kSideX, "2"), Action::Press(kDraw)}, false},
      {"cancelled", {Action::Press(kCancel)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s("x^2-y^2");
    s.Click(kAsymptotic, 0.3L, -0.2L);
    s.backend.AnswerDialog(c.script);
    s.Command(menu_id::kNewData);
    // There was a single curve before the dialog, so the marks number 1 if they were kept and 0 if
    // not.
    EXPECT_EQ(s.program.state().marks.size(), c.kept ? 1u : 0u);
  }
}

// "Poner andamio" is greyed while a scaffold is kept and only then: through
// the surface switch, a new computation and a turn, which draw it again, and
// until undo, restore or another surface remove it.
TEST(SurfaceMarks, TheScaffoldItemIsGreyedExactlyWhileAScaffoldIsKept) {
  using namespace data_entry_id;
  using Action = HeadlessBackend::DialogAction;
  Session s("x^2-y^2");
  const auto scaffoldItemEnabled = [&s] { return s.backend.MenuItemEnabled(menu_id::kScaffold); };
  const auto newData = [&s](const HeadlessBackend::DialogScript& script) {
    s.backend.AnswerDialog(script);
    s.Command(menu_id::kNewData);
  };
  s.Command(menu_id::kScaffold);
  EXPECT_FALSE(scaffoldItemEnabled());
  const PixelCanvas scaffolded = s.Repainted();
  // The second command must add no mark. Drawn in exclusive-or, another scaffold over the first
  // would wipe it from the picture.
  s.Command(menu_id::kScaffold);  // given all the same, as the command line can
  EXPECT_EQ(s.program.state().marks.size(), 1u);
  EXPECT_TRUE(s.Repainted() == scaffolded);
  s.Command(menu_id::kTransparent);
  EXPECT_FALSE(scaffoldItemEnabled()) << "transparent";
  s.Command(menu_id::kOpaque);
  EXPECT_FALSE(scaffoldItemEnabled()) << "opaque";
  newData({Action::Press(kManual), Action::Type(kViewpointX, "4"), Action::Type(kViewpointY, "-3"),
           Action::Type(kViewpointZ, "2"), Action::Press(kDraw)});
  EXPECT_FALSE(scaffoldItemEnabled()) << "another viewpoint";
  ASSERT_TRUE(s.program.TurnView({30, 0, 1}));
  EXPECT_FALSE(scaffoldItemEnabled()) << "turned";
  // The curve is the newer mark, so undo takes it and leaves the scaffold, and the item must
  // remain greyed.
  s.Click(kAsymptotic, 0.3L, -0.2L);
  s.Command(menu_id::kUndo);
  EXPECT_FALSE(scaffoldItemEnabled()) << "undoing a curve drawn after it";
  EXPECT_EQ(s.program.state().marks.size(), 1u);

  s.Command(menu_id::kRestore);
  EXPECT_TRUE(scaffoldItemEnabled()) << "restored";
  // The scaffold is put back so that the new formula has one to remove; otherwise the item would
  // be enabled already.
  s.Command(menu_id::kScaffold);
  newData({Action::Type(kFormula, "x^2+y^2"), Action::Press(kDraw)});
  EXPECT_TRUE(scaffoldItemEnabled()) << "another surface";
}

}  // namespace
}  // namespace tremolas
