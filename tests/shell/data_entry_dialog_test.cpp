/*
 * Drives the data entry dialog through scripts of typed texts and pressed buttons, then looks at
 * what the headless backend recorded of the dialog and at the program state left behind. A script
 * is queued before the dialog runs, and a dialog still open when its script ends is cancelled. The
 * cases go from opening, focus and number formats through refusals and warnings to cancelling and
 * accepting, and the last one goes through the main window's command to check the picture too.
 * Many cases build their own state and backend, so that messages and accepted entries don't carry
 * over between them.
 */
#include "shell/data_entry_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "shell/message_catalogue.h"
#include "tests/shell/surface_window_fixture.h"

namespace tremolas {
namespace {

using Action = HeadlessBackend::DialogAction;

// One opening of the dialog on `state`, answered by `script`.
const HeadlessBackend::ShownDialog& RunDialog(HeadlessBackend& backend, ProgramState& state,
                                              HeadlessBackend::DialogScript script) {
  // The script has to be queued before the dialog runs, as the run consumes it. The result refers
  // to the newest entry in the backend's own list, so it must not outlive the backend.
  backend.AnswerDialog(std::move(script));
  DataEntryDialog dialog(state, backend);
  backend.RunDialog(DialogKind::kDataEntry, dialog);
  return backend.dialogs().back();
}

class DataEntryDialogTest : public ::testing::Test {
 protected:
  HeadlessBackend backend_{{10, 10}};
  ProgramState state_;
};

// The empty script presses nothing, so this is the dialog as it first appears. Button 112 is the
// automatic viewpoint, which is why the viewpoint fields 20 to 22 are disabled, and opening alone
// must not mark the data as changed or accepted.
TEST_F(DataEntryDialogTest, OpensWithTheTextsInForceAndTheViewpointFieldsDisabled) {
  const auto& shown = RunDialog(backend_, state_, {});
  EXPECT_EQ(shown.texts.at(102), "x*y*(x*y+0.7)");
  EXPECT_EQ(shown.texts.at(16), "0");
  EXPECT_EQ(shown.texts.at(18), "1.5");
  EXPECT_EQ(shown.checkedRadio, 112);
  for (const std::int16_t field : {20, 21, 22}) EXPECT_FALSE(shown.enabled.at(field));
  EXPECT_FALSE(state_.formulaChanged);
  EXPECT_FALSE(state_.dataAccepted);
}

// Typing into the field the dialog focuses replaces its text: at opening the
// formula, after a refused computation the field the message is about.
TEST_F(DataEntryDialogTest, TheFocusedFieldHasItsWholeTextSelected) {
  struct Case {
    std::optional<ErrorCode> refusal;
    bool autoViewpoint;
    std::int16_t field;
  };
  // The same refusal can lead to different fields: with an automatic viewpoint the fields 20 to 22
  // are disabled, so a figure behind the viewer sends the user to the side in 18, and with a typed
  // viewpoint to its x in 20.
  const Case cases[] = {
      {std::nullopt, true, 102},
      {error::kFigureTooTall, true, 18},
      {error::kTooManyOverflows, true, 102},
      {error::kFigureBehindViewer, true, 18},
      {error::kFigureBehindViewer, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    ProgramState state;
    state.autoViewpoint = c.autoViewpoint;
    HeadlessBackend backend({10, 10});
    DataEntryDialog dialog(state, backend, c.refusal);
    backend.RunDialog(DialogKind::kDataEntry, dialog);
    EXPECT_EQ(backend.dialogs().back().focus, c.field);
    EXPECT_EQ(backend.dialogs().back().selectedText, c.field);
  }
}

// A rejected formula: the cursor before the character where the fault was
// found (counted in characters), or at the end when the text ended too soon.
TEST_F(DataEntryDialogTest, ARejectedFormulaPutsTheCursorWhereTheFaultWasFound) {
  struct Case {
    const char* formula;
    std::size_t cursor;
  };
  // Positions count from 0 and include blanks: in "x é" the fault is at 2. An unknown name is
  // marked at its start, so "2*sinx+y" also gives 2, while "sen(x" ends too soon and gives its
  // length, 5.
  for (const Case c : {Case{"x+#y", 2}, Case{"sen(x", 5}, Case{"x*y+", 4}, Case{"2*sinx+y", 2}, Case{"x é", 2},
                       Case{"x+y)*2", 3}, Case{"cos(x)+ñ(y)", 7}}) {
    SCOPED_TRACE(c.formula);
    ProgramState state;
    HeadlessBackend backend({10, 10});
    const auto& shown = RunDialog(backend, state, {Action::Type(102, c.formula), Action::Press(1)});
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(shown.focus, 102);
    EXPECT_EQ(shown.cursor, (std::pair<std::int16_t, std::size_t>{102, c.cursor}));
  }
}

// A field that holds a single number takes a decimal comma and an exponent;
// the caption keeps the point.
TEST_F(DataEntryDialogTest, NumbersTakeADecimalCommaAndAnExponent) {
  // The three forms give 0.5, 2.5 and 25 * 0.1 = 2.5. An accepted entry shows no message, so the
  // empty list also proves that no field was refused.
  RunDialog(backend_, state_,
            {Action::Type(16, "0,5"), Action::Type(18, "2,5"), Action::Type(19, "25e-1"), Action::Press(1)});
  EXPECT_TRUE(backend_.messages().empty());
  EXPECT_TRUE(state_.dataAccepted);
  EXPECT_EQ(state_.centreX, 0.5L);
  EXPECT_EQ(state_.sideX, 2.5L);
  EXPECT_EQ(state_.sideY, 2.5L);
}

// Choosing 113 fills the fields from the viewpoint in the state, padded to four characters: 5
// becomes " 5.0" and -2.24 becomes "-2.2". Going back to 112 empties and disables them, so no
// stale number stays on view.
TEST_F(DataEntryDialogTest, ViewpointChoiceWritesTheViewpointWithOneDecimalAndEmptiesItAgain) {
  state_.viewpoint = {5, -2.24L, 10};
  const auto& manual = RunDialog(backend_, state_, {Action::Press(113)});
  EXPECT_EQ(manual.checkedRadio, 113);
  EXPECT_TRUE(manual.enabled.at(20));
  EXPECT_EQ(manual.texts.at(20), " 5.0");
  EXPECT_EQ(manual.texts.at(21), "-2.2");
  EXPECT_EQ(manual.texts.at(22), "10.0");

  const auto& back = RunDialog(backend_, state_, {Action::Press(113), Action::Press(112)});
  EXPECT_EQ(back.checkedRadio, 112);
  EXPECT_FALSE(back.enabled.at(20));
  EXPECT_EQ(back.texts.at(20), "");
}

TEST_F(DataEntryDialogTest, RefusalsShowTheirMessageWithTheFocusOnTheFieldRefused) {
  struct Case {
    const char* name;
    HeadlessBackend::DialogScript script;
    ErrorCode shown;
    std::int16_t field;
  };
  // Button 113 comes first because the viewpoint fields are disabled until it is pressed.
  const auto manual = [](const char* vx, const char* vy, const char* vz) {
    return HeadlessBackend::DialogScript{Action::Press(113),   Action::Type(20, vx),     Action::Type(21, vy),
                                         Action::Type(22, vz), Action::Type(102, "x*y"), Action::Press(1)};
  };
  // Each script breaks one rule, so the message and the focus point to a single field. A lone
  // decimal comma is accepted, but "4,5,6" has two. The foot (0.5, 0) lies inside a domain centred
  // on the origin with sides of 1.5. In the last case the surface peaks at 1/0.02 = 50, far above
  // a viewer at height 15.
  const std::vector<Case> cases{
      {"formula", {Action::Type(102, "sen(x"), Action::Press(1)}, error::kUnclosedBrackets, 102},
      {"empty centre", {Action::Type(16, ""), Action::Press(1)}, error::kBadFieldNumber, 16},
      {"centre with a point at the end", {Action::Type(17, "1."), Action::Press(1)}, error::kBadFieldNumber, 17},
      {"side not a number", {Action::Type(18, "abc"), Action::Press(1)}, error::kBadFieldNumber, 18},
      {"side zero", {Action::Type(18, "0"), Action::Press(1)}, error::kSideNotPositive, 18},
      {"other side negative", {Action::Type(19, "-2"), Action::Press(1)}, error::kSideNotPositive, 19},
      {"viewpoint x", manual("a", "0", "4"), error::kBadFieldNumber, 20},
      {"viewpoint y", manual("8", "", "4"), error::kBadFieldNumber, 21},
      {"viewpoint z", manual("8", "0", "4,5,6"), error::kBadFieldNumber, 22},
      {"foot inside", manual("0.5", "0", "4"), error::kViewpointFootInside, 20},
      {"figure behind the viewer",
       {Action::Type(102, "1/(0.02+x^2+y^2)"), Action::Type(18, "2"), Action::Type(19, "2"), Action::Press(113),
        Action::Type(20, "4"), Action::Type(21, "3"), Action::Type(22, "15"), Action::Press(1)},
       error::kFigureBehindViewer,
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState state;
    HeadlessBackend backend({10, 10});
    const auto& shown = RunDialog(backend, state, c.script);
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(backend.messages()[0].text, MessageText(c.shown));
    EXPECT_EQ(shown.focus, c.field);
    // A bad formula keeps its text with the cursor at the fault, so that it can be corrected in
    // place; a bad number is selected whole, ready to be typed over.
    if (c.field == 102) {
      EXPECT_TRUE(shown.cursor.has_value()) << "the cursor at the fault";
    } else {
      EXPECT_EQ(shown.selectedText, c.field);
    }
    EXPECT_FALSE(state.dataAccepted);
  }
  // The loop compares with the catalogue, so a wrong catalogue text would pass there; this pins
  // the wording itself.
  ProgramState state;
  HeadlessBackend backend({10, 10});
  RunDialog(backend, state, {Action::Type(18, "0"), Action::Press(1)});
  EXPECT_EQ(backend.messages()[0].text, "Los lados del rectángulo han de ser números positivos");
}

// An odd power keeps its sign: the figure that the check of the viewpoint
// places is the one the computation draws, not its mirror above the plane.
TEST_F(DataEntryDialogTest, TheViewpointIsCheckedAgainstTheSurfaceThatIsDrawn) {
  // At x = -0.5 the surface is at 8 * (-0.125) = -1, below both viewer heights. If the power lost
  // its sign it would be at +1, above them, and the check would judge another figure.
  const std::vector<std::pair<const char*, ErrorCode>> cases{
      {"0.5", error::kViewpointFootClose},   // the surface dips away below the viewer
      {"-0.5", error::kFigureBehindViewer},  // its low side passes behind the viewer
  };
  for (const auto& [height, shown] : cases) {
    SCOPED_TRACE(height);
    ProgramState state;
    HeadlessBackend backend({10, 10});
    RunDialog(backend, state,
              {Action::Type(102, "8*x^3"), Action::Press(113), Action::Type(20, "-1.5"), Action::Type(21, "0"),
               Action::Type(22, height), Action::Press(1)});
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(backend.messages()[0].text, MessageText(shown));
  }
}

TEST_F(DataEntryDialogTest, CancelLeavesTheProgramAsTheDialogFoundIt) {
  // Loads the formula in force so that there is a value to compare after each cancel. At (0.5, 2)
  // the product x*y is 1, which gives 1 * 1.7 = 1.7; the typed x-y would give -1.5 there, so a
  // formula left behind shows at once.
  ASSERT_EQ(state_.formula.Read(state_.formulaText), 0);
  const Real before = state_.formula.EvalSurface(0.5L, 2);
  // The first two scripts get past the formula before the numbers stop them, so the typed formula
  // has already been read when the cancel comes. The state is shared by the three cases, and
  // anything one of them leaves behind also upsets the next.
  const std::vector<std::pair<const char*, HeadlessBackend::DialogScript>> cases{
      {"new formula, refused side", {Action::Type(102, "sin(x)*cos(y)"), Action::Type(18, "abc"), Action::Press(1)}},
      {"new formula, viewpoint warned",
       {Action::Type(102, "x-y"), Action::Press(113), Action::Type(20, "1.5"), Action::Type(21, "0"),
        Action::Type(22, "3"), Action::Press(1)}},
      {"viewpoint choice only", {Action::Press(113)}},
  };
  for (const auto& [name, script] : cases) {
    SCOPED_TRACE(name);
    const auto& shown = RunDialog(backend_, state_, script);  // then "Cancelar"
    EXPECT_EQ(shown.outcome, DialogOutcome::kCancelled);
    EXPECT_FALSE(state_.formulaChanged);
    EXPECT_FALSE(state_.dataAccepted);
    EXPECT_TRUE(state_.autoViewpoint);
    EXPECT_EQ(state_.formulaText, "x*y*(x*y+0.7)");
    EXPECT_EQ(state_.formula.EvalSurface(0.5L, 2), before);
    EXPECT_EQ(state_.sideX, 0);  // the numbers in force before, not those typed
    EXPECT_EQ(state_.viewpoint, Point3{});
    EXPECT_EQ(state_.sideXText, "1.5");
  }
}

TEST_F(DataEntryDialogTest, AfterTheCloseFootWarningTheNextDibujarTakesTheFieldsAsTheyAre) {
  // Brings the dialog to the warning for the foot (1.5, 0), then goes on with the given actions.
  // It returns copies of the final viewpoint and the number of messages, as the state and backend
  // end with the call. A count of 1 is the warning alone.
  const auto warnedThen = [&](std::vector<Action> then) {
    ProgramState state;
    HeadlessBackend backend({10, 10});
    HeadlessBackend::DialogScript script{Action::Press(113), Action::Type(20, "1.5"), Action::Type(21, "0"),
                                         Action::Type(22, "3"), Action::Press(1)};
    script.insert(script.end(), then.begin(), then.end());
    RunDialog(backend, state, script);
    return std::pair{state.viewpoint, backend.messages().size()};
  };
  // Pressed again as it is: drawn from the warned viewpoint.
  EXPECT_EQ(warnedThen({Action::Press(1)}), std::pair(Point3{1.5L, 0, 3}, std::size_t{1}));
  // Edited to a viewpoint far off: drawn from the edited one.
  EXPECT_EQ(warnedThen({Action::Type(20, "6"), Action::Press(1)}), std::pair(Point3{6, 0, 3}, std::size_t{1}));
  // Edited to a bad number: refused, not drawn from the warned one.
  const auto [unused, messages] = warnedThen({Action::Type(22, "x"), Action::Press(1)});
  // The warning and then the refusal of "x": having been warned does not excuse the fields from
  // being read again.
  EXPECT_EQ(messages, 2u);
  // Edited to another close viewpoint: warned again, then taken.
  EXPECT_EQ(warnedThen({Action::Type(20, "1.6"), Action::Press(1), Action::Press(1)}),
            std::pair(Point3{1.6L, 0, 3}, std::size_t{2}));
}

TEST_F(DataEntryDialogTest, FormulaErrorLeavesTheNumbersStepUnrun) {
  // Starts as if a close viewpoint had already been warned about. The press must still stop at the
  // formula, with the formula's message as the only one.
  state_.dataEntry.warnedClose = DomainValues{};
  RunDialog(backend_, state_, {Action::Type(102, "sen(x"), Action::Press(1)});
  EXPECT_FALSE(state_.dataEntry.formulaOk);
  EXPECT_FALSE(state_.dataEntry.entryAccepted);
  EXPECT_FALSE(state_.dataAccepted);
  EXPECT_EQ(backend_.messages().size(), 1u);
}

// After an accepted entry the dialog opens again: a refusal still keeps it
// open, and the entry that follows is the one drawn.
TEST_F(DataEntryDialogTest, ARefusalKeepsTheDialogOpenAfterAnEarlierAcceptedEntry) {
  const std::vector<std::pair<const char*, Action>> refusals{{"formula", Action::Type(102, "sen(x")},
                                                             {"number", Action::Type(18, "abc")}};
  for (const auto& [name, refused] : refusals) {
    SCOPED_TRACE(name);
    ProgramState state;
    HeadlessBackend backend({10, 10});
    // The second opening works on a state that already holds an accepted entry. If that alone let
    // the dialog close, the corrections typed after the refusal would never be taken.
    ASSERT_EQ(RunDialog(backend, state, {Action::Press(1)}).outcome, DialogOutcome::kAccepted);
    ASSERT_TRUE(state.dataAccepted);
    // Both fields are typed again after the refusal, so one script repairs either case. The single
    // message is the refusal; the second press is accepted silently.
    RunDialog(backend, state,
              {refused, Action::Press(1), Action::Type(102, "x-y"), Action::Type(18, "2"), Action::Press(1)});
    EXPECT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(state.formulaText, "x-y");
    EXPECT_EQ(state.sideX, 2);
    EXPECT_TRUE(state.dataAccepted);
  }
}

// The first nine characters of the centre are "0.0000000", which would convert to 0, so the value
// 0.0000000015 can only come from the whole text. The press of button 2 comes after the accepting
// one and must not turn the outcome into a cancel.
TEST_F(DataEntryDialogTest, AcceptedEntryKeepsNineCharactersOfEachFieldButConvertsThemWhole) {
  const auto& shown =
      RunDialog(backend_, state_, {Action::Type(16, "0.0000000015"), Action::Press(1), Action::Press(2)});
  EXPECT_EQ(shown.outcome, DialogOutcome::kAccepted);
  EXPECT_TRUE(state_.dataAccepted);
  EXPECT_TRUE(state_.formulaChanged);
  EXPECT_EQ(state_.centreXText, "0.0000000");
  EXPECT_EQ(state_.centreX, 0.0000000015L);
  EXPECT_EQ(state_.sideXText, "1.5");
  EXPECT_TRUE(backend_.messages().empty());
}

using NewDataTest = SurfaceWindowTest;

// The typed formula is valid and only the side is refused, so cancelling has to bring back the old
// formula as well. The screen is compared first as the command left it, before Repainted can draw
// over it, and then again after a fresh repaint, which would show a surface changed behind an
// untouched screen.
TEST_F(NewDataTest, CancelAfterARefusedNumberKeepsThePictureAndTheFormula) {
  const PixelCanvas before = Repainted();
  backend.AnswerDialog({Action::Type(102, "sin(x)*cos(y)"), Action::Type(18, "abc"), Action::Press(1)});
  Command(menu_id::kNewData);  // the script ends: "Cancelar"
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(program.state().formulaText, kDefaultFormula);
  EXPECT_TRUE(backend.screen() == before) << "a cancelled picture was computed";
  EXPECT_TRUE(Repainted() == before);
}

}  // namespace
}  // namespace tremolas
