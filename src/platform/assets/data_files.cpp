#include "platform/assets/data_files.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace tt::DataFiles {

namespace {

#ifndef TT_SHARE_FROM_BIN
#define TT_SHARE_FROM_BIN "../share/tottertop/"
#endif
// Installed: from bin/ to share/tottertop/. In a build folder: share/tottertop/ beside the binary.
constexpr const char* kInstalled = TT_SHARE_FROM_BIN;
constexpr const char* kInBuild = "share/tottertop/";
// A file every data folder has; where it is, the folder is.
constexpr const char* kMarker = "assets/foods.json";

bool Readable(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  SDL_RWclose(file);
  return true;
}

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string FindRoot() {
  if (const char* forced = std::getenv(kEnvironment); forced && *forced) return WithSlash(forced);
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  if (!base) return "";  // Android: the package's assets
  const std::string exeFolder = base.get();
  for (const std::string& candidate : {exeFolder + kInstalled, exeFolder + kInBuild})
    if (Readable(candidate + kMarker)) return candidate;
  // Neither is there: name the installed place, so that messages point where the files belong.
  return exeFolder + kInstalled;
}

}  // namespace

const std::string& Root() {
  static const std::string root = FindRoot();
  return root;
}

std::string Path(std::string_view relative) {
  return Root() + std::string(relative);
}

std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  };
  std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), &SDL_RWclose);
  if (!file) return fail("missing or unreadable");
  const Sint64 size = SDL_RWsize(file.get());
  if (size < 0) return fail("cannot tell its size");
  if (std::size_t(size) > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
  std::string bytes(std::size_t(size), '\0');
  if (size > 0 && SDL_RWread(file.get(), bytes.data(), 1, bytes.size()) != bytes.size())
    return fail("cut short while reading");
  return bytes;
}

}  // namespace tt::DataFiles
