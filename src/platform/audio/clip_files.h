#pragma once
// Where the build puts the sound clips, and their file names. The music's file is also the sound track
// of recorded videos, so it has a function of its own.
#include <filesystem>

namespace tt {

namespace clip_files {
inline constexpr const char* kMusic = "music.ogg";
inline constexpr const char* kMenuButton = "menu_button.wav";
inline constexpr const char* kMenuStartGame = "menu_start_game.wav";
inline constexpr const char* kFoodHit = "food_hit.wav";
inline constexpr const char* kFoodHitGlass = "food_hit_glass.wav";
inline constexpr const char* kSpawnNew = "spawn_new.wav";
inline constexpr const char* kGameOver = "game_over.wav";
inline constexpr const char* kMenuBack = "menu_back.wav";
inline constexpr const char* kEffects[] = {kMenuButton, kMenuStartGame, kFoodHit, kFoodHitGlass,
                                           kSpawnNew,   kGameOver,      kMenuBack};
}  // namespace clip_files

std::filesystem::path ClipFolder();
// The looping music track (OGG Vorbis, 44.1 kHz stereo).
std::filesystem::path MusicClipPath();

}  // namespace tt
