/*
 * Runs the about dialog on the headless backend, once through the window's menu command and once
 * directly, with its answers scripted before it opens.
 */
#include "shell/about_dialog.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/headless/headless_backend.h"
#include "resources/dialog_ids.h"
#include "resources/menu_ids.h"
#include "shell/main_window.h"

namespace tremolas {
namespace {

TEST(AboutDialog, ShowsTheVersionAndContinuarClosesIt) {
  HeadlessBackend backend({640, 452});
  Program program(backend);
  MainWindow window(program, backend);
  backend.AnswerDialog({HeadlessBackend::DialogAction::Press(about_id::kContinue)});
  window.Handle(WindowMessage::Command(menu_id::kAbout));
  ASSERT_EQ(backend.dialogs().size(), 1u);
  const HeadlessBackend::ShownDialog& about = backend.dialogs()[0];
  EXPECT_EQ(about.kind, DialogKind::kAbout);
  EXPECT_EQ(about.outcome, DialogOutcome::kAccepted);
  // The match covers the whole text and needs at least one dotted part: "Versión 1.2" passes,
  // "Versión 1" does not.
  EXPECT_TRUE(std::regex_match(about.texts.at(about_id::kVersion), std::regex("Versión [0-9]+(\\.[0-9]+)+")))
      << about.texts.at(about_id::kVersion);
}

TEST(AboutDialog, EscapeClosesItCancelled) {
  HeadlessBackend backend({640, 452});
  AboutDialog about;
  // Should the first press leave the dialog open, the second would accept it and the outcome would
  // no longer be kCancelled.
  backend.AnswerDialog({HeadlessBackend::DialogAction::Press(dialog_button::kCancel),
                        HeadlessBackend::DialogAction::Press(about_id::kContinue)});
  EXPECT_EQ(backend.RunDialog(DialogKind::kAbout, about), DialogOutcome::kCancelled);
}

}  // namespace
}  // namespace tremolas
