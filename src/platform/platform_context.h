#pragma once
// The preference store and games-service client that class-wide game code (saved progress, achievement
// requests) talks to. The app owns the real ones and installs them at start-up; tests install their own.
// Nothing here owns anything. When nothing was installed, an in-memory store and a recording client
// stand in (each logged once), so a call made too early is kept in memory instead of crashing.
namespace tt {

class PreferenceStore;
class GamesClient;
class BackgroundWriter;

class PlatformContext {
 public:
  static PreferenceStore& Preferences();
  static GamesClient& Games();
  // True when another copy of the game keeps the saved progress (a second window on the same data
  // folder, a second browser tab): this one reads it but never writes it, and says so on the screen.
  static bool ProgressKeptElsewhere() { return keptElsewhere_; }
  // Returns once every save handed to the save writer so far (both files) is on disk: synced and renamed
  // into place. At once where saves are written before Flush returns (no writer, tests, the browser).
  static void WaitForSaves();

  // Not owned; they must outlive their installation. nullptr goes back to the stand-in.
  static void SetPreferences(PreferenceStore* store);
  static void SetGamesClient(GamesClient* client);

 private:
  friend class ScopedPlatformContext;
  static inline PreferenceStore* store_ = nullptr;
  static inline GamesClient* client_ = nullptr;
  static inline BackgroundWriter* writer_ = nullptr;
  static inline bool keptElsewhere_ = false;
};

// Installs a store and a client for its own lifetime, then puts back what was installed before.
class ScopedPlatformContext {
 public:
  // `keptElsewhere`: the store only reads, because another copy keeps the progress. `writer`: the one
  // the store and the client hand their saves to, which WaitForSaves waits on.
  ScopedPlatformContext(PreferenceStore* store, GamesClient* client, bool keptElsewhere = false,
                        BackgroundWriter* writer = nullptr);
  ~ScopedPlatformContext();
  ScopedPlatformContext(const ScopedPlatformContext&) = delete;
  ScopedPlatformContext& operator=(const ScopedPlatformContext&) = delete;

 private:
  PreferenceStore* previousStore_;
  GamesClient* previousClient_;
  BackgroundWriter* previousWriter_;
  bool previousKeptElsewhere_;
};

}  // namespace tt
