#pragma once
// The offline games client's two screens, drawn in the game: the leaderboards (a tab per mode with its
// best and its ten best heights and their dates) and the achievements (all twelve, locked or not).
// While active it is the client's screen hook, so GoogleServicesDisplay's buttons open these screens;
// with another client installed (a phone's own service) it does nothing. The scene builds the objects
// and sets the fields below; texts follow the language at the moment a screen opens.
#include <array>

#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/services/games_client.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "services/games_screen_texts.h"

namespace tt {

class GamesRecords;

class GamesServiceScreens : public Component {
 public:
  static constexpr int kModeCount = 3;
  static constexpr int kRowCount = 10;

  struct Tab {
    SceneRef<Image> image;
    SceneRef<TextLabel> label;
  };
  struct ScoreRow {
    SceneRef<GameObject> row;
    SceneRef<TextLabel> rank, height, date;
  };
  struct AchievementLine {
    SceneRef<Image> badge;
    SceneRef<TextLabel> name, description, state;
  };

  SceneRef<GameObject> leaderboardsScreen;
  SceneRef<TextLabel> leaderboardsTitle;
  std::array<Tab, kModeCount> tabs;
  SceneRef<TextLabel> boardBest;
  std::array<ScoreRow, kRowCount> scoreRows;

  SceneRef<GameObject> achievementsScreen;
  SceneRef<TextLabel> achievementsTitle;
  std::array<AchievementLine, kAchievementCount> achievementLines;

  Color tabColor{1, 1, 1, 1}, selectedTabColor{1, 1, 1, 1};
  Color lockedColor{0.5f, 0.5f, 0.5f, 1}, unlockedColor{1, 0.8f, 0.36f, 1};

  void Show(GamesClient::Screen screen);
  // Fills the leaderboards screen with one mode (0 short, 1 long, 2 endless).
  void ShowBoard(int mode);
  void Close();
  bool IsOpen() const;
  int shownBoard() const { return shownBoard_; }

  void OnEnable() override;
  void OnDisable() override;
  // The back key closes an open screen (and goes no further back).
  void Update() override;

 private:
  void FillAchievements(const GamesRecords& records);

  int shownBoard_ = 0;
};

}  // namespace tt
