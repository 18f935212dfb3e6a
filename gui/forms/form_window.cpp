#include "gui/forms/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "gui/forms/model_action.h"
#include "gui/forms/qt_keys.h"
#include "gui/forms/qt_runtime.h"
#include "gui/forms/tool_band_view.h"
#include "gui/text/cp1252_codec.h"

namespace ve::gui {

using platform::Control;
using platform::ControlKind;
using platform::LayoutItem;
using platform::Property;

namespace {

QString ToQ(const std::string& bytes) {
  return Cp1252::ToQString(bytes);
}

Qt::WindowFlags FlagsOf(const platform::Form& form) {
  Qt::WindowFlags flags = Qt::Window;
  switch (form.GetBorderStyle()) {
    case platform::BorderStyle::kNone:
      return Qt::Window | Qt::FramelessWindowHint;
    case platform::BorderStyle::kFixedDialog:
      flags = Qt::Dialog;
      break;
    case platform::BorderStyle::kFixedToolWindow:
    case platform::BorderStyle::kSizableToolWindow:
      flags = Qt::Tool;
      break;
    case platform::BorderStyle::kFixedSingle:
    case platform::BorderStyle::kSizable:
      break;
  }
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.ControlBox()) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const bool sizable = form.GetBorderStyle() == platform::BorderStyle::kSizable ||
                         form.GetBorderStyle() == platform::BorderStyle::kFixedSingle;
    if (sizable && form.MinButton())
      flags |= Qt::WindowMinimizeButtonHint;
    if (sizable && form.MaxButton())
      flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

bool IsSizable(const platform::Form& form) {
  return form.GetBorderStyle() == platform::BorderStyle::kSizable ||
         form.GetBorderStyle() == platform::BorderStyle::kSizableToolWindow;
}

bool HasMenuChildren(const platform::Form& form, const Control* entry) {
  return std::any_of(form.Controls().begin(), form.Controls().end(), [&](const Control* c) {
    return c->Kind() == ControlKind::kMenu && c->Container() == entry;
  });
}

// The access key of a caption ("&Datei": D), 0 when none.
QChar AccessKeyOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (caption[i + 1] == '&') {
        ++i;
        continue;
      }
      return Cp1252::ToChar(static_cast<unsigned char>(caption[i + 1])).toUpper();
    }
  }
  return QChar();
}

}  // namespace

FormWindow::FormWindow(platform::Form& form) : QWidget(nullptr, FlagsOf(form)), form_(form) {
  setObjectName(QString::fromStdString(form.Name()));
  changed_ = form_.OnChanged.Connect(
      [this](Control* control, Property property) { OnChanged(control, property); });
  Build();
}

FormWindow::~FormWindow() {
  Detach();
}

void FormWindow::Detach() {
  if (detached_)
    return;
  detached_ = true;
  form_.OnChanged.Disconnect(changed_);
  // The views may be forwarding the very event that unloaded the form: they stop touching the
  // model and their widgets now and are deleted with the window, after the event.
  for (auto& [control, view] : views_)
    view->Detach();
  placed_.clear();
}

ControlView* FormWindow::ViewOf(const Control& control) const {
  const auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second.get();
}

Control* FormWindow::ControlAt(const QWidget* widget) const {
  if (detached_)
    return nullptr;
  for (const QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
    for (const auto& [control, view] : views_) {
      if (view->widget() == w)
        return const_cast<Control*>(control);
    }
  }
  return nullptr;
}

// --- Building ---

