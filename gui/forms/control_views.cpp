/*
 * Shows a form's model controls as Qt widgets and passes what the user does back to the form.
 * MakeControlView picks a view class by the control's kind; Sync then copies the model's state
 * into the widget, first the common properties and then, through SyncOwn, those of the kind. In
 * the other direction, signal handlers and event filters call the form's User methods, and the
 * model decides what the widget shows afterwards. Signal handlers ask Accepting() before they
 * report, as widget changes made from the model raise signals too. Code that goes on after a call
 * into the form relies on Live(), or on Sync doing nothing once the view is detached.
 */
#include "gui/forms/control_views.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <any>

#include "gui/forms/qt_services.h"
#include "gui/text/cp1252_codec.h"
#include "gui/text/qt_text_control.h"

namespace ve::gui {

using platform::Control;
using platform::ControlKind;
using platform::Property;

namespace {

// Model texts are Cp1252 bytes, one per character. The single-line fields below rely on this: they
// use the model's SelStart and SelLength as QString positions without converting them.
QString ToQ(const std::string& bytes) {
  return Cp1252::ToQString(bytes);
}

// Sync gives a control with exactly this font an empty QFont, which lets the widget inherit its
// font. The same face at 9.0 no longer matches and goes through ToQFont.
bool IsDefaultFont(const platform::Font& font) {
  return font == platform::Font{"MS Sans Serif", 8.0, false, false};
}

// With the system flag set, the remaining bits are an index looked up in the palette, so the
// colour follows the desktop's theme; an index without a case gets the button colour.
QColor ResolveColor(platform::Color color, const QPalette& palette) {
  if ((color & platform::kSystemColorFlag) != 0) {
    switch (color & ~platform::kSystemColorFlag) {
      case 5:
        return palette.color(QPalette::Base);
      case 8:
        return palette.color(QPalette::Text);
      case 13:
        return palette.color(QPalette::Highlight);
      default:
        return palette.color(QPalette::Button);
    }
  }
  // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

Qt::Alignment AlignmentOf(platform::Alignment alignment) {
  switch (alignment) {
    case platform::Alignment::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case platform::Alignment::kCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case platform::Alignment::kLeft:
      // Leaves the switch for the return below it, so any other value would also come out as
      // left-aligned.
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Byte offset <-> display offset of a multi-line text (CR LF shows as one line break).
int DisplayOffset(const std::string& bytes, int pos) {
  int display = 0;
  for (int i = 0; i < pos && static_cast<size_t>(i) < bytes.size(); ++i) {
    // Only the LF of a CR LF pair is counted. In "a\r\nb" byte offset 3, the b, becomes 2, while
    // offsets 1 and 2 both become 1. A CR without LF counts as a character, and a position past
    // the end stops at the end.
    if (bytes[static_cast<size_t>(i)] == '\r' && static_cast<size_t>(i) + 1 < bytes.size() &&
        bytes[static_cast<size_t>(i) + 1] == '\n') {
      continue;
    }
    ++display;
  }
  return display;
}

// The way back from DisplayOffset: in "a\r\nb" display offset 2 becomes 3. The result never falls
// between a CR and its LF, and a display offset past the end gives the text's size.
int ByteOffset(const std::string& bytes, int display) {
  size_t i = 0;
  for (int d = 0; d < display && i < bytes.size(); ++d) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
      ++i;
    ++i;
  }
  return static_cast<int>(i);
}

// --- Label ---

class LabelView final : public ControlView {
 public:
  explicit LabelView(platform::Label& label) : ControlView(label, new QLabel), label_(label) {
    // QLabel has no signal for a plain click, so clicks are taken from its mouse events.
    widget()->installEventFilter(this);
  }

 protected:
  void SyncOwn(Property) override {
    auto* w = static_cast<QLabel*>(widget());
    w->setText(ToQ(platform::Label::DisplayText(label_.Caption())));
    w->setWordWrap(label_.WordWrap());
    w->setAlignment(AlignmentOf(label_.TextAlignment()));
    w->setAutoFillBackground(label_.Opaque());
  }
  bool FilterEvent(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease)
      form().UserClick(label_);
    else if (event->type() == QEvent::MouseButtonDblClick)
      form().UserDblClick(label_);
    // The events are only observed; the label still gets them.
    return false;
  }

 private:
  platform::Label& label_;
};

// --- Text box ---

class TextBoxView final : public ControlView {
 public:
  // MultiLine() is read once, here. The rest of the class goes by the type of the widget that was
  // made, not by the property.
  explicit TextBoxView(platform::TextBox& box)
      : ControlView(box, box.MultiLine() ? static_cast<QWidget*>(new QPlainTextEdit)
                                         : static_cast<QWidget*>(new QLineEdit)),
        box_(box) {
    // No handler in this view reports a changed text, so the ways in which Qt would edit the
    // widget by itself are closed: input methods, drops and Qt's own context menu. ContextMenu()
    // offers the edit commands through the form instead.
    widget()->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget()->setAcceptDrops(false);
    widget()->setContextMenuPolicy(Qt::NoContextMenu);
    if (auto* line = qobject_cast<QLineEdit*>(widget())) {
      line->setDragEnabled(false);
      // Neither signal covers every change: moving the caret with nothing selected changes no
      // selection. When both come for one change, the second normally finds the model in step and
      // is dropped in UserSelected().
      QObject::connect(line, &QLineEdit::selectionChanged, this, [this] { UserSelected(); });
      QObject::connect(line, &QLineEdit::cursorPositionChanged, this, [this] { UserSelected(); });
      line->installEventFilter(this);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
      QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, this,
                       [this] { UserSelected(); });
      QObject::connect(edit, &QPlainTextEdit::selectionChanged, this, [this] { UserSelected(); });
      // A QPlainTextEdit receives mouse events and drops on its viewport but keys and input method
      // events on itself, so both are watched.
      edit->viewport()->installEventFilter(this);
      edit->installEventFilter(this);
    }
  }

 protected:
  void SyncOwn(Property property) override {
    const SyncScope scope(*this);
    const bool all = property == Property::kOther;
    if (auto* line = qobject_cast<QLineEdit*>(widget())) {
      // Replacing the text loses the widget's caret and selection, so it is done only for a text
      // change or a full sync. The lines below restore both from the model whatever the property.
      if (all || property == Property::kText)
        line->setText(ToQ(box_.Text()));
      line->setAlignment(AlignmentOf(box_.TextAlignment()));
      // Setting the caret also clears the old selection, which is all that is needed when
      // SelLength is 0. With SelStart 2 and SelLength 3, setSelection marks characters 2 to 4 and
      // leaves the caret at 5.
      line->setCursorPosition(box_.SelStart() + box_.SelLength());
      if (box_.SelLength() > 0)
        line->setSelection(box_.SelStart(), box_.SelLength());
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
      if (all || property == Property::kText)
        edit->setPlainText(BytesToDisplay(box_.Text()));
      // Only the lowest bit counts: values 1 and 3 turn wrapping off, 0 and 2 wrap at the widget's
      // width.
      edit->setLineWrapMode((box_.ScrollBars() & 1) != 0 ? QPlainTextEdit::NoWrap
                                                         : QPlainTextEdit::WidgetWidth);
      QTextCursor cursor = edit->textCursor();
      // The first call moves caret and anchor together, the second only the caret, which makes the
      // selection. Both ends are converted on their own because the line breaks between them
      // shorten the length: in "a\r\nb" start 1 and length 2 become display positions 1 to 2.
      cursor.setPosition(DisplayOffset(box_.Text(), box_.SelStart()));
      cursor.setPosition(DisplayOffset(box_.Text(), box_.SelStart() + box_.SelLength()),
                         QTextCursor::KeepAnchor);
      edit->setTextCursor(cursor);
    }
    if (!(box_.BackColor() & platform::kSystemColorFlag)) {
      QPalette palette = widget()->palette();
      palette.setColor(QPalette::Base, ResolveColor(box_.BackColor(), palette));
      widget()->setPalette(palette);
    }
  }

  // Returning true keeps the event from the widget. The menu event is consumed after the form's
  // own menu has been run.
  bool FilterEvent(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ContextMenu:
        ContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        // The middle button pastes the X selection into the widget: keep it out.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
      case QEvent::InputMethod:
      case QEvent::Drop:
        return true;
      default:
        return false;
    }
  }

