#include "platform/files/json_save_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"
#include "platform/files/capped_read.h"
#include "platform/files/json_depth.h"
#include "platform/files/json_overflow.h"

namespace tt {

JsonSaveFile::JsonSaveFile(std::filesystem::path file, SaveFileOptions options)
    : file_(std::move(file)), options_(std::move(options)), writer_(file_, FileAccess::kPrivate) {
  // An empty clock passed in the options would throw when a file kept aside is named.
  if (!options_.clock) options_.clock = SystemWallClock();
}

std::optional<nlohmann::json> JsonSaveFile::Load(const ShapeCheck& check) {
  keptAside_.reset();
  if (options_.readOnly) {
    canSave_ = false;
    refusalLogged_ = true;  // the copy's one line about the folder in use says it already
  } else {
    for (const std::filesystem::path& stale : RemoveStaleTemporaries(file_))
      LogWarning("removed " + stale.string() + " left by an unfinished save");
  }

  CappedRead read = ReadFileCapped(file_, options_.maxBytes * kReadSlack);
  switch (read.status) {
    case ReadStatus::kMissing:
      return std::nullopt;
    case ReadStatus::kUnreadable:
      canSave_ = false;
      if (!options_.folderReported)
        LogWarning("cannot read " + file_.string() + " (" + read.error +
                 "); using defaults and leaving it untouched, nothing is saved this session");
      return std::nullopt;
    case ReadStatus::kTooBig:
      SetAside("is " + read.error);
      return std::nullopt;
    case ReadStatus::kOk:
      break;
  }
  ParsedSave parsed = ParseSaveBytes(read.bytes, options_, check);
  if (!parsed.document) SetAside(parsed.problem);
  return std::move(parsed.document);
}

std::string SaveBytes(const nlohmann::json& document) {
  // Strings that are not UTF-8 cannot go into JSON; replacing the bad bytes beats losing the whole save.
  std::string bytes = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  bytes.push_back('\n');
  return bytes;
}

ParsedSave ParseSaveBytes(const std::string& bytes, const SaveFileOptions& options, const ShapeCheck& check) {
  if (JsonNestingDepth(bytes, options.maxDepth) > options.maxDepth)
    return {std::nullopt, "nests deeper than " + std::to_string(options.maxDepth) + " levels"};
  // A number beyond a double's range would make the parser refuse the whole file; as null it is only
  // a value of the wrong type, which costs its own entry and is logged by the file's reader.
  const std::optional<OverflowFree> overflowFree = NullOverflowingNumbers(bytes);
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(overflowFree ? overflowFree->text : bytes);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the bad bytes, which may not even be UTF-8: give the place only.
    return {std::nullopt, "is not valid JSON (error at byte " + std::to_string(error.byte) + ")"};
  } catch (const nlohmann::json::exception&) {
    return {std::nullopt, "is not valid JSON (a number is out of range)"};
  }
  if (const std::size_t written = SaveBytes(document).size(); written > options.maxBytes) {
    return {std::nullopt, "is larger than " + std::to_string(options.maxBytes) + " bytes (" +
                              std::to_string(written) + " when written compactly)"};
  }
  if (check) {
    if (std::string problem = check(document); !problem.empty()) return {std::nullopt, problem};
  }
  return {std::move(document), {}};
}

// Tries the stamped name first, then the same name with "-2", "-3" and so on. symlink_status does
// not follow links, so a link whose target is gone still counts as a taken name; rename would
// silently replace it.
std::filesystem::path JsonSaveFile::FreeAsideName() const {
  std::filesystem::path base = file_;
  base += ".corrupt-" + CompactUtcStamp(options_.clock());
  std::filesystem::path name = base;
  std::error_code ignored;
  // Two bad files within one second must not overwrite each other.
  for (int n = 2;
       std::filesystem::symlink_status(name, ignored).type() != std::filesystem::file_type::not_found; ++n) {
    name = base;
    name += "-" + std::to_string(n);
  }
  return name;
}

void JsonSaveFile::SetAside(const std::string& reason) {
  if (options_.readOnly) {
    LogWarning(file_.string() + " " + reason +
               "; using defaults and leaving it to the copy that holds the folder");
    return;
  }
  const std::filesystem::path aside = FreeAsideName();
  // The new name is in the same folder, so this is a plain rename and copies no data. If it fails,
  // saving is switched off, because a save would overwrite the only copy of the old content.
  if (std::rename(file_.c_str(), aside.c_str()) != 0) {
    const std::string error = std::error_code(errno, std::generic_category()).message();
    canSave_ = false;
    LogWarning(file_.string() + " " + reason + ", and it cannot be kept aside (" + error +
               "); using defaults and leaving it untouched, nothing is saved this session");
    return;
  }
  // Set only once the rename has worked, so KeptAside never names a file that was not moved.
  keptAside_ = aside;
  LogWarning(file_.string() + " " + reason + "; kept it as " + aside.string() + " and started from defaults");
}

bool JsonSaveFile::Save(const nlohmann::json& document) {
  // Compact, the form Load measures, so a file that loaded never grows past the limit by being written.
  return SaveText(SaveBytes(document));
}

bool JsonSaveFile::SaveText(std::string_view bytes) {
  if (!canSave_) {
    // A read-only Load sets refusalLogged_ in advance, so such a copy refuses its saves without a
    // line here. Refused saves are not counted in failedSaves_.
    if (!refusalLogged_) {
      LogWarning("not saving " + file_.string() + ": the file there could not be read or kept aside");
    }
    refusalLogged_ = true;
    return false;
  }
  std::optional<std::string> error;
  if (bytes.size() > options_.maxBytes) {
    // Loading would refuse it, so writing it would throw the player's data away on the next start.
    error = file_.string() + " would be " + std::to_string(bytes.size()) + " bytes, over the limit of " +
            std::to_string(options_.maxBytes);
  } else {
    // The writer returns an error text on failure and nothing on success, so both branches end in
    // the same check below.
    error = writer_.Write(bytes, options_.fault);
  }
  if (error) {
    ++failedSaves_;
    // failing_ remembers the last outcome, so only a change between working and failing is logged.
    // Five failures in a row and then a success give two lines, not six.
    if (!failing_) LogWarning("saving failed: " + *error + "; will retry");
    failing_ = true;
    return false;
  }
  // failedSaves_ is not reset here, so the number covers every failed save of this object, not
  // just the latest run of them.
  if (failing_)
    LogWarning("saving works again: " + file_.string() + " (" + std::to_string(failedSaves_) +
               " saves failed)");
  failing_ = false;
  return true;
}

}  // namespace tt
