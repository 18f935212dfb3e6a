// The OPC variable import from the editor's Objekt menu: the browser program started for the
// project's OPC channels, the wait for it, and the clipboard pasted at the insertion point.

#include "editor/opc_import/opc_import.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/native_path.h"
#include "platform/host/process_runner.h"
#include "shell/text/get_text.h"
#include "studio_fixture.h"

namespace ve::editor::test {
namespace {

namespace fs = std::filesystem;
using platform::ChildProcess;
using platform::ProgramStarter;

// ---------------------------------------------------------------------------------------------
// Argument list and command line.

struct ArgumentCase {
  // Becomes part of the test's name, where gtest accepts just letters, digits and underscores.
  const char* what;
  std::vector<OpcChannelArgument> channels;
  // Each argument brings its own leading blank, so the list can be put directly behind the quoted
  // program path.
  std::string list;
  std::vector<std::string> arguments;  // after the program's path
};

class OpcArgumentTest : public testing::TestWithParam<ArgumentCase> {};

// The same channels are checked in two forms: one command line with the path in quotes, and a
// vector with one element for each argument. In the vector a ProgID with a blank, such as "<PC
// 7>My Server.1", stays one argument without any quoting.
TEST_P(OpcArgumentTest, OneArgumentPerOpcChannel) {
  const ArgumentCase& c = GetParam();
  EXPECT_EQ(OpcArgumentList(c.channels), c.list);
  EXPECT_EQ(OpcBrowserCommandLine("C:\\Programme\\Zentaro", c.channels),
            "\"C:\\Programme\\Zentaro\\ZTOPCBrowser.exe\"" + c.list);
  std::vector<std::string> expected{"/opt/zentaro/ZTOPCBrowser.exe"};
  expected.insert(expected.end(), c.arguments.begin(), c.arguments.end());
  EXPECT_EQ(OpcBrowserArguments("/opt/zentaro", c.channels), expected);
}

// The channel's number goes into the switch, so gaps stay visible: channels 1 and 3 give /u1 and
// /u3. A channel with an empty ProgID still gets its argument, "/u5=".
INSTANTIATE_TEST_SUITE_P(
    Channels, OpcArgumentTest,
    testing::Values(ArgumentCase{"none", {}, "", {}},
                    ArgumentCase{"oneAndThree",
                                 {{1, "ServerA"}, {3, "ServerB"}},
                                 " /u1=ServerA /u3=ServerB",
                                 {"/u1=ServerA", "/u3=ServerB"}},
                    ArgumentCase{
                        "twoAndFour", {{2, "A"}, {4, "B"}}, " /u2=A /u4=B", {"/u2=A", "/u4=B"}},
                    ArgumentCase{"switchedOff", {{5, ""}}, " /u5=", {"/u5="}},
                    ArgumentCase{"blankInTheProgId",
                                 {{1, "<PC 7>My Server.1"}},
                                 " /u1=<PC 7>My Server.1",
                                 {"/u1=<PC 7>My Server.1"}}),
    [](const auto& test_case) { return test_case.param.what; });

// ---------------------------------------------------------------------------------------------
// The browser's part played by the test.

// A started browser that runs for `timeouts` waits and then ends, doing `at_end` as it ends
// (leaving text on the clipboard, say).
class PlayedBrowser final : public ChildProcess {
 public:
  // The list of waits is held by reference and belongs to the starter, which has to outlive the
  // browser. The text for `at_end` is a copy, taken when the browser is started.
  PlayedBrowser(int timeouts, std::function<void()> at_end,
                std::vector<std::chrono::milliseconds>& waits)
      : timeouts_(timeouts), at_end_(std::move(at_end)), waits_(waits) {}
  // With `timeouts` at 2 the calls return false, false and true, so three limits are recorded.
  bool WaitFor(std::chrono::milliseconds limit) override {
    waits_.push_back(limit);
    if (timeouts_-- > 0)
      return false;
    // Runs before the end is reported, so what it leaves on the clipboard is there when the import
    // goes on. It is then cleared, and a further wait would not run it again.
    if (at_end_)
      at_end_();
    at_end_ = nullptr;
    return true;
  }