 private:
  // The widget's selection as byte offsets of the model's text.
  std::pair<int, int> ShownSelection() const {
    int start = 0;
    int length = 0;
    if (auto* line = qobject_cast<QLineEdit*>(widget())) {
      if (line->hasSelectedText()) {
        start = line->selectionStart();
        length = static_cast<int>(line->selectedText().size());
      } else {
        // With nothing selected the caret is reported as an empty selection.
        start = line->cursorPosition();
      }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
      const QTextCursor cursor = edit->textCursor();
      // The conversion walks the model's text, so it is right only while the widget shows that
      // same text. For "a\r\nb", a display selection from 1 to 2 gives start 1 and length 2.
      start = ByteOffset(box_.Text(), cursor.selectionStart());
      length = ByteOffset(box_.Text(), cursor.selectionEnd()) - start;
    }
    return {start, length};
  }
  bool ShowsModelSelection() const {
    return ShownSelection() == std::pair<int, int>(box_.SelStart(), box_.SelLength());
  }
  void UserSelected() {
    // A selection equal to the model's is not reported. This also ends the round trip: once the
    // model's selection has been shown, the signals it causes find nothing to tell.
    if (!Accepting() || ShowsModelSelection())
      return;
    const auto [start, length] = ShownSelection();
    form().UserSelect(box_, start, length);
    // The form's handling of the selection may have detached this view, so it is asked before the
    // model or widget is used again.
    if (!Live())
      return;
    // The form may keep its own selection (the one GotFocus made for the click that gave the
    // focus); the widget may go on moving its caret after the signal, so it is shown again
    // once the widget is done with the event.
    if (!ShowsModelSelection()) {
      // Naming this as the context object makes Qt drop the queued call if the view is destroyed
      // before it runs.
      QMetaObject::invokeMethod(
          this,
          [this] {
            // Everything is tested again, because the view may have been detached or the selection
            // brought into step in the meantime. Syncing kSelection leaves the text alone.
            if (Live() && widget() != nullptr && !ShowsModelSelection())
              Sync(Property::kSelection);
          },
          Qt::QueuedConnection);
    }
  }
  void ContextMenu(QPoint at) {
    QMenu menu;
    QAction* cut = menu.addAction(QObject::tr("Cu&t"));
    QAction* copy = menu.addAction(QObject::tr("&Copy"));
    QAction* paste = menu.addAction(QObject::tr("&Paste"));
    menu.addSeparator();
    QAction* all = menu.addAction(QObject::tr("Select &All"));
    // The entries are enabled from the model's state as the menu opens. A locked box still allows
    // Copy and Select All.
    const bool selected = box_.SelLength() > 0;
    cut->setEnabled(selected && !box_.Locked());
    copy->setEnabled(selected);
    paste->setEnabled(!box_.Locked());
    // exec runs an event loop of its own, so the form may be closed while the menu is open. A menu
    // dismissed without a choice returns null and matches none of the branches.
    QAction* chosen = menu.exec(at);
    if (!Live())
      return;
    if (chosen == cut) {
      // Cut and copy go to the form as characters, and UserChar names no control, so the box must
      // have the focus first. The change of focus may itself detach the view, hence the second
      // Live().
      form().UserFocus(box_);
      if (Live())
        form().UserChar(platform::chars::kCut);
    } else if (chosen == copy) {
      form().UserFocus(box_);
      if (Live())
        form().UserChar(platform::chars::kCopy);
    } else if (chosen == paste) {
      form().UserPaste(box_);
    } else if (chosen == all) {
      // The length is in bytes of the model's text, so a CR LF counts as two here.
      form().UserSelect(box_, 0, static_cast<int>(box_.Text().size()));
    }
  }

