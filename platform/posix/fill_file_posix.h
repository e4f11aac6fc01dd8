// The creation of fill files on POSIX systems, open to tests that need the
// form a file system without O_TMPFILE gets.
#ifndef KORVANDEL_PLATFORM_POSIX_FILL_FILE_POSIX_H_
#define KORVANDEL_PLATFORM_POSIX_FILL_FILE_POSIX_H_

#include <memory>
#include <system_error>

#include "free_space_fs.h"

namespace kv::platform::posix {

// Creates a fill file in the folder open as `folder`: an O_TMPFILE file
// where `use_tmpfile` is set and the file system has it; otherwise a file
// created under a fresh name ".kvfree-" followed by 16 hexadecimal digits,
// with O_EXCL, and removed at once, after checking that the name still
// names it (a name taken over in between is left alone, EEXIST).
std::error_code CreateFillFileIn(int folder, bool use_tmpfile, std::unique_ptr<FillFile>& out);

}  // namespace kv::platform::posix

#endif  // KORVANDEL_PLATFORM_POSIX_FILL_FILE_POSIX_H_
