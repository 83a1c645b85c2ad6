#include "platform/platform_context.h"

#include "platform/engine/log.h"
#include "platform/files/background_writer.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"

namespace tt {

PreferenceStore& PlatformContext::Preferences() {
  // Built on the first call without a store and kept until exit; values set here are not carried
  // into a store installed later.
  if (store_) return *store_;
  static MemoryPreferenceStore standIn;
  // A static's initialiser runs once, so repeated fallbacks log one line.
  static const bool logged = [] {
    LogWarning("No preference store is set up; progress is kept in memory only and will not be saved");
    return true;
  }();
  (void)logged;
  return standIn;
}

GamesClient& PlatformContext::Games() {
  if (client_) return *client_;
  static RecordingGamesClient standIn;
  static const bool logged = [] {
    LogWarning("No games-service client is set up; sign-in, scores and achievements go nowhere");
    return true;
  }();
  (void)logged;
  return standIn;
}

void PlatformContext::WaitForSaves() {
  if (writer_) writer_->WaitIdle();
}

void PlatformContext::SetPreferences(PreferenceStore* store) {
  store_ = store;
}
void PlatformContext::SetGamesClient(GamesClient* client) {
  client_ = client;
}

// The old values are saved before the body overwrites them. Nested scopes must end in reverse
// order, or an outer scope's pointers come back after it has ended.
ScopedPlatformContext::ScopedPlatformContext(PreferenceStore* store, GamesClient* client, bool keptElsewhere,
                                             BackgroundWriter* writer)
    : previousStore_(PlatformContext::store_),
      previousClient_(PlatformContext::client_),
      previousWriter_(PlatformContext::writer_),
      previousKeptElsewhere_(PlatformContext::keptElsewhere_) {
  PlatformContext::SetPreferences(store);
  PlatformContext::SetGamesClient(client);
  // Null replaces an outer scope's writer too, so WaitForSaves then returns at once.
  PlatformContext::writer_ = writer;
  PlatformContext::keptElsewhere_ = keptElsewhere;
}

ScopedPlatformContext::~ScopedPlatformContext() {
  PlatformContext::SetPreferences(previousStore_);
  PlatformContext::SetGamesClient(previousClient_);
  PlatformContext::writer_ = previousWriter_;
  PlatformContext::keptElsewhere_ = previousKeptElsewhere_;
}

}  // namespace tt
