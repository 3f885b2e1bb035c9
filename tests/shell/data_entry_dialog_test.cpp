#include "shell/data_entry_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "shell/message_catalogue.h"

namespace tremolas {
namespace {

using Action = HeadlessBackend::DialogAction;

// One opening of the dialog on `state`, answered by `script`.
const HeadlessBackend::ShownDialog& RunDialog(HeadlessBackend& backend, ProgramState& state,
                                        HeadlessBackend::DialogScript script) {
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

TEST_F(DataEntryDialogTest, ViewpointChoiceWritesTheViewpointWithOneDecimalAndEmptiesItAgain) {
  state_.viewpoint = {5, -2.24L, 10};
  const auto& manual = RunDialog(backend_, state_, {Action::Press(113)});
  EXPECT_EQ(manual.checkedRadio, 113);
  EXPECT_TRUE(manual.enabled.at(20));
  EXPECT_EQ(manual.texts.at(20), " 5.0");
  EXPECT_EQ(manual.texts.at(21), "-2.2");
  EXPECT_EQ(manual.texts.at(22), "10.0");
  EXPECT_FALSE(state_.autoViewpoint);

  const auto& back = RunDialog(backend_, state_, {Action::Press(112)});
  EXPECT_EQ(back.checkedRadio, 112);
  EXPECT_FALSE(back.enabled.at(20));
  EXPECT_EQ(back.texts.at(20), "");
  EXPECT_TRUE(state_.autoViewpoint);
}

TEST_F(DataEntryDialogTest, RefusalsShowTheirMessageAndKeepTheDialogOpen) {
  struct Case {
    const char* name;
    HeadlessBackend::DialogScript script;
    ErrorCode shown;
  };
  const std::vector<Case> cases{
      {"empty centre", {Action::Type(16, ""), Action::Press(1)}, error::kBadFieldNumber},
      {"side zero", {Action::Type(19, "0"), Action::Press(1)}, error::kSideNotPositive},
      {"foot inside",
       {Action::Press(113), Action::Type(20, "0.5"), Action::Type(21, "0"), Action::Type(22, "4"), Action::Press(1)},
       error::kViewpointFootInside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState state;
    HeadlessBackend backend({10, 10});
    RunDialog(backend, state, c.script);
    ASSERT_EQ(backend.messages().size(), 1u);
    EXPECT_EQ(backend.messages()[0].text, MessageText(c.shown));
    EXPECT_EQ(state.dataEntry.dialogError, c.shown);
    EXPECT_FALSE(state.dataAccepted);
    EXPECT_TRUE(state.formulaChanged);  // the formula was taken before the numbers
  }
}

TEST_F(DataEntryDialogTest, FormulaErrorLeavesTheNumbersStepUnrun) {
  state_.dataEntry.warnedClose = true;
  RunDialog(backend_, state_, {Action::Type(102, "sen(x"), Action::Press(1)});
  EXPECT_FALSE(state_.dataEntry.formulaOk);
  EXPECT_FALSE(state_.dataEntry.entryAccepted);
  EXPECT_FALSE(state_.dataAccepted);
  EXPECT_EQ(backend_.messages().size(), 1u);
}

TEST_F(DataEntryDialogTest, AcceptedEntryKeepsNineCharactersOfEachFieldButConvertsThemWhole) {
  const auto& shown = RunDialog(backend_, state_, {Action::Type(16, "0.0000000015"), Action::Press(1), Action::Press(2)});
  EXPECT_EQ(shown.result, 1);
  EXPECT_TRUE(state_.dataAccepted);
  EXPECT_TRUE(state_.formulaChanged);
  EXPECT_EQ(state_.centreXText, "0.0000000");
  EXPECT_EQ(state_.centreX, 0.0000000015L);
  EXPECT_EQ(state_.sideXText, "1.5");
  EXPECT_TRUE(backend_.messages().empty());
}

}  // namespace
}  // namespace tremolas