 private:
  int timeouts_;
  std::function<void()> at_end_;
  std::vector<std::chrono::milliseconds>& waits_;
};

class PlayingStarter final : public ProgramStarter {
 public:
  using ProgramStarter::Start;
  // The call is recorded before `startable` is looked at, so a failed start counts as an attempt
  // too. `timeouts` and `at_end` are read here, which means a test has to set them before it calls
  // Import().
  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment) override {
    starts.push_back(arguments);
    environments.push_back(environment);
    if (!startable)
      return nullptr;
    return std::make_unique<PlayedBrowser>(timeouts, at_end, waits);
  }
  // The clipboard file the last start named, empty when none.
  fs::path ClipboardFile() const {
    // Entries have the form NAME=value. The equals sign belongs to the prefix, so a longer
    // variable name with the same beginning does not match.
    const std::string prefix = std::string(kOpcBrowserClipboardVariable) + "=";
    for (const std::string& entry :
         environments.empty() ? std::vector<std::string>{} : environments.back())
      if (entry.starts_with(prefix))
        return entry.substr(prefix.size());
    return {};
  }
  // These three steer the next start; the lists below them record what the import did and grow
  // over all starts of a test.
  bool startable = true;
  int timeouts = 0;
  std::function<void()> at_end;
  std::vector<std::vector<std::string>> starts;
  std::vector<std::vector<std::string>> environments;
  std::vector<std::chrono::milliseconds> waits;
};

// The system's processes, with each start's arguments recorded.
class RecordingSystemStarter final : public ProgramStarter {
 public:
  using ProgramStarter::Start;
  // Passes the call on unchanged, so a real process runs while the test can still look at its
  // arguments.
  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment) override {
    starts.push_back(arguments);
    return system_.Start(arguments, environment);
  }
  std::vector<std::vector<std::string>> starts;

 private:
  platform::SystemProgramStarter system_;
};

constexpr const char* kDocument =
    "$F0 Formel1 \"\" \"x+1\" #\r\n"
    "\r\n"
    "Ende\r\n";
constexpr const char* kBrowserText = "$E0 OPC_U2_Item1 \"A\" 4 \"A.Item1\" 0 0 2 1#\r\n";

// The stand-in is built into <build>/components, beside this test's <build>/tests.
fs::path StandInProgram() {
  // The link /proc/self/exe leads to the running test program. The first parent_path gives its
  // folder and the second the build folder above it.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "components" /
         "ve_opc_browser_program";
}

class OpcImportTest : public StudioFixture {
 protected:
  // The project with the given channels, the editor open on `document`.
  void OpenWith(const std::string& document) {
    // Opening comes first and the played starter is set afterwards. A test that wants real
    // processes replaces or resets the starter after this call, or it would be overwritten.
    Open(document);
    Context().editor.programStarter = starter;
  }
  fs::path BrowserPath() { return host.InstallFolder() / "ZTOPCBrowser.exe"; }
  // An executable file where the browser is expected.
  void InstallBrowser() {
    // The played starter does not run the file, so its content is of no account. What counts is
    // that a regular file with execute permission stands at the path.
    std::ofstream(BrowserPath()) << "#!/bin/false\n";
    fs::permissions(BrowserPath(), fs::perms::owner_all);
  }
  // The last argument marks the channel as an OPC channel; OpcChannelsOf leaves out channels
  // configured with false.
  void ConfigureOpc(int n, const std::string& prog_id) {
    host.ConfigureChannel(kProject, n, prog_id, true);
  }
  // Returns when the import is over, with the wait for the browser and the paste behind it, so a
  // test can check the result in its next line.
  void Import() { Drive().Menu({"mnuObjekt", 7}); }
  platform::MemoryClipboard& Clipboard() { return Runtime().Clipboard(); }
  // Built from the current language and the path in the form the user sees, so the expected text
  // follows both.
  std::string NotStartedText() {
    return shell::GetText(Context().gLCID, opc_texts::kBrowserNotStarted,
                          platform::FromNativePath(BrowserPath()));
  }

  // Shared with the editor's context, so the records can still be read here after the import.
  std::shared_ptr<PlayingStarter> starter = std::make_shared<PlayingStarter>();
};

// The channels are configured in the order 4, 1, 2, 5 and come out as 2, 4, 5. Channel 1 is not an
// OPC channel. Channel 5 is inactive and keeps its place with an empty ProgID, which later becomes
// "/u5=".
TEST_F(OpcImportTest, ChannelsAreTheOpcSectionsInAscendingOrder) {
  host.RegisterProject(kProject);
  host.ConfigureChannel(kProject, 4, "B", true);
  host.ConfigureChannel(kProject, 1, "SIMU", false);
  host.ConfigureChannel(kProject, 2, "A", true);
  host.ConfigureChannel(kProject, 5, "Aus.Server", true, /*inactive=*/true);
  OpenWith(kDocument);
  EXPECT_EQ(OpcChannelsOf(Context()),
            (std::vector<OpcChannelArgument>{{2, "A"}, {4, "B"}, {5, ""}}));
}

