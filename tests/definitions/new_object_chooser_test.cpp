#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/dialogs/dialog_registration.h"
#include "definitions/type_table.h"
#include "platform/forms/form.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"

namespace ve::definitions::dialogs {
namespace {

using platform::FormDriver;
using platform::ListBox;

// Stands in for a type's dialog: records the exchange state it was opened with.
class RecordingDialog : public ObjectDialog {
 public:
  RecordingDialog(const DialogForm& form, std::vector<std::string>& log) : form_(form), log_(log) {}
  std::string_view FormName() const override { return form_.name; }
  std::vector<std::string_view> TypeCodes() const override { return form_.typeCodes; }
  void ShowModal(DefinitionExchange& exchange) override {
    log_.push_back(std::string(form_.name) + " " + exchange.gsDefinition + "@" +
                   std::to_string(exchange.giPosition));
  }

 private:
  DialogForm form_;
  std::vector<std::string>& log_;
};

class Chooser : public ::testing::Test {
 protected:
  void SetUp() override {
    DialogRegistry registry;
    for (const TypeEntry& entry : TypeEntries()) {
      registry.Register(std::string(entry.formName), [this](const DialogForm& form) {
        return std::make_unique<RecordingDialog>(form, opened);
      });
    }
    InitTypTabelle(table, registry);
    chooser = CreateNewObjectChooser(table, DialogEnvironment{&runtime, {}, {}, {}});
    exchange.gsDefinition = "$ ";
    exchange.giPosition = 2;
    exchange.giAuswahl = Auswahl::kEmptyLine;
  }
  void TearDown() override { runtime.Verify(); }

  void Show(platform::HeadlessRuntime::Script script) {
    runtime.OnModal("FDOneu", std::move(script));
    chooser->ShowModal(exchange);
  }

