/*
 * Words the short notices of the tools and shows them in the status line, each for
 * kStatusNoticeTime. Fixed notices go straight to the window, a tool's notice passes through its
 * error code to the message catalogue, and the hidden-curve notice is put together from the menu's
 * own item texts, so it follows the wording of the menu.
 */
#include "shell/notices.h"

#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/message_catalogue.h"
#include "shell/option_items.h"

namespace tremolas {
namespace {

ErrorCode MessageOf(ToolNotice notice) {
  switch (notice) {
    case ToolNotice::kNoAsymptoticLines: return error::kGaussPositive;
    case ToolNotice::kUmbilicPoint: return error::kUmbilicPoint;
    case ToolNotice::kOnContour: return error::kGeodesicDirectionUndetermined;
  }
  // A notice without a case above is given kNone, so the function has a defined result for every
  // value.
  return error::kNone;
}

// A menu item as the notices name it: «Menu → Item».
std::string ItemPath(std::int16_t item) { return "«" + MenuTextOfItem(item) + " → " + MenuItemText(item) + "»"; }

}  // namespace

void FlashMissNotice(WindowSystem& window) { window.ShowStatusNotice(kNoSurfaceNotice, kStatusNoticeTime); }

std::string MostlyHiddenCurveText(LinesSide side) {
  // With both sides already chosen no other side can help, so the notice points to the transparent
  // surface mode instead.
  if (side == LinesSide::kBothSides) {
    return kHiddenBehindNotice + ItemPath(menu_id::kTransparent);
  }
  std::string text = kMostlyHiddenNotice + MenuItemText(OptionItem(side)) + kMostlyHiddenOthers;
  // Puts the separator between the names only. With kAbove chosen, the loop skips it, names
  // kBelow, then adds " o con " and names kBothSides.
  bool first = true;
  for (const LinesSide other : {LinesSide::kAbove, LinesSide::kBelow, LinesSide::kBothSides}) {
    if (other == side) continue;
    if (!first) text += kMostlyHiddenOr;
    text += ItemPath(OptionItem(other));
    first = false;
  }
  return text;
}

void ShowMostlyHiddenCurveNotice(WindowSystem& window, LinesSide side) {
  window.ShowStatusNotice(MostlyHiddenCurveText(side), kStatusNoticeTime);
}

void ShowGeodesicDragNotice(WindowSystem& window) { window.ShowStatusNotice(kGeodesicDragNotice, kStatusNoticeTime); }

void ShowToolNotice(WindowSystem& window, ToolNotice notice) {
  window.ShowStatusNotice(MessageText(MessageOf(notice)), kStatusNoticeTime);
}

}  // namespace tremolas
