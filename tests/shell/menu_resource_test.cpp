#include "resources/menu_resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tremolas {
namespace {

// Two items of one id would run each other's command and share a check mark.
TEST(MainMenu, EveryItemHasAnIdOfItsOwn) {
  std::vector<std::int16_t> ids = MenuItemIds();
  ASSERT_FALSE(ids.empty());
  std::ranges::sort(ids);
  EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "id " << *std::ranges::adjacent_find(ids);
}

}  // namespace
}  // namespace tremolas
