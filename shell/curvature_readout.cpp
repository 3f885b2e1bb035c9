/*
 * Shows the curvatures and coordinates of the surface point under the pointer while the mouse
 * button is held. CurvatureReadout opens the window, writes its labels, and picks the surface at
 * the press and again at each new pointer position. A hit goes to ShowCurvatures and anything else
 * to ClearCurvatures, which share the flag that tells whether the fields are already blank.
 */
#include "shell/curvature_readout.h"

#include "formula/real_text.h"
#include "resources/dialog_ids.h"
#include "resources/dialog_resources.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

constexpr int kValueWidth = 6;
constexpr int kValueDecimals = 3;
constexpr std::int16_t kMargin = 3;
constexpr std::int16_t kRightPlacementInset = 160;  // from the client area's right edge
constexpr int kValueCount = 7;
// A longer fixed-point text does not fit a value field: such a value is
// written with an exponent.
constexpr std::size_t kLongestFixedText = 10;

}  // namespace

std::array<std::string, 7> ReadoutTexts(const ReadoutValues& v) {
  const Curvatures& c = v.curvatures;
  std::array<std::string, 7> texts;
  // The order is tied to the dialog's controls: entry i is written to control kFirstValue + i.
  const Real shown[kValueCount] = {c.gauss, c.mean, c.k1, c.k2, v.x, v.y, v.z};
  for (int i = 0; i < kValueCount; ++i) {
    texts[i] = WithoutNegativeZero(FieldText(shown[i], kValueWidth, kValueDecimals, kLongestFixedText), kValueWidth);
  }
  return texts;
}

PixelPoint ReadoutPlacement(std::int16_t col, std::int32_t clientW, PixelPoint clientOrigin) {
  // With clientW 600, a press at column 300 places the window at 440 across, and one at column 301
  // places it at 3.
  const std::int32_t across = col > clientW / 2 ? kMargin : clientW - kRightPlacementInset;
  return clientOrigin + PixelPoint{static_cast<std::int16_t>(across), kMargin};
}

void CurvatureFields::ShowCurvatures(Vector2 uv) {
  const std::array<std::string, 7> texts = ReadoutTexts(CurvatureValuesAt(surface_, tracing_, uv));
  for (int i = 0; i < kValueCount; ++i) {
    window_.SetItemText(static_cast<std::int16_t>(readout_id::kFirstValue + i), texts[i]);
  }
  cleared_ = false;
}

void CurvatureFields::ClearCurvatures() {
  // The flag starts false, so a first miss does blank the fields; later misses in a row write
  // nothing.
  if (cleared_) return;
  for (int i = 0; i < kValueCount; ++i) window_.SetItemText(static_cast<std::int16_t>(readout_id::kFirstValue + i), "");
  cleared_ = true;
}

void CurvatureReadout(ToolSurface& surface, ReadoutWindow& window, HeldButtonInput& input, std::int16_t col,
                      std::int16_t row, std::int16_t layer) {
  window.Open(ReadoutPlacement(col, surface.clientW, input.ClientOrigin()), kReadoutSize);
  for (const std::int16_t id : readout_id::kLabels) window.SetItemText(id, ControlText(ReadoutDialogResource(), id));
  CurvatureFields fields(window, surface.surface, surface.picture.tracing);
  PixelPoint last{col, row};
  const auto showAt = [&](PixelPoint p) {
    const PickOutcome pick = PickSurfacePoint(surface, p.x, p.y, layer);
    if (pick.result == PickResult::kHit) {
      fields.ShowCurvatures(pick.point);
    } else {
      fields.ClearCurvatures();
    }
  };
  // Done once before the loop, so that a press without any movement shows its values too.
  showAt(last);
  while (input.NextWhileHeld()) {
    const PixelPoint p = input.CursorClientPosition();
    if (p == last) continue;
    last = p;
    showAt(p);
  }
  window.Close();
}

}  // namespace tremolas
