// The about box: its captions in both languages, the add-in library's file version with the
// prefix of the host's second utility component, and the installed studio's version.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "components/tools2/host_tools2_stand_in.h"
#include "editor/about/about_box.h"
#include "platform/com/host_tools2.h"
#include "platform/forms/buttons.h"
#include "platform/forms/label.h"
#include "platform/forms/layout.h"
#include "platform/host/variant.h"
#include "print_fixture.h"
#include "shell/studio_paths.h"

namespace ve::editor::test {
namespace {

namespace ac = about_controls;
namespace fs = std::filesystem;
using platform::FormDriver;
using platform::Label;

// Each test gets its own library file and registry values under the host, so the versions shown
// depend only on what the test sets up.
class AboutBox : public PrintFixture {
 protected:
  // A library file <root>/lib/libRI4VuvurozoZoravi.so.4.0.12 and the link that the loader names.
  std::string MakeLibrary() {
    const fs::path folder = host.Root() / "lib";
    fs::create_directories(folder);
    // The content holds no version, so the 4.0.12 that the tests expect can come only from the
    // file's name.
    std::ofstream(folder / "libRI4VuvurozoZoravi.so.4.0.12") << "ELF";
    // The link target is relative and is resolved from the link's own folder. The method returns
    // the link, whose name has no version, so the box has to follow it to the real file.
    fs::create_symlink("libRI4VuvurozoZoravi.so.4.0.12", folder / "libRI4VuvurozoZoravi.so");
    return (folder / "libRI4VuvurozoZoravi.so").string();
  }
  void SetStudioVersion(const std::string& version) {
    // The box reads the installed version from this machine-wide value; a test that skips this
    // call sees an empty label.
    Ctx().tools->Registry().WriteValue(platform::kHkeyLocalMachine, shell::kStudioKey,
                                       platform::Variant("Version"), platform::Variant(version),
                                       platform::kRegSz);
  }
  // Shows the box for the library and returns what its labels showed.
  struct Shown {
    std::string caption;
    std::string file_version;
    std::string installation;
  };
  // The handler is registered before the box opens, because a modal Show returns only once the box
  // is closed. The captions are copied while the form is still loaded, and the click on OK then
  // lets Show return.
  Shown Show(const std::string& library) {
    Shown shown;
    host.Runtime().OnModal("FZentaroInfo", [&](FormDriver& d) {
      shown = {d.form().Caption(), d.Get<Label>(ac::kFileVersion).Caption(),
               d.Get<Label>(ac::kInstallation).Caption()};
      d.Click(ac::kOk);
    });
    FZentaroInfo box(Ctx(), library);
    box.Show(platform::ShowMode::kModal);
    return shown;
  }
};

TEST_F(AboutBox, ShowsTheLibrarysVersionAndTheInstalledStudiosVersion) {
  SetStudioVersion("4.0.1234");
  const Shown shown = Show(MakeLibrary());
  // The literal is split after \xFC because a hex escape takes every hex digit that follows, and
  // the b and e of "ber" would be read as part of it. \xAEStudio needs no split, as S is no hex
  // digit.
  EXPECT_EQ(shown.caption,
            "Info \xFC"
            "ber Zentaro\xAEStudio");
  EXPECT_EQ(shown.file_version, std::string(components::kHostTools2Prefix) + "4.0.12");
  EXPECT_EQ(shown.installation, "4.0.1234");
}

// The desktop program loads the versioned file itself, and the loader names that file.
TEST_F(AboutBox, TheVersionedFileTheLoaderNamesLeadsToTheSameVersion) {
  const fs::path link = MakeLibrary();
  const fs::path folder = link.parent_path();
  // Adds the middle link, so the loop covers the real file and both links to it. All three must
  // end at the same 4.0.12.
  fs::create_symlink("libRI4VuvurozoZoravi.so.4.0.12", folder / "libRI4VuvurozoZoravi.so.4");
  for (const char* name :
       {"libRI4VuvurozoZoravi.so.4.0.12", "libRI4VuvurozoZoravi.so.4", "libRI4VuvurozoZoravi.so"})
    EXPECT_EQ(Show((folder / name).string()).file_version,
              std::string(components::kHostTools2Prefix) + "4.0.12")
        << name;
}

TEST_F(AboutBox, WithoutAStudioVersionTheInstallationLabelStaysEmpty) {
  const Shown shown = Show(MakeLibrary());
  EXPECT_EQ(shown.installation, "");
  EXPECT_FALSE(shown.file_version.empty());
}

// The prefix is optional: with the component unregistered the version is still found and stands
// alone.
TEST_F(AboutBox, WithoutTheUtilityComponentTheVersionHasNoPrefix) {
  host.Components().Unregister(platform::kHostTools2ProgId);
  EXPECT_EQ(Show(MakeLibrary()).file_version, "4.0.12");
}

// A path that does not exist and an empty path both give an empty label, without even the prefix.
TEST_F(AboutBox, AnUnknownLibraryShowsNoVersion) {
  EXPECT_EQ(Show((host.Root() / "nirgends" / "libX.so").string()).file_version, "");
  EXPECT_EQ(Show("").file_version, "");
}

// The counting factory takes the place of the registered one and supplies the prefix V. Two
// separate boxes show V4.0.12 but made stays at 1, so the component outlives the box that first
// asked for it.
TEST_F(AboutBox, TheUtilityComponentIsMadeOnce) {
  int made = 0;
  host.Components().Register(platform::kHostTools2ProgId, [&made] {
    ++made;
    return std::make_unique<components::HostTools2StandIn>("V");
  });
  const std::string library = MakeLibrary();
  EXPECT_EQ(Show(library).file_version, "V4.0.12");
  EXPECT_EQ(Show(library).file_version, "V4.0.12");
  EXPECT_EQ(made, 1);
}

TEST_F(AboutBox, TheHelpMenuShowsTheSameCaptionsEachTime) {
  // German comes round again after English, so a caption that kept its English text from the
  // second pass would fail in the third.
  for (const std::int32_t lcid : {1031, 1033, 1031}) {
    Ctx().gLCID = lcid;
    const bool english = lcid == 1033;
    // The handler must be set anew in each pass and before the menu call, which does not return
    // until the box is closed.
    host.Runtime().OnModal("FZentaroInfo", [english](FormDriver& d) {
      EXPECT_TRUE(platform::LayoutProblems(d.form()).empty());
      EXPECT_EQ(d.form().Caption(), english ? "About Zentaro\xAEStudio"
                                            : "Info \xFC"
                                              "ber Zentaro\xAEStudio");
      EXPECT_EQ(d.Get<Label>({ac::kLabel, 3}).Caption(),
                english ? "Zentaro\xAEStudio Process Visualization"
                        : "Zentaro\xAEStudio Prozessvisualisierung");
      EXPECT_EQ(d.Get<Label>({ac::kLabel, 0}).Caption(), english
                                                             ? "Zentaro\xAEStudio Variables Editor"
                                                             : "Zentaro\xAEStudio Variableneditor");
      EXPECT_EQ(d.Get<Label>({ac::kLabel, 4}).Caption(), english ? "File Version" : "Dateiversion");
      EXPECT_EQ(d.Get<Label>({ac::kLabel, 2}).Caption(), "Zentaro\xAEStudio Installation");
      EXPECT_EQ(d.Get<Label>({ac::kLabel, 6}).Caption(), "Version");
      EXPECT_EQ(d.Get<Label>({ac::kLabel, 1}).Caption(), kMakerNotice);
      EXPECT_TRUE(d.Get<Label>({ac::kLabel, 3}).GetFont().bold);
      EXPECT_FALSE(d.Get<Label>({ac::kLabel, 0}).GetFont().bold);
      EXPECT_EQ(d.Get<platform::CommandButton>(ac::kOk).Caption(), "OK");
      d.Esc();
    });
    Menu("mnuHilfe", 3);
    // Esc has to unload the box and not merely hide it, or FindLoaded would still return it.
    EXPECT_EQ(host.Runtime().FindLoaded("FZentaroInfo"), nullptr);
  }
}

// Needs no host, since the path comes from the loader of the running test program. The ASSERT
// stops at an empty path, for which the file check would tell nothing.
TEST(AddInLibrary, TheLoaderNamesTheFileOfTheAddInsCode) {
  const std::string path = AddInLibraryPath();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(fs::exists(path));
}

}  // namespace
}  // namespace ve::editor::test
