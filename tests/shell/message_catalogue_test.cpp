/*
 * Checks MessageText against the Spanish wording of a sample of codes, and checks that it gives
 * some text for the codes 1 to 29 and an empty string for codes outside the table.
 */
#include "shell/message_catalogue.h"

#include <gtest/gtest.h>

namespace tremolas {
namespace {

TEST(MessageText, GivesEveryCodeItsText) {
  EXPECT_EQ(MessageText(1), "Repase, por favor, los paréntesis");
  EXPECT_EQ(MessageText(14), MessageText(1));
  EXPECT_EQ(MessageText(12), "No se permite el uso del caracter ");
  EXPECT_EQ(MessageText(26), "Ha escrito mal una función.");
  EXPECT_EQ(MessageText(4), "Creo que ha escrito mal la función de x e y");
  EXPECT_EQ(MessageText(33), "Creo que ha escrito mal la función de u y v");
  EXPECT_EQ(MessageText(129), "Se ha producido un número excesivo de errores de rebosamiento. Mejore su función");
  // The run of codes stops at 29 because 30 has no text; 33 and 129, checked above, lie past that
  // gap.
  for (ErrorCode code = 1; code <= 29; ++code) EXPECT_FALSE(MessageText(code).empty()) << code;
}

TEST(MessageText, JoinsTheTwoPartsOfTheLongTexts) {
  const std::string joined = MessageText(22);
  EXPECT_NE(joined.find("asumidas por la aplicación pueden"), std::string::npos);
  // Equal lengths show that nothing was lost or repeated where the parts join, which a search for
  // a few words could miss.
  EXPECT_EQ(joined.size(), std::string("Con el pie del punto de mira tan cerca del rectángulo, algunas aproximaciones "
                                       "asumidas por la aplicación pueden no ser válidas. De todos modos, si quiere "
                                       "arriesgarse, pique de nuevo en el OK.")
                               .size());
  EXPECT_NE(MessageText(29).find("indeterminada. Dibujaré"), std::string::npos);
}

TEST(MessageText, ACodeOutsideTheTableHasNoText) {
  // The list holds plain ints, hence the cast; 0 and 30 sit on either side of the run 1 to 29.
  for (ErrorCode code : {0, 30, 127, 131, -1}) EXPECT_TRUE(MessageText(static_cast<ErrorCode>(code)).empty()) << code;
}

}  // namespace
}  // namespace tremolas