  platform::TextBox& box_;
};

// --- Buttons ---

class CommandButtonView final : public ControlView {
 public:
  explicit CommandButtonView(platform::CommandButton& button)
      : ControlView(button, new QPushButton), button_(button) {
    auto* w = static_cast<QPushButton*>(widget());
    // In a dialog Qt would otherwise make the button the default whenever it gets the focus;
    // IsDefault() alone is to decide that.
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, this, [this] {
      if (Accepting())
        form().UserClick(button_);
    });
  }

 protected:
  void SyncOwn(Property) override {
    auto* w = static_cast<QPushButton*>(widget());
    w->setText(MnemonicText(button_.Caption()));
    w->setDefault(button_.IsDefault());
  }

 private:
  platform::CommandButton& button_;
};

// Check box and option button. A click first puts the widget back to the model's state: the
// model decides the new one and the view shows it when the model announces it.
template <typename Button, typename Model>
class CheckableView : public ControlView {
 public:
  explicit CheckableView(Model& model) : ControlView(model, new Button), model_(model) {
    // clicked comes from a click and not from setChecked or setCheckState, so showing the model's
    // value does not report a click.
    QObject::connect(button(), &Button::clicked, this, [this] {
      if (!Accepting())
        return;
      // Has to come before UserClick. If the model's box is unchecked, Qt has already checked the
      // widget; this unchecks it, and it becomes checked again only when the model says so.
      SyncOwn(Property::kValue);
      form().UserClick(model_);
    });
  }

 protected:
  Button* button() const { return static_cast<Button*>(widget()); }
  const Model& model() const { return model_; }
  // Puts the model's value into the button. SyncOwn calls it inside its SyncScope.
  virtual void ShowValue() = 0;

