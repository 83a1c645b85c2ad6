/*
 * Holds the screens' texts in fixed tables and picks the language. ScreenLanguageOf turns the
 * stored language name into an enum value, and that value indexes each pair of texts, so English
 * must stay first and German second throughout.
 */
#include "services/games_screen_texts.h"

namespace tt {

ScreenLanguage ScreenLanguageOf(const std::optional<std::string>& language) {
  // An empty optional equals no string, so no choice gives English, as does any other spelling,
  // such as "german".
  return language == "German" ? ScreenLanguage::German : ScreenLanguage::English;
}

// The keys must match those in AchievementManager letter for letter, since the unlocked state is
// looked up through them; the order may differ. The table must have exactly kAchievementCount
// rows: one too many does not compile, one too few leaves null texts that cannot become strings.
const std::array<AchievementText, kAchievementCount>& AchievementTexts() {
  // In the order the achievements screen lists them: heights, modes, then the long-term ones.
  static const std::array<AchievementText, kAchievementCount> table = {{
      {"3height",
       {"First Floor", "Erster Stock"},
       {"Stack a tower higher than 3.", "Staple einen Turm höher als 3."}},
      {"5height",
       {"On the Rise", "Im Aufwind"},
       {"Stack a tower higher than 5.", "Staple einen Turm höher als 5."}},
      {"7height",
       {"Master Builder", "Baumeister"},
       {"Stack a tower higher than 7.", "Staple einen Turm höher als 7."}},
      {"10height",
       {"Sky Snack", "Himmelshappen"},
       {"Stack a tower higher than 10.", "Staple einen Turm höher als 10."}},
      {"shortGameComplete",
       {"Quick Bite", "Kleiner Happen"},
       {"Finish a short game.", "Beende ein kurzes Spiel."}},
      {"longGameComplete",
       {"Full Course", "Volles Menü"},
       {"Finish a long game.", "Beende ein langes Spiel."}},
      {"endlessGameComplete",
       {"Bottomless Plate", "Endloser Teller"},
       {"Finish an endless game.", "Beende ein endloses Spiel."}},
      {"credits", {"Curtain Call", "Abspann"}, {"Visit the credits.", "Sieh dir den Abspann an."}},
      {"50games", {"Regular Guest", "Stammgast"}, {"Play 50 games.", "Spiele 50 Partien."}},
      {"1000food",
       {"Food Fight", "Essensschlacht"},
       {"Throw 1000 pieces of food.", "Wirf 1000 Essensstücke."}},
      {"allFoodsThrown",
       {"Tasting Menu", "Probiermenü"},
       {"Throw every kind of food once.", "Wirf jede Sorte Essen einmal."}},
      {"tutorialComplete", {"Graduate", "Ausgelernt"}, {"Finish the tutorial.", "Schließe das Tutorial ab."}},
  }};
  // A static table, so the reference stays valid after the call.
  return table;
}

const ScreenWords& ScreenWordsFor(ScreenLanguage language) {
  static const std::array<ScreenWords, 2> words = {{
      {"leaderboards", "achievements", "no heights yet", "unlocked", "locked"},
      {"Bestenlisten", "Erfolge", "noch keine Höhen", "erreicht", "offen"},
  }};
  // A third language needs an entry here, in both arrays of every achievement and in
  // ScreenLanguageOf.
  return words[static_cast<std::size_t>(language)];
}

}  // namespace tt
