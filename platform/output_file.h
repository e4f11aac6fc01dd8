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
  // Opens `path` for writing from the start, creating it when missing.
  // Returns null, having written nothing, when the name is anything but a
  // regular file (a link, a folder, a FIFO, a device); the open never blocks
  // and never follows a link. When the file has other hard links, the name
  // is given a new file, so the other names keep their content. The file is
  // readable and writable by its owner only (0600 on POSIX), even when an
  // existing file had wider permissions. On Windows, other programs may read
  // it while it is open but not write it.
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
