#include "last_action_log.h"

#include <ctime>
#include <utility>

#include "output_file.h"
#include "system_info.h"

namespace kv {

std::filesystem::path LastLogLocation(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& installed_data,
                                      const std::filesystem::path& state_folder) {
  if (installed_data.empty())
    return program_folder.empty() ? std::filesystem::path()
                                  : program_folder / LastActionLog::kFileName;
  if (state_folder.empty())
    return {};
  return state_folder / LastActionLog::kStateFolderName / LastActionLog::kFileName;
}

std::filesystem::path LastLogLocation() {
  return LastLogLocation(platform::ProgramFolder(), platform::InstalledDataFolder(),
                         platform::UserStateFolder());
}

LastActionLog::LastActionLog()
    : LastActionLog(
          LastLogLocation(), [] { return platform::LongTimeText(std::time(nullptr)); },
          platform::InstalledDataFolder().empty() ? Folder::kExisting : Folder::kCreatePrivate) {}

LastActionLog::LastActionLog(std::filesystem::path file, std::function<std::string()> time_text,
                             Folder folder)
    : file_(std::move(file)), time_text_(std::move(time_text)), folder_(folder) {}

LastActionLog::~LastActionLog() = default;

void LastActionLog::WriteLine(std::string_view text) {
  if (!out_)
    return;
  out_->Write(text);
  out_->Write("\r\n");
}

void LastActionLog::OpenLastLog() {
  // The log lists the paths of deleted files: a folder made for it is the
  // user's alone. The program's own folder is never created.
  if (!file_.empty() &&
      (folder_ == Folder::kExisting || platform::MakePrivateFolder(file_.parent_path())))
    out_ = platform::OutputFile::Create(file_);
  const std::string stars(63, '*');
  WriteLine(stars);
  WriteLine("******************* Varnholt Korvandel 2003 *******************");
  WriteLine(stars);
  WriteLine("");
  WriteLine("[Canceled By Error]");
}

void LastActionLog::WriteLogPath(const std::filesystem::path& path) {
  WriteLine(platform::NarrowText(path));
}

void LastActionLog::WriteUserCancelHeading() {
  WriteLine("");
  WriteLine("[Canceled By User]");
}

void LastActionLog::CloseLastLog(size_t total, size_t not_deleted, bool overwrite, int32_t passes) {
  WriteLine("");
  WriteLine(time_text_ ? time_text_() : std::string());
  WriteLine(std::string(32, '-'));
  WriteLine("Total Selected Files = " + std::to_string(total));
  WriteLine("Not Deleted Files    = " + std::to_string(not_deleted));
  if (overwrite)
    WriteLine("Overwrite Times      = " + std::to_string(passes));
  if (out_)
    out_->Close();
  out_.reset();
}

}  // namespace kv
