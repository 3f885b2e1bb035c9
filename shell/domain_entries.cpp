#include "shell/domain_entries.h"

#include <array>
#include <optional>

#include "formula/decimal_text.h"
#include "surface/viewpoint_foot.h"

namespace tremolas {
namespace {

// Converts the texts in order; none at the first that is not a number.
template <std::size_t N>
std::optional<std::array<Real, N>> ConvertAll(const std::array<const std::string*, N>& texts) {
  std::array<Real, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<Real> value = ParseDecimalText(*texts[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

ErrorCode CheckEntries(ProgramState& state, const DomainFieldTexts& fields) {
  DataEntryState& dialog = state.dataEntry;
  const auto domain = ConvertAll<4>({&fields.centreX, &fields.centreY, &fields.sideX, &fields.sideY});
  if (!domain) return error::kBadFieldNumber;
  const auto [cx, cy, sx, sy] = *domain;
  if (sx <= 0 || sy <= 0) return error::kSideNotPositive;

  ErrorCode code = error::kNone;
  Point3 viewpoint = state.viewpoint;
  if (state.autoViewpoint) {
    dialog.entryAccepted = true;
  } else {
    const auto typed = ConvertAll<3>({&fields.viewpointX, &fields.viewpointY, &fields.viewpointZ});
    if (!typed) return error::kBadFieldNumber;
    viewpoint = {(*typed)[0], (*typed)[1], (*typed)[2]};
    const FootPlace foot = ViewpointFootPlace(cx, cy, sx, sy, viewpoint);
    if (foot == FootPlace::kInside) return error::kViewpointFootInside;
    if (foot == FootPlace::kClose) {
      dialog.warnedClose = true;
      code = error::kViewpointFootClose;
    } else {
      dialog.entryAccepted = true;
    }
  }
  state.centreX = cx;
  state.centreY = cy;
  state.sideX = sx;
  state.sideY = sy;
  if (!state.autoViewpoint) state.viewpoint = viewpoint;
  return code;
}

}  // namespace

ErrorCode ReadDomainEntries(ProgramState& state, const DomainFieldTexts& fields) {
  DataEntryState& dialog = state.dataEntry;
  ErrorCode code = error::kNone;
  if (dialog.warnedClose) {
    dialog.entryAccepted = true;  // the values stored with the warning stand
  } else {
    code = CheckEntries(state, fields);
  }
  state.dataAccepted = dialog.entryAccepted;
  return code;
}

}  // namespace tremolas
