#include "gameplay/asset_spawner.h"

#include "core/current_game.h"
#include "core/events.h"
#include "core/turn_counter.h"
#include "gameplay/tower.h"
#include "platform/engine/block_pool.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace tt {

void AssetSpawner::OnEnable() {
  // Switched on at the start of a game: a fresh cycle. A spawn still on its way from before would be a
  // second piece for the first turn, so it is called off.
  CancelInvoke("SpawnAsset");
  Tower::Of(world()).NewSpawnCycle();
}

void AssetSpawner::Update() {
  Tower& tower = Tower::Of(world());
  if (tower.assetExists()) return;
  const std::size_t live = tower.LivePieceCount();
  if (DebugLinesWanted()) Log("GameObject[] length: " + std::to_string(live));
  if (live > 0) {
    tower.LivePieceFound();  // a live piece, waiting or flying, already exists
    return;
  }
  SpawnAssetDelay();
  events::AssetSpawner::OnSpawnAsset.Raise();
}

void AssetSpawner::SpawnAssetDelay() {
  Tower& tower = Tower::Of(world());
  if (tower.assetExists()) return;
  tower.SpawnScheduled();
  Invoke(
      "SpawnAsset", [this] { SpawnAsset(); }, kSpawnDelay);
}

void AssetSpawner::SpawnAsset() {
  Tower::Of(world()).SpawnDue();
  events::TurnCounter::OnDecreaseTurns.Raise();
  if (CurrentGame::Turns() < 0) return;  // past the last food: nothing more, the game is ending
  events::AudioControl::OnPlaySound.Raise(Sounds::spawnNew);
  if (asset.empty()) return;
  const Template& kind = asset[static_cast<std::size_t>(Random::Range(0, static_cast<int>(asset.size())))];
  const float turn = static_cast<float>(Random::Range(0, 360));
  Vec3 place;
  const GameObject* platform = alwaysSpawnAtSpawnPoint ? nullptr : world().FindWithTag("CurrentPlatform");
  if (platform) {
    place = platform->transform().position() + Vec3(0, 2, 0);
  } else if (const GameObject* spawn = world().FindWithTag("SpawnPoint")) {
    place = spawn->transform().position();
  }
  if (roomKept_) {
    world().Instantiate(kind, place, turn);
    return;
  }
  // The first piece shows what a piece takes from the block pool; room for a game's worth more is set
  // aside now, so the pieces to come (a tower grows all game) are made without the heap.
  block_pool::Recording piece;
  world().Instantiate(kind, place, turn);
  piece.KeepRoomFor(kPiecesAhead);
  roomKept_ = true;
}

}  // namespace tt
