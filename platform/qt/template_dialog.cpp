/*
 * Builds a modal Qt dialog from a dialog resource and lets a DialogLogic drive it by control ids.
 * The constructor makes the widgets, records each with its template place for the layout and,
 * where it has an id, in a map for lookup, then sizes everything to the font. User actions reach
 * the logic through Press and Notify, and the logic answers by calling the DialogControls methods
 * on the dialog. EndDialog only records the outcome; the dialog closes once the logic's handler
 * has returned.
 */
#include "platform/qt/template_dialog.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <optional>

#include "platform/qt/dialog_units.h"
#include "platform/qt/list_box_control.h"
#include "platform/qt/qt_text.h"
#include "resources/dialog_ids.h"

namespace tremolas {
namespace {

// Holds for an edit field from its creation until LimitText sets another length.
constexpr int kFieldLength = 254;

// The result Qt's dialog ends with.
QDialog::DialogCode QtResult(DialogOutcome outcome) {
  return outcome == DialogOutcome::kAccepted ? QDialog::Accepted : QDialog::Rejected;
}

// The width in pixels a control needs across: a text in a control one line
// high must fit on that line, and so must each line of a text broken by the
// text itself. None where the text may wrap anywhere.
std::optional<int> WholeTextWidth(const QWidget& widget, const DialogUnits& place, QPointF unit) {
  // The label's margin counts on both sides, with one pixel to spare; a button's size hint already
  // includes its surroundings.
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split('\n');
    // With a font 16 pixels high and a unit of 2 pixels down, a place 16 units high has 32 pixels,
    // room for two lines, so the text may wrap; one 8 units high has 16 and must fit on one line.
    if (lines.size() == 1 && place.height * unit.y() >= 2 * metrics.height()) return std::nullopt;
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + 2 * label->margin() + 1;
  }
  if (qobject_cast<const QAbstractButton*>(&widget)) return widget.sizeHint().width();
  return std::nullopt;
}

// The height a control needs at the given width.
int NeededHeight(const QWidget& widget, int width) {
  // Gives the wrapped height only because AddControl turns word wrap on.
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->heightForWidth(width);
  if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget)) {
    return widget.minimumSizeHint().height();
  }
  // Zero asks for nothing: the scale in LayOut starts at 1 and only grows.
  return 0;
}

}  // namespace

TemplateDialog::TemplateDialog(const DialogResource& resource, DialogLogic& logic, QWidget* parent)
    : QDialog(parent), logic_(logic) {
  // The order matters: the help is attached by id, so the controls must exist first, and LayOut
  // measures their texts in the font set here.
  setObjectName(ToQString(resource.name));
  setWindowTitle(ToQString(resource.caption));
  QFont font(ToQString(resource.fontFamily), resource.fontPoints);
  // Helv is the templates' sans-serif face; the others are serif faces.
  font.setStyleHint(resource.fontFamily == "Helv" ? QFont::SansSerif : QFont::Serif);
  setFont(font);
  for (const ControlResource& control : resource.controls) AddControl(control);
  for (const ControlHelp& help : resource.help) {
    if (const auto control = controls_.find(help.id); control != controls_.end()) {
      control->second->setAccessibleName(ToQString(help.name));
      control->second->setToolTip(ToQString(help.tip));
    }
  }
  LayOut(resource.place);
}

