#pragma once
// Preferences kept in prefs.json in the player's data folder. Loading never loses saved progress: a bad
// file is kept aside (see json_save_file.h) and the store starts from defaults. Flush writes crash-safely;
// when it fails the changes stay pending and the next Flush tries again.
#include <filesystem>

#include "platform/files/json_save_file.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/preference_values.h"

namespace tt {

inline constexpr char kPreferenceFileName[] = "prefs.json";

class FilePreferenceStore final : public PreferenceStore {
 public:
  // Creates the folder (0700) when missing and loads the file; problems are logged, never thrown.
  explicit FilePreferenceStore(const std::filesystem::path& dataDir, SaveFileOptions options = {});

  float GetFloat(const std::string& key, float fallback) const override;
  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void Flush() override;

  // True while changes wait for a successful flush.
  bool Dirty() const { return dirty_; }
  const std::filesystem::path& FilePath() const { return file_.Path(); }

 private:
  JsonSaveFile file_;
  PreferenceValues values_;
  bool dirty_ = false;
};

}  // namespace tt
