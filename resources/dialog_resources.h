#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tremolas {

// A rectangle in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down.
struct DialogUnits {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
};

enum class ControlKind : std::uint8_t {
  kText,         // static text, left-aligned
  kCentredText,  // static text, centred
  kRightText,    // static text, right-aligned
  kEdit,         // one-line edit field
  kRadioButton,  // set by the dialog's logic, not by itself
  kPushButton,
  kDefaultButton,  // the push button that Return presses
  kBlackFrame,     // a black line or frame
  kListBox,        // a list of entries with a vertical scroll bar
};

constexpr std::int16_t kNoControlId = -1;

struct ControlResource {
  ControlKind kind = ControlKind::kText;
  std::int16_t id = kNoControlId;
  DialogUnits place;
  std::string_view text;
  bool disabled = false;  // at the start
  bool border = false;
};

// What a field of a dialog says of itself: the name a screen reader reads
// and the tooltip.
struct ControlHelp {
  std::int16_t id = kNoControlId;
  std::string_view name;
  std::string_view tip;
};

struct DialogResource {
  std::string_view name;
  std::string_view caption;
  std::string_view fontFamily;
  int fontPoints = 0;
  DialogUnits place;
  std::span<const ControlResource> controls;
  std::span<const ControlHelp> help;  // one entry for each field
};

// "PETICION": the formula, the domain and the viewpoint.
[[nodiscard]] const DialogResource& DataEntryDialogResource();
// "PARAMETRICA": the three formulas in u and v, their intervals and the
// viewpoint.
[[nodiscard]] const DialogResource& ParametricEntryDialogResource();
// "ABOUT": the program, what it is for and its licence; its logic writes the
// version.
[[nodiscard]] const DialogResource& AboutDialogResource();
// The text of the control `id` of `dialog`; empty for an id it does not hold.
[[nodiscard]] std::string_view ControlText(const DialogResource& dialog, std::int16_t id);

// "CURVAT": the curvature readout, static texts only.
[[nodiscard]] const DialogResource& ReadoutDialogResource();
// "FILESAVE": the name of the file a picture is saved into.
[[nodiscard]] const DialogResource& FileSaveDialogResource();

}  // namespace tremolas