void FormWindow::Build() {
  outer_ = new QVBoxLayout(this);
  outer_->setContentsMargins(0, 0, 0, 0);
  outer_->setSpacing(0);
  menu_bar_ = new QMenuBar(this);
  // An ordinary member of the layout: the form window may live inside another window.
  menu_bar_->setNativeMenuBar(false);
  outer_->addWidget(menu_bar_);
  BuildMenuBar();

  bands_ = new QWidget(this);
  auto* bands_layout = new QVBoxLayout(bands_);
  bands_layout->setContentsMargins(0, 0, 0, 0);
  bands_layout->setSpacing(0);
  outer_->addWidget(bands_);
  BuildToolBars();

  std::vector<platform::ControlRef> refs;
  form_.Layout().CollectRefs(refs);
  std::set<const Control*> in_layout;
  for (const auto& ref : refs) {
    if (const Control* c = form_.Find(ref))
      in_layout.insert(c);
  }

  // Picture boxes that the layout does not place dock at the top or bottom.
  std::vector<Control*> bottom_docked;
  for (Control* c : form_.Controls()) {
    auto* box = dynamic_cast<platform::PictureBox*>(c);
    if (box == nullptr || in_layout.count(c) > 0 || box->Container() != nullptr)
      continue;
    if (box->Align() == platform::DockAlign::kTop) {
      outer_->addWidget(WidgetOf(box->Ref()));
    } else if (box->Align() == platform::DockAlign::kBottom) {
      bottom_docked.push_back(c);
    }
  }

  body_ = new QWidget(this);
  outer_->addWidget(body_, 1);
  for (Control* c : bottom_docked)
    outer_->addWidget(WidgetOf(c->Ref()));

  const LayoutItem& layout = form_.Layout();
  const bool has_layout = layout.kind != LayoutItem::Kind::kColumn || !layout.children.empty();
  if (has_layout) {
    auto* body_layout = new QVBoxLayout(body_);
    const bool fill = layout.kind == LayoutItem::Kind::kFill;
    const int margin = fill ? 0 : 9;
    body_layout->setContentsMargins(margin, margin, margin, margin);
    AddLayoutItem(body_layout, layout);
  } else {
    PlaceChildrenByGeometry(nullptr, body_);
    body_->setMinimumSize(std::max(form_.ScaleWidth(), 50), std::max(form_.ScaleHeight(), 20));
  }
  // Controls inside picture boxes (and frames the layout does not fill) keep their geometry.
  for (Control* c : form_.Controls()) {
    if (c->Kind() == ControlKind::kPictureBox && ViewOf(*c) != nullptr) {
      PlaceChildrenByGeometry(c, ViewOf(*c)->widget());
    }
  }
  for (auto& [control, view] : views_)
    view->Sync(Property::kOther);
  SyncForm();
}

QWidget* FormWindow::WidgetOf(const platform::ControlRef& ref) {
  Control* control = form_.Find(ref);
  if (control == nullptr) {
    auto* missing = new QLabel(QStringLiteral("?") + QString::fromStdString(ref.ToString()));
    return missing;
  }
  if (ControlView* view = ViewOf(*control))
    return view->widget();
  std::unique_ptr<ControlView> view = MakeControlView(*control);
  if (!view)
    return nullptr;
  QWidget* widget = view->widget();
  // A child of the window before its first sync: a widget made visible without a parent
  // would become a window of its own, which the layout then never counts.
  if (widget->parentWidget() == nullptr)
    widget->setParent(this);
  view->Sync(Property::kOther);
  views_.emplace(control, std::move(view));
  placed_.push_back(control);
  return widget;
}

void FormWindow::PlaceChildrenByGeometry(Control* container, QWidget* parent) {
  for (Control* c : form_.Controls()) {
    if (c->Container() != container)
      continue;
    if (ViewOf(*c) != nullptr)
      continue;  // placed by the layout
    QWidget* widget = WidgetOf(c->Ref());
    if (widget == nullptr)
      continue;
    ControlView* view = ViewOf(*c);
    widget->setParent(parent);
    view->SetPlacedByGeometry(true);
    view->Sync(Property::kOther);
    // Shapes lie behind the other controls of their container: a text on a bar stays readable.
    if (c->Kind() == ControlKind::kShape)
      widget->lower();
    if (c->Kind() == ControlKind::kFrame || c->Kind() == ControlKind::kPictureBox) {
      PlaceChildrenByGeometry(c, widget);
    }
  }
}