  void SyncOwn(Property) override {
    const SyncScope scope(*this);
    button()->setText(MnemonicText(model_.Caption()));
    ShowValue();
  }

 private:
  Model& model_;
};

class CheckBoxView final : public CheckableView<QCheckBox, platform::CheckBox> {
 public:
  explicit CheckBoxView(platform::CheckBox& box) : CheckableView(box) {
    button()->setTristate(true);
  }

 protected:
  void ShowValue() override {
    // Any value other than kChecked and kGrayed shows as unchecked.
    const int value = model().Value();
    button()->setCheckState(value == platform::CheckBox::kChecked  ? Qt::Checked
                            : value == platform::CheckBox::kGrayed ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
  }
};

class OptionButtonView final : public CheckableView<QRadioButton, platform::OptionButton> {
 public:
  explicit OptionButtonView(platform::OptionButton& option) : CheckableView(option) {
    // Qt would otherwise clear the other radio buttons of the same parent by itself, and would
    // refuse to uncheck the one that is checked, so ShowValue could not show a group with no
    // option chosen.
    button()->setAutoExclusive(false);
  }

 protected:
  void ShowValue() override { button()->setChecked(model().Value()); }
};

// --- Frame ---

class FrameView final : public ControlView {
 public:
  explicit FrameView(platform::Frame& frame) : ControlView(frame, new QGroupBox), frame_(frame) {}

 protected:
  void SyncOwn(Property) override {
    auto* box = static_cast<QGroupBox*>(widget());
    const QString title = MnemonicText(frame_.Caption());
    box->setTitle(title);
    // A caption sits on the frame's top line, interrupting it, as dialog frames have it; a
    // frame without one starts at its line.
    const bool captioned = !title.isEmpty();
    // Setting a style sheet makes Qt restyle the widget, so it is done only when a caption appears
    // or goes. styled_ is needed for the first sync: captioned_ starts as false and would already
    // match a frame without a caption.
    if (styled_ && captioned == captioned_)
      return;
    styled_ = true;
    captioned_ = captioned;
    box->setStyleSheet(
        captioned
            ? QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; "
                             "margin-top: 0.7em; padding-top: 0.5em; }"
                             "QGroupBox::title { subcontrol-origin: margin; "
                             "subcontrol-position: top left; left: 7px; padding: 0 3px; }")
            : QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; }"));
  }

 private:
  platform::Frame& frame_;
  bool styled_ = false;
  bool captioned_ = false;
};

// --- Lists ---

// Refills a combo box's or list widget's items with the texts of the model's.
template <typename ItemWidget>
void ShowItems(ItemWidget& widget, const platform::ItemList& items) {
  // Clearing and adding items moves the widget's current row and raises signals. Callers therefore
  // hold a SyncScope and set the current row again afterwards.
  widget.clear();
  for (const auto& item : items.Items())
    widget.addItem(ToQ(item.text));
}

class ComboBoxView final : public ControlView {
 public:
  explicit ComboBoxView(platform::ComboBox& combo)
      : ControlView(combo, new QComboBox), combo_(combo) {
    auto* w = static_cast<QComboBox*>(widget());
    // Pressing Enter in the edit field would otherwise add the typed text as an item the model
    // does not have.
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setMaxVisibleItems(12);
    // activated is sent for a choice by the user only, even of the item already current, and not
    // when SyncOwn sets the index.
    QObject::connect(w, &QComboBox::activated, this, [this](int index) {
      if (!Accepting())
        return;
      form().UserPick(combo_, index);
      // A full sync, because the pick may have been refused or may have changed the list or text.
      // It does nothing if the pick detached the view.
      Sync(Property::kOther);
    });
  }

 protected:
  void SyncOwn(Property property) override {
    const SyncScope scope(*this);
    auto* w = static_cast<QComboBox*>(widget());
    const bool all = property == Property::kOther;
    // Making the box editable creates a new line edit, so its settings and connections are made
    // here each time. Comparing first keeps an existing field, and its connections, through
    // ordinary syncs.
    if (w->isEditable() != combo_.HasEditField()) {
      w->setEditable(combo_.HasEditField());
      if (QLineEdit* line = w->lineEdit()) {
        line->setAttribute(Qt::WA_InputMethodEnabled, false);
        line->setContextMenuPolicy(Qt::NoContextMenu);
        line->setAcceptDrops(false);
        QObject::connect(line, &QLineEdit::selectionChanged, this, [this] { UserSelected(); });
        QObject::connect(line, &QLineEdit::cursorPositionChanged, this, [this] { UserSelected(); });
      }
    }
    if (all || property == Property::kList)
      ShowItems(*w, combo_.Items());
    // Must come before the text is set, since changing the index writes the item's text into the
    // field. With ListIndex -1 and typed text "abc", the index empties the choice and setText then
    // shows "abc".
    w->setCurrentIndex(combo_.ListIndex());
    if (QLineEdit* line = w->lineEdit()) {
      line->setText(ToQ(combo_.Text()));
      line->setCursorPosition(combo_.SelStart() + combo_.SelLength());
      if (combo_.SelLength() > 0)
        line->setSelection(combo_.SelStart(), combo_.SelLength());
    }
  }

