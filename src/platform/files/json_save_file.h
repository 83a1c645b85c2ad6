#pragma once
// One JSON save file in the data folder (prefs.json, games.json): guarded loading and crash-safe saving.
// A file that is too big, nested too deep, not JSON, or of the wrong shape is renamed aside to
// "<file>.corrupt-<UTC stamp>" and the caller starts from defaults; the player's old data is never
// deleted. A file that cannot be read at all is left untouched and saving is held back for the session,
// so the new file can never replace data that might still be good.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/files/atomic_write.h"
#include "platform/files/utc_time.h"

namespace tt {

struct SaveFileOptions {
  std::size_t maxBytes = std::size_t{1} << 20;
  std::size_t maxDepth = 32;
  WallClock clock = SystemWallClock();  // stamps the names of files kept aside
  SaveFault fault;                      // test seam, see atomic_write.h
  // Another copy of the game holds the data folder: read what is there, but never write, move aside or
  // clean up anything in it.
  bool readOnly = false;
  // The folder's own problem has already been told in one line: a file that cannot be read there is
  // not told again.
  bool folderReported = false;
};

// Returns an empty string when the document has the expected shape, else why not (one short phrase).
using ShapeCheck = std::function<std::string(const nlohmann::json&)>;

struct ParsedSave {
  std::optional<nlohmann::json> document;
  std::string problem;  // why there is no document: "is not valid JSON (...)", "nests deeper than ..."
};

// The checks of Load on bytes already read: nesting, JSON, size and shape. The size limit applies to
// the document as Save would write it (compact), not to the bytes read, so whatever loads can be saved
// again, and an older indented file that is larger on disk still loads.
ParsedSave ParseSaveBytes(const std::string& bytes, const SaveFileOptions& options, const ShapeCheck& check);

// Save's form of a document: compact JSON and a final newline.
std::string SaveBytes(const nlohmann::json& document);

// The room a store keeps for its file's text from the start: a few times what a player's files hold,
// so the numbers growing by a digit never make a save ask for more.
inline constexpr std::size_t kSaveTextRoom = 4096;

// Files on disk may be this many times the limit (indentation, spaces) before reading them is refused.
inline constexpr std::size_t kReadSlack = 4;

class JsonSaveFile {
 public:
  using ShapeCheck = tt::ShapeCheck;

  JsonSaveFile(std::filesystem::path file, SaveFileOptions options);

  // Removes stale temporary files (unless read-only), then reads. Empty when there is nothing usable: no file
  // yet, a file kept aside, or an unreadable one. Every outcome but "no file yet" is logged in one line.
  std::optional<nlohmann::json> Load(const ShapeCheck& check);

  // Writes compact JSON crash-safely, so whatever loaded can be written again within the same limit. On
  // failure the previous file stays intact; the log gets one line when saving starts failing and one when
  // it works again, not one per failed save.
  bool Save(const nlohmann::json& document);
  // The same for a document already written as compact JSON with its final newline (SaveBytes' form,
  // which the formats' text writers give): a save that succeeds allocates nothing here.
  bool SaveText(std::string_view bytes);

  // False after Load met a file it could neither read nor move aside.
  bool CanSave() const { return canSave_; }
  const std::filesystem::path& Path() const { return file_; }
  std::size_t MaxBytes() const { return options_.maxBytes; }
  // Saves that failed this session, for the trace.
  int FailedSaves() const { return failedSaves_; }
  // The name the file was kept under by the last Load, if it was set aside.
  const std::optional<std::filesystem::path>& KeptAside() const { return keptAside_; }

 private:
  void SetAside(const std::string& reason);
  std::filesystem::path FreeAsideName() const;

  std::filesystem::path file_;
  SaveFileOptions options_;
  bool canSave_ = true;
  bool refusalLogged_ = false;
  bool failing_ = false;
  int failedSaves_ = 0;
  std::optional<std::filesystem::path> keptAside_;
  AtomicFile writer_;  // after file_: made from it
};

}  // namespace tt
