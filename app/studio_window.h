#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>

#include "app/studio_host.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace ve::app {

// The studio stand-in's main window: the project tree on the left (a tree view of the host's
// project-tree component, with the images the add-in handed over) and on the right the area
// that the add-in's editor window is placed in while the add-in runs. Clicks, double-clicks,
// mouse buttons and keys on the tree's nodes go to the add-in as node events; closing the
// window terminates the add-in.
class StudioWindow final : public QMainWindow, private platform::ProjectTreeObserver {
 public:
  // The handle by which the add-in names this window (the tree's GetWindowHandle).
  static constexpr std::int32_t kWindowHandle = 0x40000001;

  StudioWindow(gui::QtRuntime& runtime, std::int32_t lcid, const std::string& project_name);
  ~StudioWindow() override;

  StudioHost& Host() { return host_; }
  QTreeWidget* TreeView() const { return tree_view_; }
  QWidget* EditorArea() const { return editor_area_; }
  // Starts the add-in for the project; false when that failed (reported).
  bool StartAddIn();
  QTreeWidgetItem* ItemOf(const std::string& key) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ProjectTreeObserver
  void NodeAdded(const platform::TreeNode& node) override;
  void NodeRemoved(const platform::TreeNode& node) override;
  void ImageAdded(const std::string& image_key, const platform::Picture& picture) override;
  void SelectionChanged(const std::string& key) override;

  std::string KeyOf(const QTreeWidgetItem* item) const;
  void SelectFromView(QTreeWidgetItem* item);

  gui::QtRuntime& runtime_;
  StudioHost host_;
  std::string project_name_;
  bool close_pending_ = false;
  QTreeWidget* tree_view_ = nullptr;
  QWidget* editor_area_ = nullptr;
  QLabel* hint_ = nullptr;
  std::map<std::string, QTreeWidgetItem*> items_;
  std::map<std::string, QIcon> icons_;
  int syncing_ = 0;
};

}  // namespace ve::app