namespace {

// The fields a child of a vertical container puts into the container's field columns: a field
// itself, the field that begins a row, or the fields of a column that begins a row. Empty for
// anything else.
std::vector<const LayoutItem*> LeadingFields(const LayoutItem& child) {
  if (child.kind == LayoutItem::Kind::kField)
    return {&child};
  if (child.kind != LayoutItem::Kind::kRow || child.children.empty())
    return {};
  const LayoutItem& first = child.children.front();
  if (first.kind == LayoutItem::Kind::kField)
    return {&first};
  std::vector<const LayoutItem*> fields;
  if (first.kind == LayoutItem::Kind::kColumn) {
    for (const LayoutItem& field : first.children) {
      if (field.kind != LayoutItem::Kind::kField)
        return {};
      fields.push_back(&field);
    }
  }
  return fields;
}

}  // namespace

void FormWindow::AddField(QGridLayout* grid, const LayoutItem& field, int row, int span) {
  if (QWidget* label = WidgetOf(field.label))
    grid->addWidget(label, row, 0);
  if (QWidget* control = WidgetOf(field.control)) {
    if (field.chars > 0)
      control->setMinimumWidth(control->fontMetrics().averageCharWidth() * field.chars + 12);
    if (field.lines > 0)
      control->setMinimumHeight(control->fontMetrics().lineSpacing() * field.lines + 8);
    const Qt::Alignment align = field.stretch > 0 ? Qt::Alignment() : Qt::AlignLeft;
    grid->addWidget(control, row, 1, 1, span, align);
  }
}

bool FormWindow::AddColumnGrid(QBoxLayout* box, const std::vector<LayoutItem>& children) {
  // The labels of a column's fields stand in its first grid column and their boxes in the
  // second, whatever stands between them; what a row puts beside its fields takes the columns
  // after, and everything else spans the whole width.
  int columns = 0;
  for (const LayoutItem& child : children) {
    if (!LeadingFields(child).empty())
      columns = std::max(columns, 2 + static_cast<int>(child.children.size()) -
                                      (child.kind == LayoutItem::Kind::kRow ? 1 : 0));
  }
  if (columns == 0)
    return false;
  auto* grid = new QGridLayout;
  grid->setColumnStretch(columns - 1, 1);
  int row = 0;
  for (const LayoutItem& child : children) {
    const std::vector<const LayoutItem*> fields = LeadingFields(child);
    if (fields.empty()) {
      if (child.kind == LayoutItem::Kind::kSpacer) {
        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0,
                      1, columns);
        grid->setRowStretch(row, std::max(child.stretch, 1));
      } else {
        auto* cell = new QVBoxLayout;
        cell->setContentsMargins(0, 0, 0, 0);
        AddLayoutItem(cell, child);
        grid->addLayout(cell, row, 0, 1, columns);
        const int stretch = child.kind == LayoutItem::Kind::kFill ? 1 : child.stretch;
        if (stretch > 0)
          grid->setRowStretch(row, stretch);
      }
      ++row;
      continue;
    }
    const int beside =
        child.kind == LayoutItem::Kind::kRow ? static_cast<int>(child.children.size()) - 1 : 0;
    const int rows = static_cast<int>(fields.size());
    for (int i = 0; i < rows; ++i)
      AddField(grid, *fields[static_cast<size_t>(i)], row + i, beside > 0 ? 1 : columns - 1);
    for (int j = 0; j < beside; ++j) {
      auto* cell = new QHBoxLayout;
      cell->setContentsMargins(0, 0, 0, 0);
      AddLayoutItem(cell, child.children[static_cast<size_t>(j) + 1]);
      if (j + 1 == beside)
        cell->addStretch(1);
      grid->addLayout(cell, row, 2 + j, rows, 1);
    }
    row += rows;
  }
  box->addLayout(grid);
  return true;
}