// The resource's order counts: a marked label names a later control, and Qt's default tab order
// follows creation.
void TemplateDialog::AddControl(const ControlResource& control) {
  const QString text = ToQString(control.text);
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::kText:
    case ControlKind::kCentredText:
    case ControlKind::kRightText: {
      auto* label = new QLabel(text, this);
      label->setWordWrap(true);
      label->setAlignment(TextAlignment(control.kind) | Qt::AlignTop);
      // A marked letter gives the focus to the control that follows.
      if (text.contains('&')) mnemonicLabel_ = label;
      widget = label;
      break;
    }
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(text, this);
      edit->setMaxLength(kFieldLength);
      edit->setFrame(true);
      // textEdited comes only from the user's typing, so a SetText by the logic does not come back
      // as a notification.
      connect(edit, &QLineEdit::textEdited, this,
              [this, id = control.id] { Notify(id, ControlNotification::kTextEdited); });
      widget = edit;
      break;
    }
    case ControlKind::kRadioButton: {
      // Exclusive, as a screen reader announces radio buttons (Qt reports a
      // checkable button that is not exclusive as a check box); the logic
      // still sets which one is checked.
      auto* radio = new QRadioButton(text, this);
      radio->setAutoExclusive(true);
      // clicked is not emitted by setChecked, so CheckRadioButton can run inside OnCommand without
      // calling Press again.
      connect(radio, &QRadioButton::clicked, this, [this, id = control.id] { Press(id); });
      widget = radio;
      break;
    }
    case ControlKind::kPushButton:
    case ControlKind::kDefaultButton: {
      auto* button = new QPushButton(text, this);
      button->setDefault(control.kind == ControlKind::kDefaultButton);
      // Qt turns this on for buttons in a dialog, and Enter would then press the focused button
      // instead of the default one.
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, [this, id = control.id] { Press(id); });
      widget = button;
      break;
    }
    case ControlKind::kBlackFrame: {
      // A frame one unit thin is a black line one pixel thin.
      auto* frame = new QFrame(this);
      const bool line = control.place.width <= 1 || control.place.height <= 1;
      frame->setStyleSheet(line ? "background: black;" : "border: 1px solid black; background: transparent;");
      widget = frame;
      break;
    }
    case ControlKind::kListBox:
      widget = new ListBoxControl(this, [this, id = control.id](ControlNotification n) { Notify(id, n); });
      break;
  }
  widget->setEnabled(!control.disabled);
  // Controls without an id are laid out too, but the logic cannot reach them.
  placed_.push_back({widget, control.place});
  if (control.id != kNoControlId) {
    widget->setObjectName(QString::number(control.id));
    controls_[control.id] = widget;
  }
  // Controls that take no focus are passed over: for a marked label, a frame and an edit field,
  // the label's buddy is the edit field.
  if (mnemonicLabel_ && widget != mnemonicLabel_ && widget->focusPolicy() != Qt::NoFocus) {
    mnemonicLabel_->setBuddy(widget);
    mnemonicLabel_ = nullptr;
  }
}

// A dialog unit is a quarter of the average character width across and an
// eighth of the character height down. The templates were measured in
// another font, so the units grow where a text would not show whole in the
// font at hand; the layout keeps its proportions.
void TemplateDialog::LayOut(const DialogUnits& size) {
  const QFontMetricsF metrics(font());
  QPointF unit(metrics.averageCharWidth() / 4, metrics.height() / 8);
  qreal across = 1;
  for (const PlacedControl& control : placed_) {
    // The room ends at the dialog's right edge: a control at 80, 60 wide, in a dialog 120 wide has
    // 40. Without room it is skipped, which also avoids dividing by zero.
    const int room = std::min<int>(control.place.width, size.width - control.place.x);
    if (const std::optional<int> width = WholeTextWidth(*control.widget, control.place, unit); width && room > 0) {
      // At 1.5 pixels a unit, 40 units give 60 pixels; a text needing 75 raises the scale to 1.25.
      // The largest need sets it for the whole dialog.
      across = std::max(across, *width / (room * unit.x()));
    }
  }
  // Widened before the heights are measured, since a wrapped label's height depends on its final
  // width.
  unit.rx() *= across;
  qreal down = 1;
  for (const PlacedControl& control : placed_) {
    if (control.place.height <= 1) continue;
    const int height = NeededHeight(*control.widget, Place(control.place, unit).width());
    down = std::max(down, height / (control.place.height * unit.y()));
  }
  unit.ry() *= down;
  for (const PlacedControl& control : placed_) {
    QRect place = Place(control.place, unit);
    // Thin lines stay one pixel thin however far the units were stretched.
    if (control.place.width <= 1) place.setWidth(1);
    if (control.place.height <= 1) place.setHeight(1);
    control.widget->setGeometry(place);
  }
  setFixedSize(Place({0, 0, size.width, size.height}, unit).size());
}

