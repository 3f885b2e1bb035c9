/*
 * Turns the texts of the numeric fields into the domain and viewpoint of the program, or names the
 * first field refused and why. ReadDomainEntries clears the outcome of the last attempt, lets
 * CheckEntries test and store the values, and copies the verdict to dataAccepted. The formula must
 * have been read before, since a typed viewpoint is checked against samples of it.
 */
#include "shell/domain_entries.h"

#include <array>
#include <optional>
#include <variant>

#include "shell/field_number.h"
#include "surface/domain_sample.h"
#include "surface/view_setup.h"
#include "surface/viewpoint_foot.h"

namespace tremolas {
namespace {

// Converts the texts in order; the place of the first that is not a number.
template <std::size_t N>
std::variant<std::array<Real, N>, std::size_t> ConvertAll(const std::array<const std::string*, N>& texts) {
  std::array<Real, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<Real> value = ParseFieldNumber(*texts[i]);
    if (!value) return i;
    values[i] = *value;
  }
  return values;
}

// Refusals that return early leave the numbers in the state as they were. The closeness warning
// does not return early, so its values are stored although the entry is not yet accepted.
ErrorCode CheckEntries(ProgramState& state, const DomainFieldTexts& fields) {
  DataEntryState& dialog = state.dataEntry;
  const auto refuse = [&dialog](ErrorCode code, DomainField field) {
    dialog.refusedField = field;
    return code;
  };
  const auto domain = ConvertAll<4>({&fields.centreX, &fields.centreY, &fields.sideX, &fields.sideY});
  if (const std::size_t* bad = std::get_if<std::size_t>(&domain)) {
    // The index follows the order of the fields: a bad first side gives 2, which is kSideX.
    return refuse(error::kBadFieldNumber, static_cast<DomainField>(*bad));
  }
  const auto [cx, cy, sx, sy] = std::get<0>(domain);
  if (sx <= 0) return refuse(error::kSideNotPositive, DomainField::kSideX);
  if (sy <= 0) return refuse(error::kSideNotPositive, DomainField::kSideY);

  ErrorCode code = error::kNone;
  DomainValues values{cx, cy, sx, sy, state.viewpoint};
  if (state.autoViewpoint) {
    dialog.entryAccepted = true;
  } else {
    const auto typed = ConvertAll<3>({&fields.viewpointX, &fields.viewpointY, &fields.viewpointZ});
    if (const std::size_t* bad = std::get_if<std::size_t>(&typed)) {
      // Here the index counts from the first viewpoint coordinate, so 1 means kViewpointY.
      const std::size_t field = static_cast<std::size_t>(DomainField::kViewpointX) + *bad;
      return refuse(error::kBadFieldNumber, static_cast<DomainField>(field));
    }
    const std::array<Real, 3>& v = std::get<0>(typed);
    values.viewpoint = {v[0], v[1], v[2]};
    const FootPlace foot = ViewpointFootPlace(cx, cy, sx, sy, values.viewpoint);
    if (foot == FootPlace::kInside) return refuse(error::kViewpointFootInside, DomainField::kViewpointX);
    const DomainSample sample = SampleDomain(state.formula, {cx, cy, sx, sy, values.viewpoint, false});
    if (FigureBehindViewer(state.formula, sample, values.viewpoint)) {
      return refuse(error::kFigureBehindViewer, DomainField::kViewpointX);
    }
    // A close foot is refused once for a given set of values, which is remembered; confirming the
    // same set again accepts it, while another set that is also close warns anew.
    if (foot == FootPlace::kClose && dialog.warnedClose != values) {
      dialog.warnedClose = values;
      code = refuse(error::kViewpointFootClose, DomainField::kViewpointX);
    } else {
      dialog.entryAccepted = true;
    }
  }
  state.centreX = cx;
  state.centreY = cy;
  state.sideX = sx;
  state.sideY = sy;
  // In automatic mode the viewpoint in the state is left alone here.
  if (!state.autoViewpoint) state.viewpoint = values.viewpoint;
  return code;
}

}  // namespace

ErrorCode ReadDomainEntries(ProgramState& state, const DomainFieldTexts& fields) {
  // Without this, a field refused in an earlier attempt would still be marked after a good one.
  state.dataEntry.refusedField.reset();
  state.dataEntry.entryAccepted = false;
  const ErrorCode code = CheckEntries(state, fields);
  state.dataAccepted = state.dataEntry.entryAccepted;
  return code;
}

}  // namespace tremolas