void FormWindow::AddLayoutItem(QBoxLayout* box, const LayoutItem& item) {
  const auto add_children = [this](QBoxLayout* into, const std::vector<LayoutItem>& children,
                                   bool vertical) {
    if (vertical && AddColumnGrid(into, children))
      return;
    for (const LayoutItem& child : children)
      AddLayoutItem(into, child);
  };

  switch (item.kind) {
    case LayoutItem::Kind::kControl:
    case LayoutItem::Kind::kFill: {
      QWidget* widget = WidgetOf(item.control);
      if (widget == nullptr)
        return;
      const QFontMetrics metrics = widget->fontMetrics();
      if (item.chars > 0)
        widget->setMinimumWidth(metrics.averageCharWidth() * item.chars + 12);
      if (item.lines > 0)
        widget->setMinimumHeight(metrics.lineSpacing() * item.lines + 8);
      // A shape in a layout (a separating line, say) keeps the height the form gives it.
      if (const auto* shape = dynamic_cast<const platform::Shape*>(form_.Find(item.control)))
        widget->setFixedHeight(std::max(shape->Height(), 1));
      if (item.kind == LayoutItem::Kind::kFill) {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        box->addWidget(widget, 1);
      } else {
        box->addWidget(widget, item.stretch);
      }
      return;
    }
    case LayoutItem::Kind::kField: {
      auto* grid = new QGridLayout;
      grid->setColumnStretch(1, 1);
      AddField(grid, item, 0, 1);
      box->addLayout(grid, item.stretch);
      return;
    }
    case LayoutItem::Kind::kRow:
    case LayoutItem::Kind::kColumn:
    case LayoutItem::Kind::kPage: {
      const bool vertical = item.kind != LayoutItem::Kind::kRow;
      QBoxLayout* child = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                   : static_cast<QBoxLayout*>(new QHBoxLayout);
      child->setContentsMargins(0, 0, 0, 0);
      add_children(child, item.children, vertical);
      box->addLayout(child, item.stretch);
      return;
    }
    case LayoutItem::Kind::kFrame: {
      QWidget* frame = WidgetOf(item.control);
      if (frame == nullptr)
        return;
      auto* inner = new QVBoxLayout(frame);
      add_children(inner, item.children, true);
      box->addWidget(frame, item.stretch);
      return;
    }
    case LayoutItem::Kind::kTabs: {
      QWidget* tabs = WidgetOf(item.control);
      Control* control = form_.Find(item.control);
      ControlView* view = control != nullptr ? ViewOf(*control) : nullptr;
      if (tabs == nullptr || view == nullptr)
        return;
      for (const LayoutItem& page : item.children) {
        QWidget* page_widget = TabPage(*view, std::max(page.page, 0));
        if (page_widget == nullptr)
          continue;
        auto* page_layout = static_cast<QBoxLayout*>(page_widget->layout());
        add_children(page_layout, page.children, true);
        page_layout->addStretch(1);
      }
      box->addWidget(tabs, item.stretch);
      return;
    }
    case LayoutItem::Kind::kButtons: {
      auto* column = new QVBoxLayout;
      std::vector<QWidget*> buttons;
      for (const LayoutItem& child : item.children) {
        if (QWidget* button = WidgetOf(child.control))
          buttons.push_back(button);
      }
      int width = 0;
      for (QWidget* b : buttons)
        width = std::max(width, b->sizeHint().width());
      for (QWidget* b : buttons) {
        b->setMinimumWidth(std::max(width, 90));
        column->addWidget(b);
      }
      column->addStretch(1);
      box->addLayout(column);
      return;
    }
    case LayoutItem::Kind::kSpacer:
      box->addStretch(item.stretch > 0 ? item.stretch : 1);
      return;
  }
}

// --- Menus and tool bars ---

