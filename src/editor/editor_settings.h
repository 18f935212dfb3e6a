#pragma once

#include "editor/history.h"
#include "platform/font.h"

namespace ve::editor {

// What the editor reads and changes of the add-in's settings object (gVarEditor): the backup
// switch, the editor font and the two histories. The shell's settings object implements it;
// the properties go to the user's registry on each access, the histories live in memory.
class EditorSettings {
 public:
  virtual ~EditorSettings() = default;
  virtual bool BackUp() = 0;
  virtual platform::Font Font() = 0;
  virtual HistoryCollection& SearchMRU() = 0;
  virtual HistoryCollection& ReplaceMRU() = 0;
};

// Settings held in memory with the defaults of the registry values (backups on, Courier New
// 10 not bold, empty histories): what the editor uses while no settings object is set.
class MemoryEditorSettings final : public EditorSettings {
 public:
  bool BackUp() override { return backup; }
  platform::Font Font() override { return font; }
  HistoryCollection& SearchMRU() override { return search; }
  HistoryCollection& ReplaceMRU() override { return replace; }

  bool backup = true;
  platform::Font font{"Courier New", 10.0, false, false};
  HistoryCollection search;
  HistoryCollection replace;
};

}  // namespace ve::editor
