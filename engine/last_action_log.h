// The last-action log: a plain-text record of the most recent wipe run.
#ifndef KORVANDEL_ENGINE_LAST_ACTION_LOG_H_
#define KORVANDEL_ENGINE_LAST_ACTION_LOG_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "wipe_fs.h"

namespace kv {

namespace platform {
class OutputFile;
}

// The four operations the wipe run calls, in this order, while SaveLog is on.
class RunLog {
 public:
  virtual ~RunLog() = default;
  virtual void OpenLastLog() = 0;
  virtual void WriteLogPath(const std::filesystem::path& path) = 0;
  // A path that the run could not delete, with the reason in words; a log
  // that keeps no reasons writes the path alone.
  virtual void WriteFailedPath(const std::filesystem::path& path, const std::string& reason) {
    (void)reason;
    WriteLogPath(path);
  }
  virtual void WriteUserCancelHeading() = 0;
  virtual void CloseLastLog(size_t total, size_t not_deleted, bool overwrite, int32_t passes) = 0;
  // The files the log holds open or will replace, after OpenLastLog: the
  // run leaves them alone even when they are listed.
  virtual std::vector<platform::FileIdentity> FilesInUse() const { return {}; }
};

// Where the log of a program in `program_folder` goes. A program run from a
// build tree or from a copy in a folder of its own (`installed_data` empty)
// keeps its log beside itself. An installed program's folder is shared and
// not writable, so its log goes to the user's state folder instead:
// `state_folder`/Varnholt/KV_LastLog.Txt. Empty when neither can be found.
std::filesystem::path LastLogLocation(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& installed_data,
                                      const std::filesystem::path& state_folder);
// The same for the running program and this user.
std::filesystem::path LastLogLocation();

// Writes "KV_LastLog.Txt" (see LastLogLocation): CR LF line ends, the paths as
// the list holds them, replaced by every run. The run's log is written to a
// temporary beside it and takes the log's place when CloseLastLog ends it
// (platform::OutputFile), so a run that is killed or fails to write leaves
// the previous log whole. Its failures never change a run; the first one is
// kept, with the system's reason, for a caller that reports it (error()).
class LastActionLog : public RunLog {
 public:
  static constexpr const char* kFileName = "KV_LastLog.Txt";
  static constexpr const char* kStateFolderName = "Varnholt";

  // Whether opening the log may create the folder it goes in.
  enum class Folder {
    kExisting,       // the program's folder: a missing one means no log
    kCreatePrivate,  // the state folder: created, open to its owner only
  };

  // The log at LastLogLocation(), stamped with the user's long time.
  LastActionLog();
  // The log at `file`, stamped at its end with whatever `time_text` returns,
  // and with `date_time_text` when the run began (the local date and time
  // when none is given).
  LastActionLog(std::filesystem::path file, std::function<std::string()> time_text,
                Folder folder = Folder::kExisting,
                std::function<std::string()> date_time_text = {});
  ~LastActionLog() override;

  void OpenLastLog() override;
  void WriteLogPath(const std::filesystem::path& path) override;
  // The path, then its reason in parentheses after four spaces, on one line:
  // "/home/ann/a.txt    (could not delete it: Operation not permitted)".
  void WriteFailedPath(const std::filesystem::path& path, const std::string& reason) override;
  void WriteUserCancelHeading() override;
  void CloseLastLog(size_t total, size_t not_deleted, bool overwrite, int32_t passes) override;
  // The log being written and the log it replaces.
  std::vector<platform::FileIdentity> FilesInUse() const override;

  // For runs of another kind than a wipe (free-space cleaning), between
  // OpenLastLog and the end: an empty line, "[heading]" and `lines`.
  void WriteSection(std::string_view heading, const std::vector<std::string>& lines);
  // Ends such a run instead of CloseLastLog: the empty line, the time, the
  // line of hyphens and the `summary` lines, then closes the file.
  void CloseWithSummary(const std::vector<std::string>& summary);

  const std::filesystem::path& file() const { return file_; }

  // Why the last run's log could not be written: empty when it was, or
  // when no run has written one yet. A log without a place (no program or
  // state folder) gives std::errc::no_such_file_or_directory.
  std::error_code error() const { return error_; }

 private:
  void WriteLine(std::string_view text);
  // The lines that follow every summary: when the run began, and the version.
  void WriteRunLines();

  std::filesystem::path file_;
  std::function<std::string()> time_text_;
  std::function<std::string()> date_time_text_;
  std::string started_;  // date_time_text_ at OpenLastLog
  Folder folder_;
  std::unique_ptr<platform::OutputFile> out_;
  std::vector<platform::FileIdentity> in_use_;
  std::error_code error_;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_LAST_ACTION_LOG_H_