 private:
  void UserSelected() {
    if (!Accepting())
      return;
    QLineEdit* line = static_cast<QComboBox*>(widget())->lineEdit();
    // Qt puts a chosen item's text into the field before it reports the choice: until the
    // choice has reached the model the field's caret is no selection of the user's, and
    // syncing the model's state back would undo the choice.
    if (line == nullptr || line->text() != ToQ(combo_.Text()))
      return;
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const int length = line->hasSelectedText() ? static_cast<int>(line->selectedText().size()) : 0;
    // The field holds one character per byte, so its positions compare directly with the model's.
    // An unchanged selection is not reported.
    if (start != combo_.SelStart() || length != combo_.SelLength()) {
      form().UserSelect(combo_, start, length);
    }
  }

  platform::ComboBox& combo_;
};

class ListBoxView final : public ControlView {
 public:
  explicit ListBoxView(platform::ListBox& list) : ControlView(list, new QListWidget), list_(list) {
    auto* w = static_cast<QListWidget*>(widget());
    // Keeps Qt from selecting rows on its own. SyncOwn writes through the selection model, which
    // this mode does not restrict.
    w->setSelectionMode(QAbstractItemView::NoSelection);
    // Item views receive mouse events on the viewport, not on the list widget itself.
    w->viewport()->installEventFilter(this);
  }

 protected:
  void SyncOwn(Property property) override {
    const SyncScope scope(*this);
    auto* w = static_cast<QListWidget*>(widget());
    // The count is compared as well, so that rows and model items agree in number before the loop
    // below asks the model about each row.
    if (property == Property::kOther || property == Property::kList ||
        w->count() != list_.ListCount()) {
      ShowItems(*w, list_.Items());
    }
    QItemSelectionModel* selection = w->selectionModel();
    for (int i = 0; i < w->count(); ++i) {
      // In a single-selection list only the ListIndex row is marked, and none when it is -1;
      // otherwise each row has a state of its own.
      const bool selected = list_.GetMultiSelect() == platform::MultiSelect::kNone
                                ? i == list_.ListIndex()
                                : list_.Selected(i);
      selection->select(w->model()->index(i, 0),
                        selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    }
    if (list_.ListIndex() >= 0 && list_.ListIndex() < w->count()) {
      const QModelIndex index = w->model()->index(list_.ListIndex(), 0);
      // NoUpdate moves the current row without touching the selection set just above.
      selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
      w->scrollTo(index);
    }
  }

  bool FilterEvent(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* w = static_cast<QListWidget*>(widget());
    const QModelIndex index = w->indexAt(mouse->position().toPoint());
    // Focus comes before the pick. Taking it can run form code that detaches the view, which is
    // why Live() is asked next.
    if (!w->hasFocus())
      w->setFocus(Qt::MouseFocusReason);
    // A press below the last row gives the focus but picks nothing, and is still kept from Qt.
    if (!index.isValid() || !Live())
      return true;
    // Qt sends the second press of a double click as this event in place of a press, so the row is
    // picked here too before the double click is reported.
    if (event->type() == QEvent::MouseButtonDblClick) {
      form().UserPick(list_, index.row());
      if (Live())
        form().UserDblClick(list_);
    } else if ((mouse->modifiers() & Qt::ControlModifier) &&
               list_.GetMultiSelect() != platform::MultiSelect::kNone) {
      form().UserToggle(list_, index.row());
    } else {
      form().UserPick(list_, index.row());
    }
    // Shows what the model made of the click. No Live() is needed, as Sync returns at once for a
    // detached view.
    Sync(Property::kListIndex);
    return true;
  }

 private:
  platform::ListBox& list_;
};

// --- Picture box and shape ---

// A widget that paints the model itself: a change only asks for a new paint (kRepaint: now).
class PaintedView : public ControlView {
 public:
  using ControlView::ControlView;

