// The text table, the language choice and the labels that follow it.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

#include "core/events.h"
#include "core/static_data.h"
#include "localisation/localise_text.h"
#include "localisation/localiser.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "localisation/menu_localiser.h"
#include "localisation/term_names.h"
#include "platform/engine/world.h"
#include "platform/locale/system_language.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "support/progress.h"

namespace tt {
namespace {

// Follows a term from the chosen language to the words on a label: StaticData holds the language,
// MenuLocaliser::SetLanguage fills a static table from it, and GetText and the LocaliseText labels
// show the result. Tests that look at labels set the language first and then call LoadScene(),
// because the localiser applies it as the scene opens. The last two tests need no scene and check
// the naming of language codes and of terms.
class Localisation : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is static and outlives each test's world. Left filled, it would give
    // GetTextIsEmptyBeforeAnyFill the words of an earlier test.
    MenuLocaliser::stringCollection = {};
    // kNoLanguage is a different state from an empty language: with it the device's language is
    // used, while an empty one shows English.
    testing::SetProgress({.language = testing::kNoLanguage});
    PlatformContext::SetPreferences(&store);
  }
  // The context holds a pointer to this fixture's store, so it is cleared while the store still
  // exists.
  void TearDown() override { PlatformContext::SetPreferences(nullptr); }

  // A scene with a localiser and two localised labels, one of them inactive, and one label-less object.
  void LoadScene() {
    world.scenes().Register(0, "menu", [this](World& w) {
      w.CreateObject("localiser").AddComponent<MenuLocaliser>();
      play = &AddLabel(w, "play", Terms::PLAY_BUTTON);
      title = &AddLabel(w, "title", Terms::GAME_TITLE);
      hidden = &AddLabel(w, "hidden", Terms::BACK_BUTTON);
      hidden->gameObject().SetActive(false);
      // Has a LocaliseText but no TextLabel to write to, so each load also runs the case of a
      // missing label.
      w.CreateObject("bare").AddComponent<LocaliseText>(Terms::SETTINGS_SOUND);
    });
    world.LoadSceneNow(0);
  }
  static TextLabel& AddLabel(World& w, const char* name, Terms term) {
    GameObject& o = w.CreateObject(name);
    // The starting text is in neither table, so a label that was never localised can be told from
    // a translated one.
    TextLabel& label = o.AddComponent<TextLabel>("from the scene");
    o.AddComponent<LocaliseText>(term);
    return label;
  }
  // Dereferences the lookup unchecked, so LoadScene() must have run.
  MenuLocaliser& Localiser() { return *world.FindByName("localiser")->GetComponent<MenuLocaliser>(); }

  MemoryPreferenceStore store;
  World world;
  TextLabel *play = nullptr, *title = nullptr, *hidden = nullptr;
};