  platform::HeadlessRuntime runtime;
  std::vector<std::string> opened;
  DefinitionExchange exchange;
  TypeTable table;
  std::unique_ptr<ObjectDialog> chooser;
};

std::vector<int> VisibleTypeLists(FormDriver& d) {
  std::vector<int> visible;
  for (int g = 0; g <= 6; ++g) {
    if (d.Get<ListBox>({"lstDOTyp", g}).Visible())
      visible.push_back(g);
  }
  return visible;
}

TEST_F(Chooser, FirstShowOffersTheStandardStructure) {
  Show([](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Neues Objekt einf\xFCgen");
    const auto& groups = d.Get<ListBox>("lstDOGruppe");
    ASSERT_EQ(groups.ListCount(), 5);
    EXPECT_EQ(groups.List(3), "Formel / Bedingung");
    EXPECT_EQ(groups.ListIndex(), 0);
    EXPECT_EQ(VisibleTypeLists(d), std::vector<int>{0});
    EXPECT_EQ(d.Get<ListBox>({"lstDOTyp", 0}).Text(), "Standard");
    d.Click("cmdOk");
    EXPECT_FALSE(d.form().Visible());
  });
  EXPECT_EQ(opened, std::vector<std::string>{"FDOTrbStandard $T0 @4"});
  EXPECT_EQ(exchange.giAuswahl, Auswahl::kEmptyLine);
}

TEST_F(Chooser, TypeListsHoldTheTypeNamesOfTheirGroup) {
  Show([](FormDriver& d) {
    const std::vector<std::vector<std::string>> expected = {
        {"Standard", "Bild", "Multiplex", "Abtast", "Rezept"},
        {"Digital", "Wort", "Langwort", "Gleitkomma", "BCD", "Text", "U-Wort", "U-Langwort"},
        {"Digital", "Wort", "Langwort", "Gleitkomma", "BCD", "Text", "U-Wort", "U-Langwort"},
        {"Formel", "Bedingung", "Sprungobjekt", "Koppelstruktur", "Koppelobjekt"},
        {"Rezept"},
        {},
        {}};
    for (int g = 0; g <= 6; ++g) {
      const auto& list = d.Get<ListBox>({"lstDOTyp", g});
      std::vector<std::string> items;
      for (int k = 0; k < list.ListCount(); ++k)
        items.push_back(list.List(k));
      EXPECT_EQ(items, expected[g]) << g;
    }
    d.Esc();
  });
}

TEST_F(Chooser, OkWithoutATypeDoesNothing) {
  Show([](FormDriver& d) {
    d.PickText("lstDOGruppe", "Diverse");
    EXPECT_EQ(VisibleTypeLists(d), std::vector<int>{4});
    d.Click("cmdOk");
    EXPECT_TRUE(d.form().Visible());
    d.PickText({"lstDOTyp", 4}, "Rezept").Click("cmdOk");
  });
  EXPECT_EQ(opened, std::vector<std::string>{"FDODivRezept $O5 @4"});
}

struct PickCase {
  const char* group;
  const char* type;
  bool doubleClick;
  const char* opened;
};

class ChooserPick : public Chooser, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ChooserPick, OpensTheTypesDialogForANewDefinition) {
  const PickCase& c = GetParam();
  Show([&c](FormDriver& d) {
    d.PickText("lstDOGruppe", c.group);
    const int group = d.Get<ListBox>("lstDOGruppe").ListIndex();
    d.PickText({"lstDOTyp", group}, c.type);
    if (c.doubleClick) {
      d.DblClick({"lstDOTyp", group});
    } else {
      d.Enter();
    }
  });
  EXPECT_EQ(opened, std::vector<std::string>{c.opened});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserPick,
    ::testing::Values(
        PickCase{"Formel / Bedingung", "Koppelobjekt", true, "FDOVarKoppelobjekt $V7 @4"},
        PickCase{"Variable in Struktur", "U-Wort", false, "FDOVarWort $V8 @4"},
        PickCase{"Variable direkt", "U-Langwort", false, "FDOExtLangwort $E9 @4"},
        PickCase{"Variable direkt", "Wort", false, "FDOExtWort $E1 @4"},
        PickCase{"Struktur", "Rezept", true, "FDOTrbRezept $T1 @4"},
        PickCase{"Formel / Bedingung", "Sprungobjekt", false, "FDOForSprungobjekt $I2 @4"}));

TEST_F(Chooser, CancelLeavesTheCharacterWithCodeZero) {
  for (const char* how : {"button", "escape", "close box"}) {
    exchange.gsDefinition = "$ ";
    Show([how](FormDriver& d) {
      if (std::string(how) == "button") {
        d.Click("cmdAbbrechen");
      } else if (std::string(how) == "escape") {
        d.Esc();
      } else {
        d.CloseBox();
      }
    });
    EXPECT_EQ(exchange.gsDefinition, std::string(1, '\0')) << how;
    EXPECT_EQ(exchange.giPosition, 2) << how;
    EXPECT_NE(runtime.FindLoaded("FDOneu"), nullptr) << how;
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(Chooser, KeepsGroupAndTypeSelectionsBetweenShows) {
  Show([](FormDriver& d) {
    d.PickText("lstDOGruppe", "Variable direkt");
    d.PickText({"lstDOTyp", 2}, "BCD").Click("cmdOk");
  });
  Show([](FormDriver& d) {
    EXPECT_EQ(d.Get<ListBox>("lstDOGruppe").ListIndex(), 2);
    EXPECT_EQ(VisibleTypeLists(d), std::vector<int>{2});
    EXPECT_EQ(d.Get<ListBox>({"lstDOTyp", 2}).ListIndex(), 4);
    d.PickText("lstDOGruppe", "Struktur");
    EXPECT_EQ(d.Get<ListBox>({"lstDOTyp", 0}).ListIndex(), 0);
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    EXPECT_EQ(d.Get<ListBox>({"lstDOTyp", 3}).ListIndex(), -1);
    d.Click("cmdOk");  // no type chosen in this group yet
    d.Esc();
  });
  EXPECT_EQ(opened, std::vector<std::string>{"FDOExtBCD $E5 @4"});
}

// A type whose dialog the add-in does not have cannot be inserted: OK leaves the chooser open
// and the exchange state as it was.
TEST(ChooserWithoutDialog, OkOnATypeWithoutDialogKeepsTheChooserOpen) {
  platform::HeadlessRuntime runtime;
  std::vector<std::string> opened;
  DialogRegistry registry;
  registry.Register("FDOForAllgemein", [&opened](const DialogForm& form) {
    return std::make_unique<RecordingDialog>(form, opened);
  });
  TypeTable table;
  InitTypTabelle(table, registry);
  std::unique_ptr<ObjectDialog> chooser =
      CreateNewObjectChooser(table, DialogEnvironment{&runtime, {}, {}, {}});
  DefinitionExchange exchange;
  exchange.gsDefinition = "$ ";
  exchange.giPosition = 2;
  runtime.OnModal("FDOneu", [&exchange](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Bedingung").Click("cmdOk");
    EXPECT_TRUE(d.form().Visible());
    d.DblClick({"lstDOTyp", 3});
    EXPECT_TRUE(d.form().Visible());
    EXPECT_EQ(exchange.gsDefinition, "$ ");
    EXPECT_EQ(exchange.giPosition, 2);
    d.PickText({"lstDOTyp", 3}, "Formel").Click("cmdOk");
    EXPECT_FALSE(d.form().Visible());
  });
  chooser->ShowModal(exchange);
  EXPECT_EQ(opened, std::vector<std::string>{"FDOForAllgemein $F0 @4"});
  runtime.Verify();
}

TEST_F(Chooser, HelpOpensTheChoosersTopic) {
  runtime.HelpRecord().SetHelpFile("vareditor.hlp");
  Show([](FormDriver& d) { d.Click("cmdHilfe").Esc(); });
  using Request = platform::RecordingHelp::Request;
  EXPECT_EQ(runtime.HelpRecord().Requests(), (std::vector<Request>{{"vareditor.hlp", 625}}));
}

TEST_F(Chooser, DeclaresASoundLayout) {
  auto* form = dynamic_cast<platform::Form*>(chooser.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(platform::LayoutProblems(*form), std::vector<std::string>());
}

}  // namespace
}  // namespace ve::definitions::dialogs