// The language is set to English, but this message is expected in German all the same.
TEST_F(OpcImportTest, WithoutAnOpcChannelOnlyMessage2501IsShownInGerman) {
  host.SetLanguage(1033);
  host.RegisterProject(kProject);
  host.ConfigureChannel(kProject, 1, "SIMU", false);
  OpenWith(kDocument);
  // The browser is installed so that a missing program cannot be the reason why nothing is
  // started. The text on the clipboard would show up in the document if the import pasted
  // regardless.
  InstallBrowser();
  Clipboard().SetText("alt");
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  Import();
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  const auto& box = Runtime().MessageBoxes()[0];
  // \xFC is the single byte of the ü in the studio's text; a UTF-8 literal would not compare
  // equal.
  EXPECT_EQ(box.request.text,
            "Es kann keine OPC-Variable eingef\xFCgt werden, da noch kein OPC-Server in den "
            "Universal-Schnittstellen eingetragen ist!");
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kNone);
  EXPECT_FALSE(box.request.title.has_value());
  EXPECT_TRUE(starter->starts.empty());
  EXPECT_EQ(Doc().GetText(), kDocument);
}

// Where the browser cannot be started nothing is pasted: the clipboard holds only what the
// user put there for something else.
struct MissingCase {
  const char* what;
  std::function<void(const fs::path&)> make;  // what stands at the program's path
  // What the starter answers when it is asked.
  bool startable;
  // False where the file at the path is already ruled out beforehand, so that the starter is not
  // called.
  bool starter_asked;
};

class OpcMissingProgramTest : public OpcImportTest,
                              public testing::WithParamInterface<MissingCase> {};

// The caret stands on the empty line, where a paste would succeed. An unchanged document therefore
// shows that the clipboard was left alone, and not that no place was found.
TEST_P(OpcMissingProgramTest, TellsTheUserAndPastesNothing) {
  const MissingCase& c = GetParam();
  host.RegisterProject(kProject);
  ConfigureOpc(2, "A");
  OpenWith(kDocument);
  c.make(BrowserPath());
  starter->startable = c.startable;
  Clipboard().SetText("fremder Text\r\n");
  Doc().SetCaretPos(0, 1);
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  Import();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{NotStartedText()}));
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.icon, platform::MsgIcon::kExclamation);
  EXPECT_EQ(starter->starts.size(), c.starter_asked ? 1u : 0u);
  EXPECT_EQ(Doc().GetText(), kDocument);
}

// A missing file, a folder and a file without execute permission are noticed before the start. In
// the last case the file passes that check and the starter itself returns null, but the user gets
// the same message.
INSTANTIATE_TEST_SUITE_P(
    Programs, OpcMissingProgramTest,
    testing::Values(MissingCase{"missing", [](const fs::path&) {}, true, false},
                    MissingCase{"folder",
                                [](const fs::path& path) { fs::create_directories(path); }, true,
                                false},
                    MissingCase{"notExecutable",
                                [](const fs::path& path) {
                                  std::ofstream(path) << "text\n";
                                  fs::permissions(path,
                                                  fs::perms::owner_read | fs::perms::owner_write);
                                },
                                true, false},
                    MissingCase{"startFails",
                                [](const fs::path& path) {
                                  std::ofstream(path) << "#!/bin/false\n";
                                  fs::permissions(path, fs::perms::owner_all);
                                },
                                false, true}),
    [](const auto& test_case) { return test_case.param.what; });

// Two messages are expected, one from the start-up and one from the import, and each needs an
// answer of its own. With the folder empty the path in the second shrinks to "/ZTOPCBrowser.exe".
TEST_F(OpcImportTest, WithoutAnInstallationFolderNothingIsStarted) {
  host.SetInstallFolder(std::nullopt);
  host.RegisterProject(kProject);
  ConfigureOpc(1, "A");
  // The start-up tells the user that the studio's folders are unknown.
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  OpenWith(kDocument);
  ASSERT_TRUE(Context().gsInstallPath.empty());
  Clipboard().SetText("fremder Text\r\n");
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  Import();
  ASSERT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(MessageTexts().back(),
            shell::GetText(Context().gLCID, opc_texts::kBrowserNotStarted, "/ZTOPCBrowser.exe"));
  EXPECT_TRUE(starter->starts.empty());
  EXPECT_EQ(Doc().GetText(), kDocument);
}