void FormWindow::BuildMenuBar() {
  rebuild_menus_ = false;
  if (detached_)
    return;
  menu_bar_->clear();
  for (QMenu* menu : menu_bar_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    menu->deleteLater();
  }
  bool any = false;
  for (Control* c : form_.Controls()) {
    auto* entry = dynamic_cast<platform::MenuEntry*>(c);
    if (entry == nullptr || entry->Container() != nullptr || !entry->Visible())
      continue;
    any = true;
    if (HasMenuChildren(form_, entry)) {
      QMenu* menu = menu_bar_->addMenu(MnemonicText(entry->Caption()));
      menu->setEnabled(entry->Enabled());
      AddMenuEntries(menu, entry);
    } else {
      QAction* action = menu_bar_->addAction(MnemonicText(entry->Caption()));
      action->setEnabled(entry->Enabled());
      QObject::connect(action, &QAction::triggered, this, [this, entry] {
        if (!detached_)
          form_.UserMenu(*entry);
      });
    }
  }
  menu_bar_->setVisible(any);
}

void FormWindow::AddMenuEntries(QMenu* menu, Control* parent) {
  for (Control* c : form_.Controls()) {
    auto* entry = dynamic_cast<platform::MenuEntry*>(c);
    if (entry == nullptr || entry->Container() != parent || !entry->Visible())
      continue;
    if (entry->IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    QString text = MnemonicText(entry->Caption());
    const std::string shortcut = entry->ShortcutText();
    if (!shortcut.empty())
      text += QLatin1Char('\t') + ToQ(shortcut);
    if (HasMenuChildren(form_, entry)) {
      QMenu* sub = menu->addMenu(text);
      sub->setEnabled(entry->Enabled());
      AddMenuEntries(sub, entry);
      continue;
    }
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromStdString(entry->Ref().ToString()));
    action->setEnabled(entry->Enabled());
    BindModelAction(
        action, [entry] { return entry->Checked(); },
        [this, entry] {
          if (!detached_)
            form_.UserMenu(*entry);
        });
  }
}

void FormWindow::BuildToolBars() {
  rebuild_bands_ = false;
  if (detached_)
    return;
  auto* layout = static_cast<QVBoxLayout*>(bands_->layout());
  for (QWidget* old : bands_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    layout->removeWidget(old);
    old->hide();
    old->setObjectName(QString());
    old->deleteLater();
  }
  bool any = false;
  for (Control* c : form_.Controls()) {
    auto* bar = dynamic_cast<platform::ToolBar*>(c);
    if (bar == nullptr || !bar->Visible())
      continue;
    for (platform::Band& band : bar->Bands()) {
      if (band.Type() != platform::BandType::kToolbar || !band.visible)
        continue;
      any = true;
      layout->addWidget(MakeToolBandWidget(*bar, band, bands_));
    }
  }
  bands_->setVisible(any);
}

// --- Model -> window ---

void FormWindow::OnChanged(Control* control, Property property) {
  if (control == nullptr) {
    SyncForm();
    return;
  }
  // Menus and bands are built anew; while the window is on the screen that waits for the
  // event loop, as the change may come from a click on the very menu.
  if (control->Kind() == ControlKind::kMenu) {
    if (!isVisible()) {
      BuildMenuBar();
    } else if (!rebuild_menus_) {
      rebuild_menus_ = true;
      QMetaObject::invokeMethod(
          this, [this] { BuildMenuBar(); }, Qt::QueuedConnection);
    }
    return;
  }
  if (control->Kind() == ControlKind::kToolBar) {
    if (!isVisible()) {
      BuildToolBars();
    } else if (!rebuild_bands_) {
      rebuild_bands_ = true;
      QMetaObject::invokeMethod(
          this, [this] { BuildToolBars(); }, Qt::QueuedConnection);
    }
    return;
  }
  if (ControlView* view = ViewOf(*control)) {
    view->Sync(property);
    // A container's state reaches its contents.
    if (property == Property::kEnabled || property == Property::kVisible) {
      for (auto& [other, other_view] : views_) {
        if (other->Container() == control)
          other_view->Sync(property);
      }
    }
  }
  if (property == Property::kFocus)
    FocusActiveControl();
}

