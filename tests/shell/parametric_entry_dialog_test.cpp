/*
 * Plays scripted key presses and typing into the parametric surface's dialog and checks both what
 * it showed and what it left in ProgramState. RunDialog queues a script, runs the dialog and
 * returns the backend's record of it, with its texts, focus, selection and outcome. An accepted
 * dialog puts the new surface in force, while a refused one shows a message, marks the field and
 * leaves the state as it was. A dialog can also be opened with the code of a computation refused
 * earlier, which decides where the focus starts.
 */
#include "shell/parametric_entry_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "shell/message_catalogue.h"

namespace tremolas {
namespace {

using Action = HeadlessBackend::DialogAction;

// The fields' controls: the three formulas, the intervals' ends, the viewpoint.
constexpr std::int16_t kX = 130;
constexpr std::int16_t kY = 131;
constexpr std::int16_t kZ = 132;
constexpr std::int16_t kUFrom = 133;
constexpr std::int16_t kUTo = 134;
constexpr std::int16_t kVFrom = 135;
constexpr std::int16_t kVTo = 136;
// The viewpoint's y and z are the next two controls, 21 and 22, which the tests write as numbers.
constexpr std::int16_t kViewpointX = 20;
constexpr std::int16_t kManual = 113;
constexpr std::int16_t kDraw = 1;

// The reference returned points into the backend's own list of dialogs, so the backend has to
// outlive it. Without a refusal the dialog opens as it does when the user asks for it.
const HeadlessBackend::ShownDialog& RunDialog(HeadlessBackend& backend, ProgramState& state,
                                              HeadlessBackend::DialogScript script,
                                              std::optional<ErrorCode> refusal = {}) {
  backend.AnswerDialog(std::move(script));
  ParametricEntryDialog dialog(state, backend, refusal);
  backend.RunDialog(DialogKind::kParametricEntry, dialog);
  return backend.dialogs().back();
}

// The torus typed into the dialog, then "Dibujar".
HeadlessBackend::DialogScript TorusScript() {
  // One end is written "2*pi" and the other "2pi": both spellings must be read, and the second
  // lets a test check that the text is kept as typed.
  return {Action::Type(kX, "(2+cos(v))*cos(u)"),
          Action::Type(kY, "(2+cos(v))*sin(u)"),
          Action::Type(kZ, "sin(v)"),
          Action::Type(kUFrom, "0"),
          Action::Type(kUTo, "2*pi"),
          Action::Type(kVFrom, "0"),
          Action::Type(kVTo, "2pi"),
          Action::Press(kDraw)};
}

TEST(ParametricEntryDialog, OpensWithTheSurfaceInForceAndTheFirstFormulaSelected) {
  HeadlessBackend backend({10, 10});
  ProgramState state;
  // An empty script presses nothing, so the record shows the dialog as it opened, and it ends as
  // cancelled.
  const auto& shown = RunDialog(backend, state, {});
  EXPECT_EQ(shown.texts.at(kX), "cos(u)*cos(v)");
  EXPECT_EQ(shown.texts.at(kVFrom), "-pi/2");
  EXPECT_EQ(shown.checkedRadio, 112);
  // The viewpoint's fields are disabled here because the radio button checked is 112 and not
  // kManual.
  for (const std::int16_t field : {20, 21, 22}) EXPECT_FALSE(shown.enabled.at(field));
  EXPECT_EQ(shown.focus, kX);
  EXPECT_EQ(shown.selectedText, kX);
  EXPECT_EQ(shown.outcome, DialogOutcome::kCancelled);
  // The dialog offers a parametric surface as its first data, but merely opening and leaving it
  // must not change the kind in force.
  EXPECT_EQ(state.surfaceKind, SurfaceKind::kGraph);
}

TEST(ParametricEntryDialog, AnAcceptedSurfaceIsTheOneInForceWithItsSeamsFound) {
  HeadlessBackend backend({10, 10});
  ProgramState state;
  const auto& shown = RunDialog(backend, state, TorusScript());
  EXPECT_TRUE(backend.messages().empty());
  EXPECT_EQ(shown.outcome, DialogOutcome::kAccepted);
  EXPECT_EQ(state.surfaceKind, SurfaceKind::kParametric);
  EXPECT_TRUE(state.dataAccepted);
  ASSERT_NE(state.parametricSurface, nullptr);
  const ParameterDomain& domain = state.parametricSurface->domain();
  // The torus repeats itself after 2*pi in both u and v, so opposite edges of the rectangle are
  // the same curve on the surface. One edge of each pair is looked at.
  EXPECT_EQ(domain.uLow, EdgeJoin::kSeam);
  EXPECT_EQ(domain.vHigh, EdgeJoin::kSeam);
  EXPECT_EQ(state.parametricTexts.vTo, "2pi");
  const Point3 p = state.parametricSurface->PointAt({0, 0});
  // At u = v = 0 the formulas give (2+1)*1 = 3, (2+1)*0 = 0 and sin(0) = 0.
  EXPECT_EQ(p, (Point3{3, 0, 0}));
  // The next opening shows what was accepted.
  EXPECT_EQ(RunDialog(backend, state, {}).texts.at(kX), "(2+cos(v))*cos(u)");
}

TEST(ParametricEntryDialog, RefusalsShowTheirMessageWithTheFocusOnTheFieldRefused) {
  struct Case {
    const char* name;
    HeadlessBackend::DialogScript script;
    ErrorCode shown;
    std::int16_t field;
    std::optional<std::size_t> cursor;  // where the fault is, for a formula or an end; else the text selected
  };
  // Fields not typed keep their opening texts, so each case has one fault. Cursor positions count
  // from 0: in "sin(x)" the x is at 4, in "u+#v" the # is at 2, and the bracket left open in
  // "sen(u)+cos(u" is reported at 12, just after the last character. The interval from 2 to pi/2
  // (about 1.57) is read correctly but is empty, so it has no position.
  const std::vector<Case> cases{
      {"a graph's variable", {Action::Type(kY, "sin(x)"), Action::Press(kDraw)}, error::kBadFunctionName, kY, 4},
      {"a stray character", {Action::Type(kX, "u+#v"), Action::Press(kDraw)}, error::kBadParametricCharacter, kX, 2},
      {"brackets left open",
       {Action::Type(kZ, "sen(u)+cos(u"), Action::Press(kDraw)},
       error::kUnclosedBrackets,
       kZ,
       12},
      {"an end with a variable", {Action::Type(kUTo, "2*u"), Action::Press(kDraw)}, error::kBadFunctionName, kUTo, 2},
      {"an empty interval",
       {Action::Type(kVFrom, "2"), Action::Type(kVTo, "pi/2"), Action::Press(kDraw)},
       error::kEmptyInterval,
       kVTo,
       std::nullopt},
      {"a typed viewpoint not a number",
       {Action::Press(kManual), Action::Type(kViewpointX, "a"), Action::Press(kDraw)},
       error::kBadFieldNumber,
       kViewpointX,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessBackend backend({10, 10});
    ProgramState state;
    // The script is copied from the case. It has no action left after the refused press, which is
    // why the dialog then ends without accepting.
    const auto& shown = RunDialog(backend, state, c.script);
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(backend.messages()[0].text, MessageText(c.shown));
    EXPECT_EQ(shown.focus, c.field);
    // A fault with a position puts the cursor there; a fault of the whole field selects its text,
    // ready to be typed over.
    if (c.cursor) {
      EXPECT_EQ(shown.cursor, (std::pair<std::int16_t, std::size_t>{c.field, *c.cursor}));
    } else {
      EXPECT_EQ(shown.selectedText, c.field);
    }
    // Left with "Cancelar": the graph is still the surface in force.
    EXPECT_EQ(state.surfaceKind, SurfaceKind::kGraph);
    // Nothing may be stored by halves: the surface, its texts and the accepted flag must be as
    // they were before the dialog opened.
    EXPECT_EQ(state.parametricSurface, nullptr);
    EXPECT_EQ(state.parametricTexts, DefaultParametricTexts());
    EXPECT_FALSE(state.dataAccepted);
  }
  // The cases compare with whatever the catalogue gives, so the wording itself is pinned here.
  EXPECT_EQ(MessageText(error::kEmptyInterval), "El final de cada intervalo ha de ser mayor que su principio");
}

TEST(ParametricEntryDialog, ATypedViewpointIsTakenWithItsTexts) {
  HeadlessBackend backend({10, 10});
  ProgramState state;
  // The manual button comes first, since the three fields are disabled while the viewpoint is
  // automatic. The y is typed with a decimal comma.
  HeadlessBackend::DialogScript script{Action::Press(kManual), Action::Type(20, "8"), Action::Type(21, "-1,5"),
                                       Action::Type(22, "4"), Action::Press(kDraw)};
  RunDialog(backend, state, script);
  EXPECT_TRUE(backend.messages().empty());
  EXPECT_FALSE(state.autoViewpoint);
  EXPECT_EQ(state.viewpoint, (Point3{8, -1.5L, 4}));
  // The number is read as -1.5, but the text keeps the comma the user typed.
  EXPECT_EQ(state.viewpointYText, "-1,5");
}

TEST(ParametricEntryDialog, AfterARefusedComputationTheFocusIsOnTheFieldItIsAbout) {
  struct Case {
    ErrorCode refusal;
    bool autoViewpoint;
    std::int16_t field;
  };
  // The same refusal leads to different fields: with a typed viewpoint the user can move it, so
  // the focus goes there; with an automatic one those fields are disabled, and the focus goes to
  // the start of the u interval. Too many overflows come from the formulas, hence kX.
  for (const Case& c :
       {Case{error::kFigureBehindViewer, false, kViewpointX}, Case{error::kFigureBehindViewer, true, kUFrom},
        Case{error::kFigureTooTall, true, kUFrom}, Case{error::kTooManyOverflows, true, kX}}) {
    HeadlessBackend backend({10, 10});
    ProgramState state;
    state.autoViewpoint = c.autoViewpoint;
    // With no actions in the script, the focus and selection recorded are the ones the dialog
    // opened with.
    const auto& shown = RunDialog(backend, state, {}, c.refusal);
    EXPECT_EQ(shown.focus, c.field);
    EXPECT_EQ(shown.selectedText, c.field);
  }
}

}  // namespace
}  // namespace tremolas
