// A buffered text file written from the start, for the last-action log.
#ifndef KORVANDEL_PLATFORM_OUTPUT_FILE_H_
#define KORVANDEL_PLATFORM_OUTPUT_FILE_H_

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kv::platform {

class OutputFile {
 public:
  // Creates the file, or cuts an existing one to zero length, for writing.
  // Other programs may read it while it is open but not write it. On POSIX a
  // new file is readable by its owner only. Returns null on failure.
  static std::unique_ptr<OutputFile> Create(const std::filesystem::path& path);

  ~OutputFile();  // closes, writing what is buffered
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Buffers `text`; the buffer goes to the file when it fills and on Close.
  void Write(std::string_view text);
  // Writes the buffer and closes the file. Returns false when any write of
  // this file failed.
  bool Close();

 private:
  struct State;
  explicit OutputFile(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_OUTPUT_FILE_H_