void FormWindow::SyncForm() {
  ++syncing_;
  setWindowTitle(ToQ(form_.Caption()));
  if (isVisible() && isWindow()) {
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    form_.SetFrameInsets(frame.width() - inner.width(), frame.height() - inner.height());
  }
  if (isWindow() && form_.Width() > 0 && form_.Height() > 0) {
    const QSize wanted(form_.Width(), form_.Height());
    const QSize inner =
        wanted - QSize(frameGeometry().width() - width(), frameGeometry().height() - height());
    if (IsSizable(form_) && inner != size())
      resize(inner.expandedTo(minimumSizeHint()));
  }
  switch (form_.GetWindowState()) {
    case platform::WindowState::kMaximized:
      if (isWindow() && !isMaximized())
        setWindowState(Qt::WindowMaximized);
      break;
    case platform::WindowState::kMinimized:
      if (isWindow() && !isMinimized())
        setWindowState(Qt::WindowMinimized);
      break;
    case platform::WindowState::kNormal:
      if (isWindow() && (isMaximized() || isMinimized()))
        setWindowState(Qt::WindowNoState);
      break;
  }
  --syncing_;
}

void FormWindow::UserFocused(QWidget* widget) {
  if (detached_ || !form_.IsLoaded() || !form_.Visible())
    return;
  Control* control = ControlAt(widget);
  if (control != nullptr && control != form_.ActiveControl() && control->CanFocus()) {
    form_.UserFocus(*control);
    // The form kept its focus elsewhere (a LostFocus handler, or the gesture moved it
    // already): the keyboard focus goes back to the form's control.
    if (!detached_ && form_.IsLoaded() && form_.ActiveControl() != control)
      FocusActiveControl();
  }
}

void FormWindow::FocusActiveControl() {
  if (detached_)
    return;
  Control* active = form_.ActiveControl();
  if (active == nullptr)
    return;
  ControlView* view = ViewOf(*active);
  if (view == nullptr || view->widget() == nullptr)
    return;
  QWidget* target = view->widget();
  if (auto* combo = qobject_cast<QComboBox*>(target); combo != nullptr && combo->lineEdit()) {
    target = combo->lineEdit();
  }
  if (!target->hasFocus())
    target->setFocus(Qt::OtherFocusReason);
}

void FormWindow::ApplyParent(QWidget* host) {
  const bool shown = !detached_ && form_.Visible();
  const bool was_visible = isVisible();
  if (host != nullptr && dynamic_cast<FormWindow*>(host) != nullptr) {
    // A form's window as parent: a window of its own that stays with it.
    if (parentWidget() != host)
      setParent(host, FlagsOf(form_));
  } else if (host != nullptr) {
    // A window of the program (the studio's editor area): the form lives inside it.
    if (parentWidget() != host) {
      setParent(host, Qt::Widget);
      if (host->layout() != nullptr)
        host->layout()->addWidget(this);
    }
  } else if (!isWindow()) {
    setParent(nullptr, FlagsOf(form_));
  }
  // A layout shows a widget it takes; the form decides. A window that is not on the screen
  // yet waits for FormsRuntime::FormShown, which sizes it to its contents and sets its
  // modality before showing it (both are fixed once a window is shown).
  if (!shown) {
    setVisible(false);
  } else if (!isWindow() || was_visible) {
    setVisible(true);
  }
}

