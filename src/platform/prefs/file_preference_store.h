#pragma once
// Preferences kept in prefs.json in the player's data folder. Loading never loses saved progress: a bad
// file is kept aside (see json_save_file.h) and the store starts from defaults. Flush writes crash-safely;
// when it fails the changes stay pending and the next Flush tries again.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/files/background_writer.h"
#include "platform/files/json_save_file.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/preference_values.h"

namespace tt {

inline constexpr char kPreferenceFileName[] = "prefs.json";

class FilePreferenceStore final : public PreferenceStore {
 public:
  // Creates the folder (0700) when missing and loads the file; problems are logged, never thrown.
  explicit FilePreferenceStore(const std::filesystem::path& dataDir, SaveFileOptions options = {});
  // Waits for its last snapshot to be written.
  ~FilePreferenceStore() override;
  FilePreferenceStore(const FilePreferenceStore&) = delete;
  FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

  float GetFloat(const std::string& key, float fallback) const override;
  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void Flush() override;

  // From now on Flush takes a snapshot and hands it to `writer`, which writes it on its own thread
  // (nullptr: Flush writes before it returns). The writer must outlive the store's use of it. A failed
  // background write leaves the changes pending, and the next Flush tries again.
  void WriteThrough(BackgroundWriter* writer);

  // True while changes wait for a successful flush.
  bool Dirty() const { return dirty_ || writeFailed_; }
  const std::filesystem::path& FilePath() const { return path_; }

 private:
  void WriteSnapshot();  // on the writer's thread

  JsonSaveFile file_;  // with a writer, used on its thread only
  std::filesystem::path path_;
  PreferenceValues values_;
  bool dirty_ = false;
  BackgroundWriter* writer_ = nullptr;
  std::mutex snapshotMutex_;
  PreferenceValues snapshot_;  // the values the next background write saves
  // The file's text, kept from save to save so a steady save needs no new memory. Used by whichever
  // thread writes: the writer's, or the caller's without one (WriteThrough waits between the two).
  std::string text_;
  std::atomic<bool> writeFailed_ = false;
  std::atomic<int> backgroundFailures_ =
      0;  // for the trace: what file_.FailedSaves() counts without a writer
};

}  // namespace tt