struct InsertCase {
  const char* what;
  std::string document;
  // Counted from 0, as the second argument of SetCaretPos.
  std::int32_t caret_line;
  std::string expected;
};

class OpcInsertionTest : public OpcImportTest, public testing::WithParamInterface<InsertCase> {};

// The old clipboard text has to be replaced by the browser's: `at_end` sets it during the last
// wait, and the paste must read the clipboard after that.
TEST_P(OpcInsertionTest, TheBrowsersTextGoesToTheInsertionPoint) {
  const InsertCase& c = GetParam();
  host.RegisterProject(kProject);
  ConfigureOpc(2, "A");
  OpenWith(c.document);
  InstallBrowser();
  Clipboard().SetText("alt");
  starter->at_end = [this] { Clipboard().SetText(kBrowserText); };
  Doc().SetCaretPos(0, c.caret_line);
  Import();
  EXPECT_TRUE(MessageTexts().empty());
  ASSERT_EQ(starter->starts.size(), 1u);
  EXPECT_EQ(starter->starts[0], (std::vector<std::string>{BrowserPath().string(), "/u2=A"}));
  EXPECT_EQ(Doc().GetText(), c.expected);
  EXPECT_EQ(Context().exchange.giAuswahl, 2);
}

const std::string kDefinition2 =
    "$F0 Formel2 \"\"\r\n"
    "  \"y*2\" #\r\n";

// The text goes in front of an empty line, which stays behind it. From inside a definition it goes
// behind the closing line, so the definition is not torn apart, and from text above a definition
// the search passes over the whole of it. Where no empty line follows, it goes to the end of the
// document, and a missing line break is added first: "Ende" becomes "Ende\r\n" before the paste.
INSTANTIATE_TEST_SUITE_P(
    Places, OpcInsertionTest,
    testing::Values(InsertCase{"emptyLine", kDocument, 1,
                               std::string("$F0 Formel1 \"\" \"x+1\" #\r\n") + kBrowserText +
                                   "\r\nEnde\r\n"},
                    InsertCase{"insideADefinition", kDefinition2 + "Ende\r\n", 1,
                               kDefinition2 + kBrowserText + "Ende\r\n"},
                    InsertCase{"textBeforeADefinition", "Text\r\n" + kDefinition2 + "\r\n", 0,
                               "Text\r\n" + kDefinition2 + kBrowserText + "\r\n"},
                    InsertCase{"behindTheLastLine", "Text\r\nEnde", 0,
                               std::string("Text\r\nEnde\r\n") + kBrowserText}),
    [](const auto& test_case) { return test_case.param.what; });

TEST_F(OpcImportTest, TheWaitLetsWindowMessagesThroughAndSearchesFromTheCaretAfterwards) {
  host.RegisterProject(kProject);
  ConfigureOpc(2, "A");
  OpenWith("Kopf\r\n\r\nMitte\r\n\r\nEnde\r\n");
  InstallBrowser();
  starter->timeouts = 2;
  // The user moves the caret to the second empty line while the browser runs.
  starter->at_end = [this] {
    Clipboard().SetText(kBrowserText);
    Doc().SetCaretPos(0, 3);
  };
  Doc().SetCaretPos(0, 1);
  // Opening the editor may already have let messages through, so just the difference counts.
  const int before = Runtime().DoEventsCount();
  Import();
  // Two waits run out and the third sees the end, each limited to one second. Messages are let
  // through once for each wait, the last one included.
  EXPECT_EQ(starter->waits, (std::vector<std::chrono::milliseconds>(3, std::chrono::seconds(1))));
  EXPECT_EQ(Runtime().DoEventsCount() - before, 3);
  EXPECT_EQ(Doc().GetText(), std::string("Kopf\r\n\r\nMitte\r\n") + kBrowserText + "\r\nEnde\r\n");
}

