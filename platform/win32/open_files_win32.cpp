// Windows names a file's holders when the shredder's open meets a sharing
// violation (file_holders.h): nothing to find before the run.
#include "open_files.h"

namespace kv::platform {

void OpenWriters::Find(std::span<const FileIdentity>) {
  found_.clear();
}

}  // namespace kv::platform