TEST_F(Localisation, TablesHoldEveryTermInOrder) {
  // Tables are indexed by the term's number, so one entry missing or out of place would shift the
  // words of the terms after it.
  EXPECT_EQ(Menu_ENGLISH::terms[static_cast<int>(Terms::GAME_OVER_MESSAGE)], "you're out of food");
  EXPECT_EQ(Menu_GERMAN::terms[static_cast<int>(Terms::GAME_OVER_MESSAGE)], "kein Essen übrig");
  EXPECT_EQ(Menu_GERMAN::terms[static_cast<int>(Terms::SETTINGS_TUTORIAL)], "Tutorial spielen");
  // The German texts a German player would see misspelt, as they read now; and the mode screen's lines,
  // added after the last term so every older term keeps its number.
  const std::pair<Terms, const char*> german[] = {
      {Terms::CREDITS_THANKS_TO, "vielen Dank an"},
      {Terms::TUTORIAL_04, "staple das Essen"},
      {Terms::ENDLESS_MODE_EXPLAINATION_01, "Willkommen zum Endlos-Modus"},
      {Terms::ENDLESS_MODE_EXPLAINATION_03, "hier klicken, wenn du mit deiner Höhe zufrieden bist"},
      {Terms::SHORT_GAME_LINE, "20 Stück Essen"},
      {Terms::ENDLESS_GAME_LINE, "Essen, bis du aufhörst"},
  };
  for (const auto& [term, text] : german) EXPECT_EQ(Menu_GERMAN::terms[static_cast<int>(term)], text);
  EXPECT_EQ(static_cast<int>(Terms::SHORT_GAME_LINE), static_cast<int>(Terms::OTHER_COPY_KEEPS_PROGRESS) + 1);
  EXPECT_EQ(Menu_ENGLISH::terms[static_cast<int>(Terms::LONG_GAME_LINE)], "50 pieces of food");
  EXPECT_EQ(Menu_ENGLISH::terms[static_cast<int>(Terms::HEIGHT)], "height: ");
  EXPECT_EQ(Menu_GERMAN::terms[static_cast<int>(Terms::BEST_HEIGHT)], "Best: ");
  for (std::size_t i = 0; i < kTermCount; ++i) {
    EXPECT_FALSE(Menu_ENGLISH::terms[i].empty()) << i;
    EXPECT_FALSE(Menu_GERMAN::terms[i].empty()) << i;
  }
  EXPECT_EQ(Menu_ENGLISH::GAME_TITLE,
            "<color=#FFCC5C>T<color=#FF6F69>O<color=#FFCC5C>T<color=#FF6F69>T<color=#FFCC5C>E<color=#FF6F69>R"
            "<color=#FFCC5C>T<color=#FF6F69>O<color=#FFCC5C>P");
}

TEST_F(Localisation, GetTextIsEmptyBeforeAnyFill) {
  // SetUp emptied the table, so the lookup must give an empty string instead of reading an entry
  // that is not there.
  EXPECT_EQ(MenuLocaliser::GetText(Terms::PLAY_BUTTON), "");
}

TEST_F(Localisation, AFirstStartShowsEnglishWithoutAskingTheDevice) {
  testing::SetProgress({.language = ""});  // what loading an empty store gives
  // The device is set to German so that asking it would show up as "spielen" on the label.
  setenv("TT_SYSTEM_LANGUAGE", "German", 1);
  LoadScene();
  unsetenv("TT_SYSTEM_LANGUAGE");
  // English is only shown, not stored: the language stays empty.
  EXPECT_EQ(StaticData::Language(), "");
  EXPECT_EQ(play->text(), "play");
  EXPECT_EQ(hidden->text(), "from the scene");  // inactive when the language was set
}

TEST_F(Localisation, WithNoLanguageAtAllTheDeviceLanguageIsUsed) {
  setenv("TT_SYSTEM_LANGUAGE", "German", 1);
  LoadScene();
  unsetenv("TT_SYSTEM_LANGUAGE");
  // Here the device's language is also stored, unlike the English shown for an empty choice.
  EXPECT_EQ(StaticData::Language(), "German");
  EXPECT_EQ(play->text(), "spielen");
}

TEST_F(Localisation, LanguageButtonSavesSwitchesEveryActiveLabelAndBack) {
  testing::SetProgress({.language = ""});
  LoadScene();
  const std::string englishTitle = title->text();
  // Taken after the scene has loaded, so the difference counts only the flush made by the button.
  const int flushes = store.FlushCount();
  Localiser().LanguageButton("German");
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  // The "?" default tells a missing key from a stored value.
  EXPECT_EQ(store.GetString(StaticData::Key("language"), "?"), "German");
  EXPECT_EQ(play->text(), "spielen");
  EXPECT_EQ(title->text(), englishTitle);
  Localiser().LanguageButton("English");
  EXPECT_EQ(play->text(), "play");
  EXPECT_EQ(MenuLocaliser::GetText(Terms::BACK_BUTTON), "back");
}

