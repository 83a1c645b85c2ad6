#include "platform/video/video_encoder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/files/output_file.h"

extern char** environ;

namespace tt {

namespace {

constexpr const char* kProgram = "ffmpeg";

// ffmpeg reads a name with a colon as a protocol ("http:", "pipe:") and one with a leading dash as an
// option; "file:" makes any name a plain file.
std::string AsPlainFile(const std::filesystem::path& p) {
  return "file:" + p.string();
}

// Order matters: ffmpeg applies options to the next file named, so the raw format, size and rate
// must stand before "pipe:0".
std::vector<std::string> Arguments(const VideoSettings& s, const std::filesystem::path& output,
                                   bool withMusic) {
  std::vector<std::string> a = {kProgram, "-hide_banner", "-loglevel", "error", "-nostats", "-y",
                                // The frames, as they come down the pipe.
                                "-f", "rawvideo", "-pix_fmt", "rgba", "-video_size",
                                std::to_string(s.width) + "x" + std::to_string(s.height), "-framerate",
                                std::to_string(s.fps), "-i", "pipe:0"};
  // Either branch adds exactly one input, which becomes input 1, so "-map 1:a" below fits both.
  if (withMusic) {
    a.insert(a.end(), {"-stream_loop", "-1", "-i", AsPlainFile(s.soundTrack)});
  } else {
    a.insert(a.end(), {"-f", "lavfi", "-i", "anullsrc=channel_layout=stereo:sample_rate=44100"});
  }
  // Both sound inputs are endless, so -shortest is what ends the file with the last frame. The pad
  // filter rounds up: 641x479 becomes 642x480.
  a.insert(a.end(), {"-map", "0:v", "-map", "1:a",
                     // H.264 wants even sides; an odd size gets one blank row or column.
                     "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2", "-c:v", "libx264", "-preset", "medium", "-crf",
                     "18", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "160k", "-shortest", "-movflags",
                     "+faststart", "-f", "mp4", AsPlainFile(output)});
  return a;
}

// Takes the raw status from waitpid, which must be tested for exit or signal before its number can
// be extracted.
std::string ExitText(int status) {
  if (WIFEXITED(status)) return "ffmpeg ended with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "ffmpeg was stopped by signal " + std::to_string(WTERMSIG(status));
  return "ffmpeg ended abnormally";
}

}  // namespace

std::unique_ptr<VideoEncoder> VideoEncoder::Start(const VideoSettings& settings, std::string* error) {
  if (settings.width <= 0 || settings.height <= 0 || settings.fps <= 0) {
    *error =
        "cannot record a video of " + std::to_string(settings.width) + "x" + std::to_string(settings.height);
    return nullptr;
  }
  std::error_code ec;
  // One clear line now rather than ffmpeg's after the first frame.
  const std::filesystem::path folder =
      settings.output.parent_path().empty() ? std::filesystem::path(".") : settings.output.parent_path();
  if (!std::filesystem::is_directory(folder, ec) || ::access(folder.c_str(), W_OK) != 0) {
    *error = "cannot write the video " + settings.output.string() + ": no folder to write it in";
    return nullptr;
  }
  const bool withMusic =
      !settings.soundTrack.empty() && std::filesystem::is_regular_file(settings.soundTrack, ec);

  const OutputPlan plan = PlanOutput(settings.output);
  if (!plan.error.empty()) {
    *error = "cannot record the video " + plan.error;
    return nullptr;
  }
  std::filesystem::path temp;
  int held = -1;  // our own descriptor of the temporary, held until the video is put in place
  if (!plan.inPlace) {
    held = HoldOutputTemporary(plan.target, FileAccess::kShared, temp);
    if (held < 0) {
      *error = "cannot record the video: cannot create " + temp.string() + ": " + std::strerror(errno);
      return nullptr;
    }
  }
  const std::filesystem::path output = plan.inPlace ? settings.output : temp;
  auto abandon = [&] {
    if (held >= 0) ::close(held);
    if (!temp.empty()) ::unlink(temp.c_str());
  };

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    abandon();
    *error = std::string("cannot make a pipe to ffmpeg: ") + std::strerror(errno);
    return nullptr;
  }
  // The child's standard input is the pipe's read end; its standard output goes nowhere, so a trace on
  // our standard output stays clean; its errors share ours.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  const std::vector<std::string> args = Arguments(settings, output, withMusic);
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, kProgram, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (rc != 0) {
    ::close(fds[1]);
    abandon();
    *error = rc == ENOENT
                 ? std::string("recording needs the ffmpeg program; install the Debian package ffmpeg")
                 : std::string("cannot start ffmpeg: ") + std::strerror(rc);
    return nullptr;
  }
  // A write to a pipe whose reader has gone must fail with an error, not end this process.
  std::signal(SIGPIPE, SIG_IGN);
  return std::unique_ptr<VideoEncoder>(new VideoEncoder(pid, fds[1], settings, temp, held, plan.target));
}