// A browser that cannot reach the add-in's clipboard leaves its text in the file the
// environment names; the file is private to the user and gone afterwards.
TEST_F(OpcImportTest, TheTextLeftInTheClipboardFileIsPasted) {
  host.RegisterProject(kProject);
  ConfigureOpc(2, "A");
  OpenWith(kDocument);
  InstallBrowser();
  Clipboard().SetText("alt");
  fs::path file;
  // Captures by reference: `file` has to be filled while the browser is played, as it is checked
  // again after the import.
  starter->at_end = [&] {
    file = starter->ClipboardFile();
    struct stat info {};
    // The file already exists and is empty when the browser comes to write, with access for its
    // owner alone. A failed ASSERT leaves just this lambda, and the import still runs to its end.
    ASSERT_EQ(stat(file.c_str(), &info), 0) << file;
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(fs::file_size(file), 0u);
    // Binary, so the \r\n reach the file as they are.
    std::ofstream(file, std::ios::binary) << kBrowserText;
  };
  Doc().SetCaretPos(0, 1);
  Import();
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Doc().GetText(),
            std::string("$F0 Formel1 \"\" \"x+1\" #\r\n") + kBrowserText + "\r\nEnde\r\n");
  // The text from the file also replaces "alt" on the clipboard, so the user can paste it again.
  EXPECT_EQ(Clipboard().GetText(), std::optional<std::string>(kBrowserText));
  EXPECT_FALSE(file.empty());
  EXPECT_FALSE(fs::exists(file));
}

// The browser ends at the first wait and writes neither to the clipboard nor to the file. An empty
// file does not clear the clipboard, so the older text is pasted as if the browser had left it.
TEST_F(OpcImportTest, ABrowserThatLeavesNothingPastesWhatTheClipboardHeldBefore) {
  host.RegisterProject(kProject);
  ConfigureOpc(3, "C");
  OpenWith(kDocument);
  InstallBrowser();
  Clipboard().SetText("Vorher\r\n");
  Doc().SetCaretPos(0, 1);
  Import();
  EXPECT_EQ(Doc().GetText(), "$F0 Formel1 \"\" \"x+1\" #\r\nVorher\r\n\r\nEnde\r\n");
}

// ---------------------------------------------------------------------------------------------
// The stand-in program started for real.

class OpcStandInTest : public OpcImportTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(StandInProgram())) << StandInProgram();
    // The program started by the test inherits this variable, so a value from the calling shell
    // must not decide how many items it leaves.
    unsetenv("VE_OPC_BROWSER_ITEMS");
  }
  void TearDown() override {
    // The environment belongs to the whole process, and a value left here would reach the tests
    // that follow.
    unsetenv("VE_OPC_BROWSER_ITEMS");
    OpcImportTest::TearDown();
  }
  // The copy keeps the execute permission, without which the import would report that the browser
  // cannot be started.
  void InstallStandIn() { fs::copy_file(StandInProgram(), BrowserPath()); }
};

// What the user does while the browser runs: the entry again starts no second browser, the
// editor's "Beenden" and the studio's close wait for the paste.
TEST_F(OpcImportTest, WhileTheBrowserRunsTheEntryTheEditorAndTheStudioWaitForTheImport) {
  host.RegisterProject(kProject);
  ConfigureOpc(2, "A");
  OpenWith(kDocument);
  InstallBrowser();
  starter->timeouts = 3;
  starter->at_end = [this] { Clipboard().SetText(kBrowserText); };
  Doc().SetCaretPos(0, 1);
  // Both start as true, so an action that is not carried out makes the test fail instead of
  // passing unnoticed.
  bool studio_closed = true;
  bool editor_unloaded = true;
  Runtime().DuringDoEvents([&] { studio_closed = host.ShutDown(); });
  Runtime().DuringDoEvents([&] { Import(); });
  // The entry is chosen while the import still waits. The editor has to stay loaded, as the paste
  // needs its document, and the close is made up for afterwards.
  Runtime().DuringDoEvents([&] {
    Drive().Menu({"mnuDBeenden", 1});
    editor_unloaded = !Editor().IsLoaded();
  });
  Import();
  EXPECT_FALSE(studio_closed);
  EXPECT_FALSE(editor_unloaded);
  // No second click on "Beenden" is needed: the request made during the wait is carried out once
  // the text is pasted.
  EXPECT_EQ(starter->starts.size(), 1u);
  // Pasted once, then the editor closed and saved the document.
  EXPECT_FALSE(Editor().IsLoaded());
  const std::string expected =
      std::string("$F0 Formel1 \"\" \"x+1\" #\r\n") + kBrowserText + "\r\nEnde\r\n";
  // Read in binary, so the line breaks of the saved file are compared byte for byte.
  std::ifstream in(DocumentPath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            expected);
  // With the import over, the same call that was refused during the wait now succeeds.
  EXPECT_TRUE(host.ShutDown());
  Runtime().Verify();
}