void FormWindow::PlaceInitially(QWidget* owner) {
  if (!isWindow())
    return;
  ++syncing_;
  // The size hint of a window not shown yet: its widgets polished (styles change their hints)
  // and every layout recomputed with the texts set since the window was built (the form's
  // Load).
  ensurePolished();
  for (QLayout* layout : findChildren<QLayout*>())
    layout->invalidate();
  const QSize hint = sizeHint().expandedTo(minimumSizeHint());
  QSize size(std::max(hint.width(), form_.ScaleWidth()),
             std::max(hint.height(), form_.ScaleHeight()));
  if (!IsSizable(form_))
    size = hint;
  resize(size);
  // A dialog of fixed size keeps the size of its contents, also when a caption or a field
  // that the program changes later makes them larger.
  if (!IsSizable(form_))
    outer_->setSizeConstraint(QLayout::SetFixedSize);
  if (form_.Left() != 0 || form_.Top() != 0) {
    move(form_.Left(), form_.Top());
  } else {
    const QRect area = owner != nullptr && owner->isVisible()
                           ? owner->frameGeometry()
                           : (screen() != nullptr ? screen()->availableGeometry() : QRect());
    if (area.isValid())
      move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
  --syncing_;
}

// --- Window -> model ---

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!detached_ && form_.IsLoaded()) {
    // Unloading destroys this window: let the close event finish first.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!detached_ && form_.IsLoaded())
            form_.UserClose();
        },
        Qt::QueuedConnection);
  }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (detached_ || syncing_ > 0 || !isWindow() || !isVisible())
    return;
  const QRect frame = frameGeometry();
  const platform::WindowState state = isMaximized()   ? platform::WindowState::kMaximized
                                      : isMinimized() ? platform::WindowState::kMinimized
                                                      : platform::WindowState::kNormal;
  form_.SetFrameInsets(frame.width() - width(), frame.height() - height());
  form_.UserResize(frame.width(), frame.height(), state);
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !detached_ && syncing_ == 0 && isWindow()) {
    const platform::WindowState state = isMaximized()   ? platform::WindowState::kMaximized
                                        : isMinimized() ? platform::WindowState::kMinimized
                                                        : platform::WindowState::kNormal;
    form_.UserResize(frameGeometry().width(), frameGeometry().height(), state);
  }
}

// --- Keys ---

bool FormWindow::IsMenuShortcut(const FormKey& key) const {
  if (key.key == 0)
    return false;
  for (const Control* c : form_.Controls()) {
    const auto* entry = dynamic_cast<const platform::MenuEntry*>(c);
    if (entry != nullptr && entry->GetShortcut() == platform::Shortcut{key.key, key.shift}) {
      return true;
    }
  }
  return false;
}

bool FormWindow::IsMenuBarMnemonic(const QKeyEvent& event) const {
  if (event.modifiers() != Qt::AltModifier || event.text().isEmpty())
    return false;
  const QChar pressed = event.text().at(0).toUpper();
  for (const Control* c : form_.Controls()) {
    const auto* entry = dynamic_cast<const platform::MenuEntry*>(c);
    if (entry != nullptr && entry->Container() == nullptr && entry->Visible() &&
        AccessKeyOf(entry->Caption()) == pressed) {
      return true;
    }
  }
  return false;
}

bool FormWindow::RouteKey(QWidget* receiver, QKeyEvent* event) {
  if (detached_ || !form_.IsLoaded() || !form_.Visible())
    return false;
  // Keys inside the menu bar and the tool bars (the search combo, say) belong to those,
  // apart from the menu shortcuts.
  const bool in_bars =
      receiver != nullptr && (menu_bar_->isAncestorOf(receiver) || bands_->isAncestorOf(receiver));
  if (IsMenuBarMnemonic(*event))
    return false;
  const FormKey key = TranslateKey(*event);
  const bool modifier_only = key.key >= 16 && key.key <= 18;
  if (modifier_only)
    return false;

  Control* control = ControlAt(receiver);
  ControlView* view = control != nullptr ? ViewOf(*control) : nullptr;
  bool take = true;
  if (in_bars || (view != nullptr && view->HandlesOwnKeys())) {
    // The widget edits itself; the form sees menu shortcuts and F1.
    take = IsMenuShortcut(key) ||
           (key.key == platform::keys::kF1 && key.shift == platform::shift::kNone);
  }
  // Drop-down lists open with F4 and Alt+Down as usual.
  if (key.key == 115 || (key.key == platform::keys::kDown && key.shift == platform::shift::kAlt)) {
    take = false;
  }
  if (!take)
    return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (control != nullptr && control != form_.ActiveControl() && control->CanFocus()) {
    form_.UserFocus(*control);
  }
  if (key.key != 0)
    form_.UserKey(key.key, key.shift);
  if (key.character >= 0x20 && form_.IsLoaded() && form_.Visible()) {
    form_.UserChar(key.character);
  }
  return true;
}

}  // namespace ve::gui