VideoEncoder::VideoEncoder(int pid, int pipe, const VideoSettings& settings, std::filesystem::path temp,
                           int held, std::filesystem::path target)
    : pid_(pid),
      pipe_(pipe),
      held_(held),
      settings_(settings),
      temp_(std::move(temp)),
      target_(std::move(target)) {}

VideoEncoder::~VideoEncoder() {
  // A destructor has no caller to tell, so the error line is dropped. This can block until ffmpeg
  // exits.
  std::string ignored;
  if (!finished_) Finish(&ignored);
}

bool VideoEncoder::WriteFrame(const RgbaImage& frame, std::string* error) {
  if (pipe_ < 0) {
    *error = "the video is already finished";
    return false;
  }
  // Raw video has no frame boundaries; a wrong-sized frame would shift every frame after it.
  if (frame.width != settings_.width || frame.height != settings_.height) {
    *error = "a frame of " + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
             " does not fit a video of " + std::to_string(settings_.width) + "x" +
             std::to_string(settings_.height);
    return false;
  }
  const auto* bytes = reinterpret_cast<const char*>(frame.pixels.data());
  std::size_t left = frame.pixels.size() * sizeof(frame.pixels[0]);
  // A pipe may take only part of a frame, so the loop advances by what was accepted. An
  // interrupted write moved nothing and is repeated with the same bytes.
  while (left > 0) {
    const ssize_t n = ::write(pipe_, bytes, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = "ffmpeg stopped taking frames after " + std::to_string(frames_) + " of them";
      return false;
    }
    bytes += n;
    left -= static_cast<std::size_t>(n);
  }
  ++frames_;
  return true;
}

bool VideoEncoder::Finish(std::string* error) {
  if (finished_) return true;
  finished_ = true;
  if (pipe_ >= 0) ::close(pipe_);
  pipe_ = -1;
  int status = 0;
  const int held = held_;
  held_ = -1;
  auto abandon = [&] {
    if (held >= 0) ::close(held);
    if (!temp_.empty()) ::unlink(temp_.c_str());
  };
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) {
      *error = std::string("lost track of ffmpeg: ") + std::strerror(errno);
      abandon();
      return false;
    }
  }
  // A video without a single frame is no video (ffmpeg would leave an MP4 with no streams in it).
  if (frames_ == 0) {
    *error = "no frame was drawn, so there is no video to write to " + settings_.output.string();
    abandon();
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *error = ExitText(status) + " while writing " + settings_.output.string();
    abandon();
    return false;
  }
  if (temp_.empty()) return true;
  // ffmpeg wrote the same file our descriptor holds: syncing through it syncs what ffmpeg wrote.
  if (std::optional<std::string> why = CommitTemporary(held, temp_, target_)) {
    *error = "cannot put the video in place: " + *why;
    return false;
  }
  return true;
}

}  // namespace tt
