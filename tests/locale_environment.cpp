// Every test program takes the C library's locale as the window's start-up
// does (Qt sets it from the environment), so the suite run under
// LC_ALL=es_ES.UTF-8 meets what the program meets there. With
// TREMOLAS_TEST_LOCALE it sets that locale instead and makes sure it is
// installed and writes its numbers with a decimal comma, so a run meant to
// exercise the locale cannot pass in the plain C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

class LocaleFromEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* wanted = std::getenv("TREMOLAS_TEST_LOCALE");
    if (wanted == nullptr) {
      std::setlocale(LC_ALL, "");
      return;
    }
    ASSERT_NE(std::setlocale(LC_ALL, wanted), nullptr)
        << "the locale " << wanted << " is not installed (scripts/install-deps generates it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale " << wanted << " writes no decimal comma";
  }
};

[[maybe_unused]] const ::testing::Environment* const kLocaleFromEnvironment =
    ::testing::AddGlobalTestEnvironment(new LocaleFromEnvironment);

}  // namespace