 protected:
  void SyncOwn(Property property) override {
    if (property == Property::kRepaint) {
      widget()->repaint();
    } else {
      widget()->update();
    }
  }
};

// Reads the model at each paint and keeps no copy, so the picture box must outlive this widget.
class PictureWidget final : public QWidget {
 public:
  explicit PictureWidget(platform::PictureBox& box) : box_(box) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ResolveColor(box_.BackColor(), palette()));
    // The picture is stretched to the whole widget, whatever its proportions.
    if (box_.GetPicture())
      painter.drawImage(rect(), ToImage(*box_.GetPicture()));
    if (box_.HasBorder()) {
      painter.setPen(palette().color(QPalette::Mid));
      // A one-pixel outline reaches one pixel beyond the rectangle's width and height. In a widget
      // of 100 by 50 the rectangle is 99 by 49, so the right and bottom lines stay visible.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  platform::PictureBox& box_;
};

class PictureBoxView final : public PaintedView {
 public:
  explicit PictureBoxView(platform::PictureBox& box) : PaintedView(box, new PictureWidget(box)) {
    // A plain QWidget has no size hint, so a layout could squeeze it to nothing. Heights below 8
    // are raised to 8; the model's height is read only here.
    widget()->setMinimumHeight(std::max(box.Height(), 8));
  }
};

class ShapeWidget final : public QWidget {
 public:
  explicit ShapeWidget(platform::Shape& shape) : shape_(shape) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(ResolveColor(shape_.BorderColor(), palette()));
    // Without a brush the painter draws the outline only.
    if (shape_.Filled()) {
      painter.setBrush(ResolveColor(shape_.FillColor(), palette()));
    }
    const QRect r = rect().adjusted(0, 0, -1, -1);
    switch (shape_.Type()) {
      case platform::ShapeKind::kOval:
      case platform::ShapeKind::kCircle:
        painter.drawEllipse(r);
        break;
      case platform::ShapeKind::kRoundedRectangle:
        painter.drawRoundedRect(r, 4, 4);
        break;
      // Kinds without a case of their own are drawn as a plain rectangle.
      default:
        painter.drawRect(r);
        break;
    }
  }

 private:
  platform::Shape& shape_;
};

class ShapeView final : public PaintedView {
 public:
  explicit ShapeView(platform::Shape& shape) : PaintedView(shape, new ShapeWidget(shape)) {
    // A shape takes its place from the model's Left, Top, Width and Height, which Sync applies
    // when by_geometry_ is set.
    SetPlacedByGeometry(true);
  }
};

// --- Tabbed pages ---

