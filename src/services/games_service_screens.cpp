/*
 * Connects the games client's screen requests to scene objects. OnEnable installs a hook that
 * calls Show; Show switches one screen on and fills it through ShowBoard or FillAchievements.
 * Records and language are fetched anew at each opening, and only the chosen board's number is
 * kept between calls. Update closes an open screen on the back key, and OnDisable takes the hook
 * out again.
 */
#include "services/games_service_screens.h"

#include "core/current_game.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/input/back_key.h"
#include "platform/platform_context.h"
#include "services/games_screen_content.h"

namespace tt {

namespace {

// The installed client's records, when its screens are ours to show.
const GamesRecords* Records() {
  return PlatformContext::Games().Records();
}

void Set(const SceneRef<TextLabel>& ref, const std::string& text) {
  if (TextLabel* label = ref.get()) label->SetText(text);
}

// The mode indexes kNames unchecked, so it must be 0 to 2; ShowBoard's loop keeps to that.
std::string ModeName(int mode) {
  static constexpr Terms kNames[] = {Terms::SHORT_GAME_NAME, Terms::LONG_GAME_NAME, Terms::ENDLESS_GAME_NAME};
  return MenuLocaliser::GetText(kNames[mode]);
}

}  // namespace

void GamesServiceScreens::OnEnable() {
  GamesClient& client = PlatformContext::Games();
  if (!client.Records()) return;  // the service shows its own screens
  // The client may still hold the hook when this component is gone, so the life token is tested
  // before Show is called.
  client.SetScreenHook([this, life = life()](GamesClient::Screen screen) {
    if (Alive(life)) Show(screen);
  });
}

void GamesServiceScreens::OnDisable() {
  // The installed client, which is the one hooked unless it was swapped meanwhile (then the old one's
  // hook only finds this screen gone).
  GamesClient& client = PlatformContext::Games();
  if (client.Records()) client.SetScreenHook({});
}

void GamesServiceScreens::Show(GamesClient::Screen screen) {
  const GamesRecords* client = Records();
  if (!client) return;
  const ScreenWords& words = ScreenWordsFor(ScreenLanguageOf(StaticData::Language()));
  // Both screens go off first, so switching from one to the other leaves only the new one active.
  Close();
  if (screen == GamesClient::Screen::kLeaderboards) {
    Set(leaderboardsTitle, words.leaderboards);
    if (GameObject* s = leaderboardsScreen.get()) s->SetActive(true);
    // The tab of the mode being played, else the first.
    int mode = 0;
    if (CurrentGame::Is(GameMode::Long)) mode = 1;
    if (CurrentGame::Is(GameMode::Endless)) mode = 2;
    ShowBoard(mode);
  } else {
    Set(achievementsTitle, words.achievements);
    if (GameObject* s = achievementsScreen.get()) s->SetActive(true);
    FillAchievements(*client);
  }
}

void GamesServiceScreens::ShowBoard(int mode) {
  const GamesRecords* client = Records();
  // A mode outside 0 to 2 is dropped before shownBoard_ changes, so the current board stays as it
  // is.
  if (!client || mode < 0 || mode >= kModeCount) return;
  shownBoard_ = mode;
  const ScreenWords& words = ScreenWordsFor(ScreenLanguageOf(StaticData::Language()));
  // Copied out because the vector is a temporary: a reference to its element would dangle after
  // this statement.
  const LeaderboardView view = LeaderboardViews(*client)[static_cast<std::size_t>(mode)];
  for (int i = 0; i < kModeCount; ++i) {
    Set(tabs[i].label, ModeName(i));
    if (Image* img = tabs[i].image.get()) img->color = i == mode ? selectedTabColor : tabColor;
  }
  Set(boardBest, view.best ? MenuLocaliser::GetText(Terms::BEST_HEIGHT) + " " + *view.best : words.noHeights);
  for (std::size_t i = 0; i < scoreRows.size(); ++i) {
    const ScoreRow& r = scoreRows[i];
    // With four scores, rows 0 to 3 are filled and 4 to 9 switched off, so entries of a longer
    // board shown before do not linger.
    const bool used = i < view.rows.size();
    if (GameObject* row = r.row.get()) row->SetActive(used);
    if (!used) continue;
    Set(r.rank, std::to_string(view.rows[i].rank) + ".");
    Set(r.height, view.rows[i].height);
    Set(r.date, view.rows[i].date);
  }
}

void GamesServiceScreens::FillAchievements(const GamesRecords& records) {
  const ScreenLanguage language = ScreenLanguageOf(StaticData::Language());
  const ScreenWords& words = ScreenWordsFor(language);
  const std::vector<AchievementRow> rows = AchievementRows(records, language);
  // Bounded by both sizes, so neither a surplus row nor a surplus line is read out of range.
  for (std::size_t i = 0; i < rows.size() && i < achievementLines.size(); ++i) {
    const AchievementLine& line = achievementLines[i];
    Set(line.name, rows[i].name);
    Set(line.description, rows[i].description);
    Set(line.state, rows[i].unlocked ? words.unlocked : words.locked);
    if (Image* badge = line.badge.get()) badge->color = rows[i].unlocked ? unlockedColor : lockedColor;
  }
}

bool GamesServiceScreens::IsOpen() const {
  const GameObject* boards = leaderboardsScreen.get();
  const GameObject* medals = achievementsScreen.get();
  return (boards && boards->activeSelf()) || (medals && medals->activeSelf());
}

void GamesServiceScreens::Update() {
  // IsOpen is tested first, so the key is not taken while both screens are closed.
  if (IsOpen() && BackKey::Take()) Close();
}

void GamesServiceScreens::Close() {
  if (GameObject* s = leaderboardsScreen.get()) s->SetActive(false);
  if (GameObject* s = achievementsScreen.get()) s->SetActive(false);
}

}  // namespace tt
