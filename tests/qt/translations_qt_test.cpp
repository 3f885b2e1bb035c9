// Qt's own texts under the language the test runs in; the expected texts
// come with the run (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <cstdlib>
#include <memory>

#include "tests/qt/qt_test_backend.h"

namespace tremolas {
namespace {

std::string Expected(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "(not given)";
}

TEST(QtTranslations, StandardButtonsAndFieldMenusReadInTheSystemsLanguageOrElseInSpanish) {
  QtTestBackend();
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), Expected("EXPECTED_CANCEL"));
  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  ASSERT_FALSE(menu->actions().isEmpty());
  const QString undo = menu->actions().front()->text();
  EXPECT_EQ(undo.left(undo.indexOf('\t')).toStdString(), Expected("EXPECTED_UNDO")) << "before its shortcut";
}

}  // namespace
}  // namespace tremolas