DialogOutcome TemplateDialog::Run() {
  // The logic may end the dialog here, and then it is never shown. Nothing clears ended_, so a
  // dialog object serves for one run.
  logic_.OnInit(*this);
  if (!ended_) exec();
  return outcome_;
}

void TemplateDialog::Press(std::int16_t id) {
  logic_.OnCommand(*this, id);
  // Closed only now, so the logic can still read and change the controls after calling EndDialog.
  if (ended_) done(QtResult(outcome_));
}

void TemplateDialog::Notify(std::int16_t id, ControlNotification notification) {
  logic_.OnNotify(*this, id, notification);
  if (ended_) done(QtResult(outcome_));
}

// QDialog's own reject is not called, so the dialog stays open unless the logic ends it on this
// command.
void TemplateDialog::reject() { Press(dialog_button::kCancel); }

// Labels, lists and unknown ids give an empty text.
std::string TemplateDialog::Text(std::int16_t id) const {
  const auto control = controls_.find(id);
  if (control == controls_.end()) return {};
  if (const auto* edit = qobject_cast<const QLineEdit*>(control->second)) return FromQString(edit->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(control->second)) return FromQString(button->text());
  return {};
}

// Changes edit fields and labels only, and does not lay the dialog out again.
void TemplateDialog::SetText(std::int16_t id, std::string_view text) {
  const auto control = controls_.find(id);
  if (control == controls_.end()) return;
  if (auto* edit = qobject_cast<QLineEdit*>(control->second)) edit->setText(ToQString(text));
  if (auto* label = qobject_cast<QLabel*>(control->second)) label->setText(ToQString(text));
}

void TemplateDialog::CheckRadioButton(std::int16_t first, std::int16_t last, std::int16_t checked) {
  for (std::int16_t id = first; id <= last; ++id) {
    const auto control = controls_.find(id);
    if (control == controls_.end()) continue;
    // Qt refuses to uncheck the checked button of an exclusive group. Going from 10 to 12, the
    // call on 10 has no effect, and checking 12 then clears 10.
    if (auto* radio = qobject_cast<QRadioButton*>(control->second)) radio->setChecked(id == checked);
  }
}

void TemplateDialog::Enable(std::int16_t id, bool enabled) {
  if (const auto control = controls_.find(id); control != controls_.end()) control->second->setEnabled(enabled);
}

void TemplateDialog::EndDialog(DialogOutcome outcome) {
  ended_ = true;
  outcome_ = outcome;
}

// Null for an unknown id; the casts in the callers pass null on, so they treat it like a control
// of the wrong kind.
QWidget* TemplateDialog::Control(std::int16_t id) const {
  const auto control = controls_.find(id);
  return control == controls_.end() ? nullptr : control->second;
}

// Qt cuts a text already longer than the new limit.
void TemplateDialog::LimitText(std::int16_t id, std::size_t length) {
  if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
    edit->setMaxLength(static_cast<int>(length));
  }
}

void TemplateDialog::SelectText(std::int16_t id) {
  if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) edit->selectAll();
}

void TemplateDialog::SetCursorPosition(std::int16_t id, std::size_t position) {
  if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
    edit->deselect();
    edit->setCursorPosition(static_cast<int>(position));
  }
}

void TemplateDialog::SetFocus(std::int16_t id) {
  if (const auto control = controls_.find(id); control != controls_.end()) control->second->setFocus();
}

std::optional<std::int16_t> TemplateDialog::FocusedControl() const {
  const QWidget* focused = focusWidget();
  for (const auto& [id, widget] : controls_) {
    if (widget == focused) return id;
  }
  return std::nullopt;
}

void TemplateDialog::SetListItems(std::int16_t id, std::span<const ListEntry> items) {
  if (auto* list = dynamic_cast<ListBoxControl*>(Control(id))) {
    list->SetItems(items);
  }
}

// None both when nothing is selected and when the id is not a list box.
std::optional<std::size_t> TemplateDialog::SelectedListItem(std::int16_t id) const {
  const auto* list = dynamic_cast<const ListBoxControl*>(Control(id));
  return list ? list->Selected() : std::nullopt;
}

}  // namespace tremolas