// Two items for each of two channels give four definitions, ordered by channel and then by item.
// The ProgID with a blank has to arrive in one piece, which shows that no shell splits the
// arguments on the way.
TEST_F(OpcStandInTest, TheDefinitionsTheProgramLeavesArePasted) {
  host.RegisterProject(kProject);
  ConfigureOpc(2, "A");
  ConfigureOpc(4, "<PC 7>Vendor.Server.3");
  OpenWith(kDocument);
  InstallStandIn();
  auto hand_off = std::make_shared<RecordingSystemStarter>();
  // Has to come after OpenWith, which sets the played starter.
  Context().editor.programStarter = hand_off;
  setenv("VE_OPC_BROWSER_ITEMS", "2", 1);
  Doc().SetCaretPos(0, 1);
  Import();
  EXPECT_TRUE(MessageTexts().empty());
  ASSERT_EQ(hand_off->starts.size(), 1u);
  EXPECT_EQ(hand_off->starts[0], (std::vector<std::string>{BrowserPath().string(), "/u2=A",
                                                           "/u4=<PC 7>Vendor.Server.3"}));
  EXPECT_EQ(
      Doc().GetText(),
      "$F0 Formel1 \"\" \"x+1\" #\r\n"
      "$E0 OPC_U2_Item1 \"A\" 4 \"A.Item1\" 0 0 2 1#\r\n"
      "$E0 OPC_U2_Item2 \"A\" 4 \"A.Item2\" 0 0 2 1#\r\n"
      "$E0 OPC_U4_Item1 \"<PC 7>Vendor.Server.3\" 6 \"<PC 7>Vendor.Server.3.Item1\" 0 0 2 1#\r\n"
      "$E0 OPC_U4_Item2 \"<PC 7>Vendor.Server.3\" 6 \"<PC 7>Vendor.Server.3.Item2\" 0 0 2 1#\r\n"
      "\r\n"
      "Ende\r\n");
}

// As in the desktop program: the system's processes, the text handed over through the file.
TEST_F(OpcStandInTest, TheSystemsProcessesRunTheProgramWhenNoStarterIsSet) {
  struct Case {
    const char* items;
    std::string pasted;
  };
  const Case cases[] = {
      {"1", "$E0 OPC_U1_Item1 \"A\" 3 \"A.Item1\" 0 0 2 1#\r\n"},
      // The user closes the browser without choosing: the clipboard keeps its text.
      {"0", "Vorher\r\n"},
  };
  host.RegisterProject(kProject);
  ConfigureOpc(1, "A");
  InstallStandIn();
  OpenWith(kDocument);
  // Without a starter the import falls back to the system's processes.
  Context().editor.programStarter.reset();
  for (const Case& c : cases) {
    Doc().SetText(kDocument);
    setenv("VE_OPC_BROWSER_ITEMS", c.items, 1);
    Clipboard().SetText("Vorher\r\n");
    Doc().SetCaretPos(0, 1);
    Import();
    EXPECT_TRUE(MessageTexts().empty()) << c.items;
    EXPECT_EQ(Doc().GetText(), "$F0 Formel1 \"\" \"x+1\" #\r\n" + c.pasted + "\r\nEnde\r\n")
        << c.items;
  }
}

// A valid argument comes first, so the refusal can only be due to the second: a wrong letter, a
// channel number of 6, a missing equals sign or a missing slash. That no clipboard file appears is
// the sign of the refusal.
TEST_F(OpcStandInTest, TheProgramRefusesArgumentsOfAnotherForm) {
  const fs::path clipboard = host.Root() / "clipboard.txt";
  // No import takes part here, so the test itself names the file, through the environment the
  // program inherits.
  setenv("VE_OPC_BROWSER_CLIPBOARD", clipboard.c_str(), 1);
  for (const char* argument : {"/x1=A", "/u6=A", "/u1A", "u1=A"}) {
    platform::SystemProgramStarter system;
    std::unique_ptr<ChildProcess> program =
        system.Start({StandInProgram().string(), "/u1=A", argument});
    ASSERT_TRUE(program) << argument;
    // The file is looked for after the program has ended, since before that its absence would
    // prove nothing. The loop has no limit of its own.
    while (!program->WaitFor(std::chrono::seconds(1))) {
    }
    EXPECT_FALSE(fs::exists(clipboard)) << argument;
  }
  unsetenv("VE_OPC_BROWSER_CLIPBOARD");
}

}  // namespace
}  // namespace ve::editor::test