TEST_F(Localisation, OtherLanguageNamesGiveEnglishAndFrenchKeepsWhatShows) {
  struct Case {
    const char* before;
    const char* name;
    const char* expectedPlay;
  };
  const Case cases[] = {
      {"English", "Spanish", "play"}, {"German", "", "play"},      {"German", "French", "spielen"},
      {"English", "French", "play"},  {nullptr, "French", "play"},  // nothing showing yet: English, not
                                                                    // blanks
  };
  for (const Case& c : cases) {
    // Emptied for each case, or the last one would find "play" left by the case before it and
    // prove nothing about French on an empty table.
    MenuLocaliser::stringCollection = {};
    if (c.before) {
      testing::SetProgress({.language = c.before});
      // Fills the table with the earlier language. For German then French, this puts "spielen" in
      // and the second SetLanguage leaves it there.
      MenuLocaliser::SetLanguage();
    }
    testing::SetProgress({.language = c.name});
    MenuLocaliser::SetLanguage();
    EXPECT_EQ(MenuLocaliser::GetText(Terms::PLAY_BUTTON), c.expectedPlay)
        << c.name << " after " << (c.before ? c.before : "nothing");
  }
}

TEST_F(Localisation, SetLanguageListensOnlyWhileALocaliserIsActive) {
  testing::SetProgress({.language = ""});
  LoadScene();
  testing::SetProgress({.language = "German"});
  events::MenuLocaliser::OnSetLanguage.Raise();
  EXPECT_EQ(MenuLocaliser::GetText(Terms::PLAY_BUTTON), "spielen");
  world.FindByName("localiser")->SetActive(false);
  testing::SetProgress({.language = "English"});
  events::MenuLocaliser::OnSetLanguage.Raise();
  // The language is now English, yet the German word stays, because the deactivated localiser no
  // longer hears the event.
  EXPECT_EQ(MenuLocaliser::GetText(Terms::PLAY_BUTTON), "spielen");
  EXPECT_EQ(events::MenuLocaliser::OnSetLanguage.ListenerCount(), 0u);
}

TEST(SystemLanguage, CodesAreNamedInEnglish) {
  EXPECT_EQ(LanguageNameForCode("de"), "German");
  // Only the part before the separator counts, in either letter case: "de_AT.UTF-8" is read as
  // "de" and "FR-ca" as "fr". "C" is the default POSIX locale and names no language.
  EXPECT_EQ(LanguageNameForCode("de_AT.UTF-8"), "German");
  EXPECT_EQ(LanguageNameForCode("FR-ca"), "French");
  EXPECT_EQ(LanguageNameForCode("C"), "");
  EXPECT_EQ(LanguageNameForCode(""), "");
}

// The headless runner's --press takes a term by the name it has in code.
TEST(TermNames, EveryTermHasItsOwnNameAndOnlyExactNamesAreFound) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kTermCount; ++i) {
    const Terms term = static_cast<Terms>(i);
    const std::string_view name = TermName(term);
    EXPECT_FALSE(name.empty()) << "term " << i;
    // insert reports false in second when the name is already in the set, which catches two terms
    // sharing one.
    EXPECT_TRUE(names.insert(name).second) << name << " names two terms";
    EXPECT_EQ(TermByName(name), term) << name;
  }
  EXPECT_EQ(TermName(Terms::PLAY_BUTTON), "PLAY_BUTTON");
  EXPECT_EQ(TermName(Terms::PLAY_AGAIN_BUTTON), "PLAY_AGAIN_BUTTON");
  // Near misses of PLAY_BUTTON: wrong case, a trailing space and a bare prefix must each find
  // nothing.
  for (const char* other : {"", "play", "play_button", "PLAY_BUTTON ", "PLAY"})
    EXPECT_FALSE(TermByName(other).has_value()) << "'" << other << "'";
}

}  // namespace
}  // namespace tt