// The tab widget with its own bar when all tabs fit in one row; with more tabs than
// TabsPerRow its bar is hidden and rows of tab buttons above it choose the page (Qt's tab bar
// does not wrap).
class TabsView final : public ControlView {
 public:
  explicit TabsView(platform::TabbedPages& tabs)
      : ControlView(tabs, new QWidget), tabs_(tabs), pages_(new QTabWidget), rows_(new QWidget) {
    pages_->setObjectName(widget()->objectName());
    rows_->setObjectName(widget()->objectName() + QStringLiteral("_rows"));
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* grid = new QGridLayout(rows_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    layout->addWidget(rows_);
    // The stretch factor gives the pages all the height the button rows leave.
    layout->addWidget(pages_, 1);
    rows_->hide();
    buttons_.setExclusive(true);
    QObject::connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
      // currentChanged is also sent when code adds the first page or sets the index, and with -1
      // when no page is current; neither is a choice by the user.
      if (!Accepting() || index < 0)
        return;
      form().UserSelectTab(tabs_, index);
      // If the form kept another page, this goes back to it.
      Sync(Property::kTab);
    });
    QObject::connect(&buttons_, &QButtonGroup::idClicked, this, [this](int index) {
      if (!Accepting())
        return;
      form().UserSelectTab(tabs_, index);
      Sync(Property::kTab);
    });
  }

  // Creates pages up to the one asked for, so a caller may fill a page before the first sync:
  // asking for page 2 of an empty widget adds 0, 1 and 2. Each gets a vertical layout, and
  // captions follow in SyncOwn.
  QWidget* Page(int page) {
    const SyncScope scope(*this);
    while (pages_->count() <= page) {
      auto* widget_page = new QWidget;
      new QVBoxLayout(widget_page);
      pages_->addTab(widget_page, QString());
    }
    return pages_->widget(page);
  }

 protected:
  void SyncOwn(Property) override {
    if (tabs_.Tabs() > 0)
      Page(tabs_.Tabs() - 1);
    const SyncScope scope(*this);
    for (int i = 0; i < tabs_.Tabs() && i < pages_->count(); ++i) {
      pages_->setTabText(i, MnemonicText(tabs_.TabCaption(i)));
      pages_->setTabEnabled(i, tabs_.TabEnabled(i));
      pages_->setTabVisible(i, tabs_.TabVisible(i));
    }
    // Set after the visibility loop, because hiding the current tab makes Qt move to another one.
    if (tabs_.Tab() >= 0 && tabs_.Tab() < pages_->count())
      pages_->setCurrentIndex(tabs_.Tab());
    SyncRows();
  }

 private:
  void SyncRows() {
    const int per_row = tabs_.TabsPerRow();
    // A TabsPerRow of 0 or less always means the normal tab bar. With 3 per row, 3 tabs still use
    // it and 4 switch to the buttons.
    const bool rows = per_row > 0 && tabs_.Tabs() > per_row;
    pages_->tabBar()->setVisible(!rows);
    rows_->setVisible(rows);
    if (!rows)
      return;
    auto* grid = static_cast<QGridLayout*>(rows_->layout());
    while (static_cast<int>(buttons_.buttons().size()) < tabs_.Tabs()) {
      // A button's id is its tab index, which is what idClicked passes to UserSelectTab. Buttons
      // are added and reused, so the ids stay without gaps.
      const int index = static_cast<int>(buttons_.buttons().size());
      auto* button = new QToolButton(rows_);
      button->setCheckable(true);
      button->setAutoRaise(false);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      button->setObjectName(rows_->objectName() + QString::number(index));
      buttons_.addButton(button, index);
      // With 3 per row, tab 5 goes to row 1, column 2, both counted from 0.
      grid->addWidget(button, index / per_row, index % per_row);
    }
    for (int i = 0; i < tabs_.Tabs(); ++i) {
      QAbstractButton* button = buttons_.button(i);
      button->setText(MnemonicText(tabs_.TabCaption(i)));
      button->setEnabled(tabs_.TabEnabled(i));
      button->setVisible(tabs_.TabVisible(i));
      // An exclusive group ignores unchecking its checked button. Going from tab 0 to tab 2, the
      // call for 0 has no effect and the one for 2 then clears it. setChecked does not raise
      // idClicked.
      button->setChecked(i == tabs_.Tab());
    }
  }

  platform::TabbedPages& tabs_;
  QTabWidget* pages_;
  QWidget* rows_;
  QButtonGroup buttons_;
};

// --- Custom controls ---

QtTextControl* TextControlOf(const std::any& object) {
  // any_cast matches only the exact stored type, so each way of holding a text control is tried in
  // turn. The pointer form gives null on a mismatch instead of throwing, and the dynamic_casts
  // give null for a text control that is not a QtTextControl.
  if (const auto* qt = std::any_cast<QtTextControl*>(&object))
    return *qt;
  if (const auto* control = std::any_cast<platform::TextControl*>(&object)) {
    return dynamic_cast<QtTextControl*>(*control);
  }
  if (const auto* shared = std::any_cast<std::shared_ptr<platform::TextControl>>(&object)) {
    return dynamic_cast<QtTextControl*>(shared->get());
  }
  return nullptr;
}

class CustomView final : public ControlView {
 public:
  // A text control's widget belongs to the control and is only borrowed, so Detach must release
  // it; the placeholder label is made for this view and goes with the window.
  explicit CustomView(platform::CustomControl& custom)
      : ControlView(
            custom, WidgetOf(custom),
            TextControlOf(custom.Object()) != nullptr ? Ownership::kControl : Ownership::kWindow),
        custom_(custom) {
    widget()->installEventFilter(this);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) {
      edit->viewport()->installEventFilter(this);
    }
    widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  // Only the common properties are synced; the content is left to the custom object.
  void SyncOwn(Property) override {}
  bool FilterEvent(QObject*, QEvent* event) override {
    // Focus the model already knows about, such as a move it made itself, is not reported again.
    if (event->type() == QEvent::FocusIn && !custom_.HasFocus())
      form().UserFocus(custom_);
    return false;
  }

 private:
  // Runs while the base class is being constructed, before custom_ is set, so it is static and
  // takes the control as an argument.
  static QWidget* WidgetOf(platform::CustomControl& custom) {
    if (QtTextControl* text = TextControlOf(custom.Object()))
      return text->Widget();
    auto* placeholder = new QLabel(ToQ(custom.TypeName()));
    placeholder->setFrameShape(QFrame::Box);
    placeholder->setAlignment(Qt::AlignCenter);
    return placeholder;
  }

  platform::CustomControl& custom_;
};

}  // namespace

