// A compile run lets window events through twice: what the user does meanwhile (the same
// command again, closing the compile window or the editor, closing the studio) waits for the
// run's end.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editor/compile/compile_window.h"
#include "editor/editor_window.h"
#include "platform/headless/form_driver.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "support/headless_host.h"

namespace ve::editor {
namespace {

// Moves on by one character after a hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

class CompileWaitTest : public testing::Test {
 protected:
  void SetUp() override {
    host.RegisterProject("Anlage");
    std::ofstream(host.ProjectFolder("Anlage") / "Anlage.dxt", std::ios::binary)
        << "$F0 Summe \"\" \"x\" #\r\n";
    host.Start("Anlage");
    host.DblClick("VAREditor");
    ASSERT_NE(host.Context().editor.gfrmEditor, nullptr);
  }
  FDOEditor& Editor() { return *host.Context().editor.gfrmEditor; }
  // Null until the first compile has created the window. Log() dereferences it, so a test must
  // compile before reading the log.
  FCompiler* Window() { return dynamic_cast<FCompiler*>(host.Context().editor.gfrmCompiler.get()); }
  void Compile() { host.Runtime().Drive(Editor()).Menu({"mnuDatei", 4}); }
  std::string Log() { return Window()->txtDokument().GetText(); }

  test::HeadlessHost host;
};

// Two actions are queued because a run lets events through twice. The name "Anlage.dbf" stands
// once in a run's closing line, while the heading names "Anlage.dxt", so a count of 1 means one
// run.
TEST_F(CompileWaitTest, TheCommandChosenAgainDuringTheRunDoesNotStartASecondRun) {
  host.Runtime().DuringDoEvents([this] { Compile(); });
  host.Runtime().DuringDoEvents([this] { Compile(); });
  Compile();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Count(Log(), "Anlage.dbf"), 1u) << Log();
  host.Runtime().Verify();
}

// Inside the run the close command leaves the window loaded, since the run still writes to it; it
// is unloaded once the run ends. The second compile must log a single closing line, which shows
// that the earlier text is gone.
TEST_F(CompileWaitTest, TheCompileWindowClosedDuringTheRunClosesAfterItAndOpensAgainEmpty) {
  host.Runtime().DuringDoEvents([this] {
    ASSERT_NE(Window(), nullptr);
    host.Runtime().Drive(*Window()).Menu({"mnuFile", 5});
    EXPECT_TRUE(Window()->IsLoaded());
  });
  Compile();
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(Window()->IsLoaded());

  Compile();
  ASSERT_TRUE(Window()->IsLoaded());
  EXPECT_TRUE(Window()->Visible());
  EXPECT_EQ(Count(Log(), "Anlage.dbf"), 1u) << Log();
  host.Runtime().Verify();
}

// Closing hides the editor but gfrmEditor still holds it, so Editor() can be used after the run.
// The complete log shows that the run was not cut short.
TEST_F(CompileWaitTest, TheEditorClosedDuringTheRunClosesAfterIt) {
  host.Runtime().DuringDoEvents([this] { host.Runtime().Drive(Editor()).CloseBox(); });
  Compile();
  EXPECT_FALSE(Editor().Visible());
  EXPECT_EQ(Count(Log(), "Anlage.dbf"), 1u) << Log();
  host.Runtime().Verify();
}

TEST_F(CompileWaitTest, TheStudioDoesNotCloseDuringTheRunButAfterIt) {
  // Starts as true so that the test also fails if the queued action never runs.
  bool closed_during_run = true;
  host.Runtime().DuringDoEvents([&] { closed_during_run = host.ShutDown(); });
  Compile();
  EXPECT_FALSE(closed_during_run);
  EXPECT_TRUE(host.Created());
  EXPECT_EQ(Count(Log(), "Anlage.dbf"), 1u) << Log();
  EXPECT_TRUE(host.ShutDown());
  EXPECT_FALSE(host.Created());
  host.Runtime().Verify();
}

}  // namespace
}  // namespace ve::editor
