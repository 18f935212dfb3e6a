#pragma once

// Checks of how a form's window lays out what its layout declares: the labels and the boxes of
// one column of fields start at one x position, and frame captions sit on their frame's line.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <string>
#include <vector>

#include "gui/forms/form_window.h"
#include "platform/forms/layout.h"

namespace ve::test {

// The fields that a child of a column puts into the column: a field, the field that begins a
// row, or the fields of a column that begins a row.
inline std::vector<const platform::LayoutItem*> ColumnFields(const platform::LayoutItem& child) {
  using Kind = platform::LayoutItem::Kind;
  if (child.kind == Kind::kField)
    return {&child};
  if (child.kind != Kind::kRow || child.children.empty())
    return {};
  const platform::LayoutItem& first = child.children.front();
  if (first.kind == Kind::kField)
    return {&first};
  std::vector<const platform::LayoutItem*> fields;
  if (first.kind == Kind::kColumn) {
    for (const platform::LayoutItem& field : first.children) {
      if (field.kind != Kind::kField)
        return {};
      fields.push_back(&field);
    }
  }
  return fields;
}

// The window's x position of the widget of a control on the screen, -1 when it is not shown.
inline int LeftEdge(const gui::FormWindow& window, const platform::ControlRef& ref) {
  const platform::Control* control = window.form().Find(ref);
  const gui::ControlView* view = control != nullptr ? window.ViewOf(*control) : nullptr;
  QWidget* widget = view != nullptr ? view->widget() : nullptr;
  if (widget == nullptr || !widget->isVisibleTo(&window) || !widget->isVisible())
    return -1;
  return widget->mapTo(&window, QPoint(0, 0)).x();
}

// In every column of the layout (a column, a tab page, a frame), the labels of its fields start
// at one x position and so do their boxes. Fields not on the screen (another tab page) are left
// out. Returns the number of columns with two or more fields compared.
inline int ExpectColumnsAligned(const gui::FormWindow& window, const platform::LayoutItem& item) {
  using Kind = platform::LayoutItem::Kind;
  int compared = 0;
  const bool column =
      item.kind == Kind::kColumn || item.kind == Kind::kPage || item.kind == Kind::kFrame;
  if (column) {
    std::vector<std::pair<int, int>> edges;  // label, box
    std::vector<std::string> names;
    for (const platform::LayoutItem& child : item.children) {
      for (const platform::LayoutItem* field : ColumnFields(child)) {
        const int box = LeftEdge(window, field->control);
        if (box < 0)
          continue;
        edges.emplace_back(LeftEdge(window, field->label), box);
        names.push_back(field->control.ToString());
      }
    }
    for (size_t i = 1; i < edges.size(); ++i) {
      EXPECT_EQ(edges[i].first, edges[0].first)
          << "label of " << names[i] << " against " << names[0];
      EXPECT_EQ(edges[i].second, edges[0].second) << names[i] << " against " << names[0];
    }
    if (edges.size() >= 2)
      ++compared;
  }
  for (const platform::LayoutItem& child : item.children)
    compared += ExpectColumnsAligned(window, child);
  return compared;
}

// The number of fields the layout declares.
inline int FieldCount(const platform::LayoutItem& item) {
  int count = item.kind == platform::LayoutItem::Kind::kField ? 1 : 0;
  for (const platform::LayoutItem& child : item.children)
    count += FieldCount(child);
  return count;
}

inline int ExpectColumnsAligned(const gui::FormWindow& window) {
  return ExpectColumnsAligned(window, window.form().Layout());
}

// Every frame with a caption on the screen draws the caption across its top line.
inline void ExpectCaptionsOnFrames(const QWidget& window) {
  for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
    if (box->title().isEmpty() || !box->isVisible())
      continue;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QRect frame =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    EXPECT_LT(label.top(), frame.top()) << box->title().toStdString();
    EXPECT_GT(label.bottom(), frame.top()) << box->title().toStdString();
  }
}

}  // namespace ve::test
