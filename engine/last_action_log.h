// The last-action log: a plain-text record of the most recent wipe run.
#ifndef KORVANDEL_ENGINE_LAST_ACTION_LOG_H_
#define KORVANDEL_ENGINE_LAST_ACTION_LOG_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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
  virtual void WriteUserCancelHeading() = 0;
  virtual void CloseLastLog(size_t total, size_t not_deleted, bool overwrite, int32_t passes) = 0;
};

// Writes "KV_LastLog.Txt" beside the program: CR LF line ends, the paths as
// the list holds them, replaced by every run. Its failures are swallowed:
// a log that cannot be created or written never changes a run.
class LastActionLog : public RunLog {
 public:
  static constexpr const char* kFileName = "KV_LastLog.Txt";

  // The log beside the running program, stamped with the user's long time.
  LastActionLog();
  // The log at `file`, stamped with whatever `time_text` returns.
  LastActionLog(std::filesystem::path file, std::function<std::string()> time_text);
  ~LastActionLog() override;

  void OpenLastLog() override;
  void WriteLogPath(const std::filesystem::path& path) override;
  void WriteUserCancelHeading() override;
  void CloseLastLog(size_t total, size_t not_deleted, bool overwrite, int32_t passes) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void WriteLine(std::string_view text);

  std::filesystem::path file_;
  std::function<std::string()> time_text_;
  std::unique_ptr<platform::OutputFile> out_;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_LAST_ACTION_LOG_H_