// Ampersands are kept, as Qt's buttons, group boxes and tabs read one as the mark before a
// mnemonic letter.
QString MnemonicText(const std::string& caption) {
  return ToQ(caption);
}

// --- ControlView ---

ControlView::ControlView(Control& control, QWidget* widget, Ownership ownership)
    : control_(control), widget_(widget), ownership_(ownership) {
  // TabsView derives the names of its inner widgets from this one.
  widget_->setObjectName(QString::fromStdString(control.Ref().ToString()));
}

// Deletes no widget: one owned by the window is left to its Qt parent.
ControlView::~ControlView() {
  Detach();
}

void ControlView::Detach() {
  if (detached_)
    return;
  // Set before the widget is hidden, so events caused by hiding and reparenting no longer reach
  // FilterEvent. It also makes a second call harmless.
  detached_ = true;
  // A borrowed widget outlives the window: the form's next load shows it again.
  if (widget_ && ownership_ == Ownership::kControl) {
    widget_->hide();
    // Without a parent the widget is not deleted along with the window.
    widget_->setParent(nullptr);
  }
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
  return !detached_ && FilterEvent(watched, event);
}

bool ControlView::FilterEvent(QObject*, QEvent*) {
  return false;
}

void ControlView::Sync(Property property) {
  // Lets handlers call Sync after a form call without first asking whether the view is still
  // attached.
  if (detached_ || !widget_)
    return;
  {
    const SyncScope scope(*this);
    const bool all = property == Property::kOther;
    if (all || property == Property::kEnabled)
      widget_->setEnabled(control_.Enabled());
    if (all || property == Property::kVisible)
      widget_->setVisible(control_.Visible());
    if (all || property == Property::kFont) {
      widget_->setFont(IsDefaultFont(control_.GetFont()) ? QFont() : ToQFont(control_.GetFont()));
    }
    if (by_geometry_ && (all || property == Property::kGeometry)) {
      // Zero or negative sizes are raised to 1, so a shape with height 0 still shows as a line.
      widget_->setGeometry(control_.Left(), control_.Top(), std::max(control_.Width(), 1),
                           std::max(control_.Height(), 1));
    }
  }
  // Called for every property, the common ones included, so each SyncOwn must cope with properties
  // it has no use for. The scope above has ended; those that need one open their own.
  SyncOwn(property);
}

std::unique_ptr<ControlView> MakeControlView(Control& control) {
  // The casts are unchecked and rely on Kind() naming the control's real class.
  switch (control.Kind()) {
    case ControlKind::kLabel:
      return std::make_unique<LabelView>(static_cast<platform::Label&>(control));
    case ControlKind::kTextBox:
      return std::make_unique<TextBoxView>(static_cast<platform::TextBox&>(control));
    case ControlKind::kCommandButton:
      return std::make_unique<CommandButtonView>(static_cast<platform::CommandButton&>(control));
    case ControlKind::kCheckBox:
      return std::make_unique<CheckBoxView>(static_cast<platform::CheckBox&>(control));
    case ControlKind::kOptionButton:
      return std::make_unique<OptionButtonView>(static_cast<platform::OptionButton&>(control));
    case ControlKind::kFrame:
      return std::make_unique<FrameView>(static_cast<platform::Frame&>(control));
    case ControlKind::kComboBox:
      return std::make_unique<ComboBoxView>(static_cast<platform::ComboBox&>(control));
    case ControlKind::kListBox:
      return std::make_unique<ListBoxView>(static_cast<platform::ListBox&>(control));
    case ControlKind::kPictureBox:
      return std::make_unique<PictureBoxView>(static_cast<platform::PictureBox&>(control));
    case ControlKind::kShape:
      return std::make_unique<ShapeView>(static_cast<platform::Shape&>(control));
    case ControlKind::kTabbedPages:
      return std::make_unique<TabsView>(static_cast<platform::TabbedPages&>(control));
    case ControlKind::kCustom:
      return std::make_unique<CustomView>(static_cast<platform::CustomControl&>(control));
    // These kinds have no widget of their own here, so the caller must expect null for them.
    case ControlKind::kTimer:
    case ControlKind::kMenu:
    case ControlKind::kImageList:
    case ControlKind::kToolBar:
      break;
  }
  return nullptr;
}

// Null when the view is not a TabsView; otherwise a page that does not exist yet is created.
QWidget* TabPage(ControlView& tabs_view, int page) {
  auto* tabs = dynamic_cast<TabsView*>(&tabs_view);
  return tabs != nullptr ? tabs->Page(page) : nullptr;
}

}  // namespace ve::gui
