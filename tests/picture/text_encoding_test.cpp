/*
 * Checks conversion between UTF-8 and Windows-1252, the replacement of control characters and the
 * cutting of UTF-8 text by characters. Input that cannot be converted gives question marks, not an
 * error.
 */
#include "picture/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace tremolas {
namespace {

struct EncodingCase {
  const char* name;
  std::string utf8;
  std::string windows1252;
};

TEST(TextEncoding, Utf8ToWindows1252) {
  // A valid character outside the code page gives one question mark, but malformed input gives one
  // for each byte: E2 82 gives two.
  const EncodingCase cases[] = {
      {"ascii", "x*y+0.7", "x*y+0.7"},
      {"latin-1 letters", "Gráfica rectángulo ¡ñ!",
       "Gr\xE1"
       "fica rect\xE1ngulo \xA1\xF1!"},
      {"code page 80 to 9F", "€ “ok” — Ÿ", "\x80 \x93ok\x94 \x97 \x9F"},
      {"outside the code page", "中 \u0081", "? ?"},
      {"malformed bytes", "a\xC3 \xE2\x82 \xFF", "a? ?? ?"},
      {"overlong and surrogate", "\xC0\xAF \xED\xA0\x80", "?? ???"},
  };
  for (const EncodingCase& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252) << c.name;
}

TEST(TextEncoding, Windows1252RoundTripsThroughUtf8) {
  std::string all;
  for (int code = 0x20; code <= 0xFF; ++code) {
    // Windows-1252 has no character at these five codes, so they could not survive the round trip.
    if (code != 0x81 && code != 0x8D && code != 0x8F && code != 0x90 && code != 0x9D) {
      all.push_back(static_cast<char>(code));
    }
  }
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
  EXPECT_EQ(Windows1252ToUtf8("\x81"), "?");
}

TEST(TextEncoding, ControlCharactersBecomeQuestionMarksAndNothingElseChanges) {
  // The length is passed because the text holds a NUL, where a plain C string would end.
  EXPECT_EQ(ControlsAsQuestionMarks(std::string("a\tb\n\x01\x1F\0c", 8)), "a?b????c");
  EXPECT_EQ(ControlsAsQuestionMarks(" ~\x7F ñ€"), " ~\x7F ñ€");
}

TEST(TextEncoding, PrefixCountsCharactersAndNeverSplitsOne) {
  EXPECT_EQ(Utf8Prefix("ñandú", 2), "ña");
  EXPECT_EQ(Utf8Prefix("ñandú", 5), "ñandú");
  EXPECT_EQ(Utf8Prefix("ñandú", 50), "ñandú");
  EXPECT_EQ(Utf8Prefix("€€€", 1), "€");
  // A cut-off sequence at the end counts as one character.
  EXPECT_EQ(Utf8Prefix("a\xC3", 2), "a\xC3");
  EXPECT_EQ(Utf8Prefix("abc", 0), "");
}

}  // namespace
}  // namespace tremolas
