#include "platform/prefs/file_preference_store.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/files/data_dir.h"
#include "platform/prefs/preference_file_format.h"
#include "platform/trace/trace.h"

namespace tt {

FilePreferenceStore::FilePreferenceStore(const std::filesystem::path& dataDir, SaveFileOptions options)
    : file_(dataDir / kPreferenceFileName, std::move(options)), path_(file_.Path()) {
  // A folder already told about (or another copy's) needs no line of its own here.
  if (auto error = EnsureDataDir(dataDir); error && !options.folderReported && !options.readOnly)
    LogWarning(*error + "; preferences use defaults");
  text_.reserve(kSaveTextRoom);
  std::optional<nlohmann::json> document = file_.Load(CheckPreferenceDocument);
  if (!document) return;
  DecodedPreferences decoded = DecodePreferences(*document);
  for (const std::string& problem : decoded.problems)
    LogWarning(file_.Path().string() + ": " + problem);
  values_ = std::move(decoded.values);
}

float FilePreferenceStore::GetFloat(const std::string& key, float fallback) const {
  return values_.Get(key, fallback);
}
std::int32_t FilePreferenceStore::GetInt(const std::string& key, std::int32_t fallback) const {
  return values_.Get(key, fallback);
}
std::string FilePreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  return values_.Get(key, fallback);
}

void FilePreferenceStore::SetFloat(const std::string& key, float value) {
  dirty_ |= values_.Set(key, value);
}
void FilePreferenceStore::SetInt(const std::string& key, std::int32_t value) {
  dirty_ |= values_.Set(key, value);
}
void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
  dirty_ |= values_.Set(key, value);
}

FilePreferenceStore::~FilePreferenceStore() {
  if (writer_) writer_->WaitIdle();
}

void FilePreferenceStore::WriteThrough(BackgroundWriter* writer) {
  if (writer_) writer_->WaitIdle();
  writer_ = writer;
}

void FilePreferenceStore::WriteSnapshot() {
  {
    std::lock_guard lock(snapshotMutex_);
    WritePreferencesText(snapshot_, text_);
  }
  if (file_.SaveText(text_)) return;
  writeFailed_ = true;
  ++backgroundFailures_;
}

void FilePreferenceStore::Flush() {
  // A background write that failed leaves its changes pending, as a failed write here does.
  if (writeFailed_.exchange(false)) dirty_ = true;
  if (writer_) {
    // The snapshot is taken here; the file is written (and only touched) on the writer's thread.
    // The copy reuses the snapshot's storage and the job holds only `this`, so a throw's save
    // allocates nothing on the main thread; the JSON is written on the writer's, into kept text.
    const bool queued = dirty_;
    if (queued) {
      {
        std::lock_guard lock(snapshotMutex_);
        values_.CopyInto(snapshot_);
      }
      writer_->Submit(this, [this] { WriteSnapshot(); });
    }
    dirty_ = false;
    if (trace::Enabled())
      trace::Line("save")
          .Str("file", path_.string())
          .Bool("queued", queued)
          .Int("failed", backgroundFailures_);
    return;
  }
  // Nothing changed: the file already holds these values (or there is no file and nothing to keep).
  bool ok = true;
  if (dirty_) {
    WritePreferencesText(values_, text_);
    ok = file_.SaveText(text_);
  }
  if (ok) dirty_ = false;
  if (trace::Enabled())
    trace::Line("save").Str("file", path_.string()).Bool("ok", ok).Int("failed", file_.FailedSaves());
}

}  // namespace tt
