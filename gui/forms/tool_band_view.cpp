/*
 * Builds a band's widget in one walk over its tools: two helpers make the combos and buttons,
 * which go into the current group, and a separator can begin a new one. User input goes from Qt's
 * signals to the tool bar through captured references, so the bar, band and tools must outlive the
 * widget. The widget is the context of the combos' connections, which end with it.
 */
#include "gui/forms/tool_band_view.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "gui/forms/flow_layout.h"
#include "gui/forms/model_action.h"
#include "gui/text/cp1252_codec.h"

namespace ve::gui {

namespace {

QString ToQ(const std::string& bytes) {
  return Cp1252::ToQString(bytes);
}

QWidget* ComboTool(platform::ToolBar& bar, platform::Band& band, platform::Tool& tool,
                   QWidget* context) {
  auto* combo = new QComboBox;
  combo->setEditable(true);
  // Otherwise text confirmed with Enter would join the list, and the indexes would no longer match
  // the tool's own list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMinimumWidth(160);
  combo->setToolTip(ToQ(tool.description));
  combo->setEnabled(tool.enabled);
  for (int i = 0; i < tool.ListCount(); ++i)
    combo->addItem(ToQ(tool.List(i)));
  // Set after the items, because adding the first item to an empty combo selects it and puts it
  // into the edit field.
  combo->setEditText(ToQ(tool.Text()));
  // textEdited comes only from the user's typing, so setting the text from the program sends
  // nothing back to the tool bar.
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, context,
                   [&bar, &band, &tool](const QString& text) {
                     bar.UserEditCombo(band, tool, Cp1252::FromQString(text));
                   });
  QObject::connect(combo, &QComboBox::activated, context,
                   [&bar, &band, &tool](int index) { bar.UserPickCombo(band, tool, index); });
  return combo;
}

QWidget* ButtonTool(platform::ToolBar& bar, platform::Band& band, platform::Tool& tool,
                    QWidget* context) {
  auto* action = new QAction(ToQ(tool.caption), context);
  action->setObjectName(QString::fromStdString(tool.Name()));
  action->setToolTip(ToQ(tool.description.empty() ? tool.caption : tool.description));
  action->setEnabled(tool.enabled);
  BindModelAction(
      action, [&tool] { return tool.checked; },
      [&bar, &band, &tool] { bar.UserClick(band, tool); });
  auto* button = new QToolButton;
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  // A click leaves the keyboard focus where it was, in a text being edited for instance.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QHBoxLayout* NewGroup(QWidget* band_widget, FlowLayout* rows) {
  auto* group = new QWidget(band_widget);
  auto* layout = new QHBoxLayout(group);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  rows->addWidget(group);
  return layout;
}

}  // namespace

QWidget* MakeToolBandWidget(platform::ToolBar& bar, platform::Band& band, QWidget* parent) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QString::fromStdString(band.Name()));
  widget->setToolTip(ToQ(band.caption));
  auto* rows = new FlowLayout(widget);
  QHBoxLayout* group = NewGroup(widget, rows);
  bool group_empty = true;
  for (platform::Tool& tool : band.Tools()) {
    if (!tool.visible)
      continue;
    if (tool.IsSeparator()) {
      // A separator opens the next group unless the current one is still empty: A, B, separator, C
      // gives one group with A and B and one with the line and C, while a leading separator uses
      // the first group.
      if (!group_empty)
        group = NewGroup(widget, rows);
      auto* line = new QFrame;
      line->setFrameShape(QFrame::VLine);
      line->setFrameShadow(QFrame::Sunken);
      group->addWidget(line);
      if (!tool.caption.empty())
        group->addWidget(new QLabel(ToQ(tool.caption)));
      group_empty = false;
      continue;
    }
    group->addWidget(tool.Kind() == platform::ToolKind::kCombo
                         ? ComboTool(bar, band, tool, widget)
                         : ButtonTool(bar, band, tool, widget));
    group_empty = false;
  }
  return widget;
}

}  // namespace ve::gui
