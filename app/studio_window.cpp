/*
 * Shows the project tree and connects it in both directions with the tree component of host_.
 * Added and removed nodes, pictures and selections arrive through the observer methods, which keep
 * items_ as the way from a node's key to its item. Mouse, keyboard and expansion go from the view
 * to host_ as node events. syncing_ is above zero while one side is being adjusted to the other,
 * so that the adjustment is not echoed back. Closing shuts the add-in down, but is put off while
 * the runtime waits.
 */
#include "app/studio_window.h"

#include <QPointer>

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/forms/qt_keys.h"
#include "gui/forms/qt_runtime.h"
#include "gui/forms/qt_services.h"
#include "gui/forms/qt_translations.h"
#include "gui/text/cp1252_codec.h"

namespace ve::app {

namespace {

using gui::Cp1252;

// Items carry their node's key under this role, which lies in the range Qt leaves to applications;
// KeyOf reads it back.
constexpr int kKeyRole = Qt::UserRole + 1;

// A button other than these three gives 0, and its event is still passed on.
std::int16_t ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// The modifiers are separate bits that add up: Shift with Ctrl gives 1 | 2 = 3.
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  std::int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier)
    shift |= 1;
  if (modifiers & Qt::ControlModifier)
    shift |= 2;
  if (modifiers & Qt::AltModifier)
    shift |= 4;
  return shift;
}

}  // namespace

StudioWindow::StudioWindow(gui::QtRuntime& runtime, std::int32_t lcid,
                           const std::string& project_name)
    : runtime_(runtime), host_(runtime, kWindowHandle), project_name_(project_name) {
  const bool english = lcid == 1033;
  gui::UseQtTranslations(lcid);
  setObjectName("StudioWindow");
  setWindowTitle(QStringLiteral("Zentaro Studio - ") + Cp1252::ToQString(project_name));
  resize(1100, 720);

  auto* splitter = new QSplitter(this);
  tree_view_ = new QTreeWidget(splitter);
  tree_view_->setObjectName("ProjectTree");
  tree_view_->setHeaderLabel(english
                                 ? QStringLiteral("Project ") + Cp1252::ToQString(project_name)
                                 : QStringLiteral("Projekt ") + Cp1252::ToQString(project_name));
  tree_view_->setMinimumWidth(220);
  tree_view_->setIconSize(QSize(16, 16));
  // Mouse events of a scrolling view arrive at its viewport, key events at the view itself, so the
  // filter is needed on both.
  tree_view_->viewport()->installEventFilter(this);
  tree_view_->installEventFilter(this);

  editor_area_ = new QWidget(splitter);
  editor_area_->setObjectName("EditorArea");
  auto* area_layout = new QVBoxLayout(editor_area_);
  area_layout->setContentsMargins(0, 0, 0, 0);
  hint_ =
      new QLabel(english ? tr("Double-click \"Process Variables\" to open the variable editor; "
                              "the right mouse button shows its menu.")
                         : QString::fromUtf8("Doppelklick auf \"Prozessvariablen\" öffnet den "
                                             "Variableneditor, die rechte Maustaste sein Menü."),
                 this);
  hint_->setMargin(2);
  splitter->addWidget(tree_view_);
  splitter->addWidget(editor_area_);
  splitter->setStretchFactor(1, 1);
  // The two widths add up to the window's 1100. With the stretch factor above, the editor area
  // takes the extra width when the window grows.
  splitter->setSizes({260, 840});
  setCentralWidget(splitter);
  // The hint stays in the status bar, out of the editor's way.
  statusBar()->addWidget(hint_, 1);

  // The host window and the observer are registered before StartAddIn can run, so nodes that the
  // add-in adds during its start-up already reach the view.
  runtime.RegisterHostWindow(kWindowHandle, editor_area_);
  host_.Tree().AddObserver(this);

  QObject::connect(tree_view_, &QTreeWidget::itemClicked, this,
                   [this](QTreeWidgetItem* item) { host_.Click(KeyOf(item)); });
  QObject::connect(tree_view_, &QTreeWidget::itemDoubleClicked, this,
                   [this](QTreeWidgetItem* item) { host_.DblClick(KeyOf(item)); });
  QObject::connect(tree_view_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    // NodeAdded expands items itself, and Qt signals that in the same way; the test keeps it from
    // reaching the add-in as a user's action.
    if (syncing_ == 0)
      host_.Expand(KeyOf(item));
  });
  QObject::connect(tree_view_, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* item) { SelectFromView(item); });
}

StudioWindow::~StudioWindow() {
  // Shut down while still observing and with all members alive, because the add-in may change the
  // tree in Terminate. After a normal close this call finds no add-in and returns at once.
  host_.Shutdown();
  host_.Tree().RemoveObserver(this);
}

bool StudioWindow::StartAddIn() {
  return host_.Start(project_name_);
}

// An empty result means no item, or an item whose node has no key.
std::string StudioWindow::KeyOf(const QTreeWidgetItem* item) const {
  return item == nullptr ? std::string() : item->data(0, kKeyRole).toString().toStdString();
}

QTreeWidgetItem* StudioWindow::ItemOf(const std::string& key) const {
  const auto it = items_.find(key);
  return it == items_.end() ? nullptr : it->second;
}

void StudioWindow::SelectFromView(QTreeWidgetItem* item) {
  if (syncing_ > 0)
    return;
  const std::string key = KeyOf(item);
  // Select and ClearSelection can call SelectionChanged, which returns at once while the counter
  // is raised.
  ++syncing_;
  if (key.empty()) {
    host_.Tree().ClearSelection();
  } else if (host_.Tree().FindNode(key) != nullptr) {
    host_.Tree().Select(key);
  }
  --syncing_;
}

// --- The tree component -> the view ---

void StudioWindow::NodeAdded(const platform::TreeNode& node) {
  // A relative key that is empty or unknown finds no parent, and the node becomes a top-level
  // item.
  QTreeWidgetItem* parent = ItemOf(node.relative_key);
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_view_);
  item->setText(0, Cp1252::ToQString(node.text));
  item->setData(0, kKeyRole, QString::fromStdString(node.key));
  // A picture has to be added before the nodes that use it; ImageAdded does not go back to
  // existing items.
  if (const auto icon = icons_.find(node.image_key); icon != icons_.end()) {
    item->setIcon(0, icon->second);
  }
  // A node without a key is shown, but ItemOf cannot find it, neither as a parent nor for removal.
  if (!node.key.empty())
    items_[node.key] = item;
  ++syncing_;
  if (parent != nullptr)
    parent->setExpanded(true);
  item->setExpanded(true);
  --syncing_;
}

void StudioWindow::NodeRemoved(const platform::TreeNode& node) {
  QTreeWidgetItem* item = ItemOf(node.key);
  if (item == nullptr)
    return;
  // Taken out first, so that no lookup finds the deleted item. Deleting the current item makes Qt
  // choose another, and the raised counter keeps that choice from the tree component. Child items
  // are deleted along with their parent, so their entries must be gone before it is.
  items_.erase(node.key);
  ++syncing_;
  delete item;
  --syncing_;
}

void StudioWindow::ImageAdded(const std::string& image_key, const platform::Picture& picture) {
  icons_[image_key] = QIcon(QPixmap::fromImage(gui::ToImage(picture)));
}

void StudioWindow::SelectionChanged(const std::string& key) {
  if (syncing_ > 0)
    return;
  ++syncing_;
  // An unknown or empty key gives a null item, which clears the view's current item.
  tree_view_->setCurrentItem(ItemOf(key));
  --syncing_;
}

// --- The view -> node events ---

bool StudioWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_view_->viewport()) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Both the position and itemAt use viewport coordinates, so nothing is converted; x and y go
    // to the add-in in the same measure.
    QTreeWidgetItem* item = tree_view_->itemAt(mouse->position().toPoint());
    if (item == nullptr)
      return false;
    // Copied out of the item before the host is called, since the add-in may remove the node in
    // its handler.
    const std::string key = KeyOf(item);
    const std::int16_t button = ButtonOf(mouse->button());
    const std::int16_t shift = ShiftOf(mouse->modifiers());
    const auto x = static_cast<float>(mouse->position().x());
    const auto y = static_cast<float>(mouse->position().y());
    if (event->type() == QEvent::MouseButtonPress) {
      // The studio selects the node under any button before it reports the press.
      tree_view_->setCurrentItem(item);
      host_.MouseDown(key, button, shift, x, y);
    } else {
      host_.MouseUp(key, button, shift, x, y);
    }
    // False lets Qt handle the event as well, which later brings the itemClicked and
    // itemDoubleClicked signals.
    return false;
  }
  if (watched == tree_view_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto* key_event = static_cast<QKeyEvent*>(event);
    const std::string key = KeyOf(tree_view_->currentItem());
    if (key.empty())
      return false;
    const gui::FormKey form_key = gui::TranslateKey(*key_event);
    auto code = static_cast<std::int16_t>(form_key.key);
    const std::int16_t shift = ShiftOf(key_event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
      // A code of 0 means there is no key code to report. A release goes on to Qt in either case.
      if (code != 0)
        host_.KeyUp(key, code, shift);
      return false;
    }
    if (code != 0) {
      // Only a returned 0 has an effect: another changed code does not alter the Qt event.
      code = host_.KeyDown(key, code, shift);
      if (code == 0)
        return true;  // the add-in swallowed the key
    }
    // A negative character marks a key that types none, so such a key raises KeyDown without
    // KeyPress.
    if (form_key.character >= 0) {
      const std::int16_t ascii = host_.KeyPress(key, static_cast<std::int16_t>(form_key.character));
      // True withholds the event from the tree view, which would otherwise use the letter for its
      // keyboard search.
      if (ascii == 0)
        return true;
    }
    return false;
  }
  return QMainWindow::eventFilter(watched, event);
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  // A command of the add-in waiting with events let through (a compile run, a started
  // program) still uses the add-in: the studio closes once the wait has ended and the
  // command has returned.
  if (runtime_.Waiting()) {
    event->ignore();
    // Several attempts to close during one wait register a single callback.
    if (!close_pending_) {
      close_pending_ = true;
      // QPointer turns null if the window is destroyed before the wait ends, and the callback then
      // does nothing.
      runtime_.AfterWaits([self = QPointer<StudioWindow>(this)] {
        if (self == nullptr)
          return;
        // Queued, so that close runs from the event loop after the current calls have returned,
        // not inside the command that was waiting.
        QMetaObject::invokeMethod(
            self,
            [self] {
              // Reset before close, so that a new wait found by closeEvent can register its own
              // callback.
              self->close_pending_ = false;
              self->close();
            },
            Qt::QueuedConnection);
      });
    }
    return;
  }
  // The add-in ends while the window and its editor area still exist.
  host_.Shutdown();
  event->accept();
}

}  // namespace ve::app
