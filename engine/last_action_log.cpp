/*
 * Picks the log's place and writes its text through the platform::OutputFile held in out_.
 * OpenLastLog resets the state and creates that output, the other writers append by way of
 * WriteLine, and CloseLastLog or CloseWithSummary commits and drops it. Without an output
 * WriteLine does nothing, so a run whose log could not be created makes the same calls and error_
 * holds the reason.
 */
#include "last_action_log.h"

#include <ctime>
#include <utility>

#include "output_file.h"
#include "program_version.h"
#include "system_info.h"
#include "wipe_fs.h"

namespace kv {

std::filesystem::path LastLogLocation(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& installed_data,
                                      const std::filesystem::path& state_folder) {
  // An installed program does not fall back to its own folder: without a state folder the path is
  // empty, which OpenLastLog reports as an error.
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
                             Folder folder, std::function<std::string()> date_time_text)
    : file_(std::move(file)),
      time_text_(std::move(time_text)),
      date_time_text_(date_time_text ? std::move(date_time_text)
                                     : [] { return platform::DateTimeText(std::time(nullptr)); }),
      folder_(folder) {}

// Defined here because the header only declares OutputFile, and destroying out_ needs the complete
// type.
LastActionLog::~LastActionLog() = default;

void LastActionLog::WriteRunLines() {
  // After the summary, so that every line the log has always had keeps its
  // place: when the run began (the time above is its end) and which program
  // wrote it.
  WriteLine("Run Started          = " + started_);
  WriteLine("Program Version      = " + std::string(ProgramVersion()));
}

void LastActionLog::WriteLine(std::string_view text) {
  if (!out_)
    return;
  out_->Write(text);
  out_->Write("\r\n");
}

void LastActionLog::OpenLastLog() {
  error_.clear();
  in_use_.clear();
  // An output still held from a run that was never closed is dropped here without a Commit.
  out_.reset();
  if (file_.empty()) {
    error_ = std::make_error_code(std::errc::no_such_file_or_directory);
  } else {
    // The log lists the paths of deleted files: a folder made for it is the
    // user's alone. The program's own folder is never created. A folder
    // that cannot be made makes the log's creation fail with the reason.
    if (folder_ == Folder::kCreatePrivate)
      platform::MakePrivateFolder(file_.parent_path());
    out_ = platform::OutputFile::Create(file_, error_);
  }
  if (out_) {
    in_use_.push_back(out_->identity());
    // Read before Commit, while file_ still names the previous log; with no known identity only
    // the new output is listed.
    const platform::FileIdentity old = platform::IdentityOf(platform::InspectNode(file_));
    if (old.known)
      in_use_.push_back(old);
  }
  // Taken now and kept, because WriteRunLines prints it only at the end of the run.
  started_ = date_time_text_();
  const std::string stars(63, '*');
  WriteLine(stars);
  WriteLine("******************* Varnholt Korvandel 2003 *******************");
  WriteLine(stars);
  WriteLine("");
  // Written for every run, so failed paths that follow fall under it; a run without failures
  // leaves it empty.
  WriteLine("[Canceled By Error]");
}

void LastActionLog::WriteLogPath(const std::filesystem::path& path) {
  WriteLine(platform::NarrowText(path));
}

void LastActionLog::WriteFailedPath(const std::filesystem::path& path, const std::string& reason) {
  if (reason.empty())
    return WriteLogPath(path);
  // Building the path from char8_t makes the reason's bytes count as UTF-8 whatever the platform's
  // narrow encoding, and NarrowText then converts it just as it does the path.
  const std::u8string text(reason.begin(), reason.end());
  WriteLine(platform::NarrowText(path) + "    (" +
            platform::NarrowText(std::filesystem::path(text)) + ")");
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
  // With overwrite true and passes 3 this adds "Overwrite Times      = 3"; otherwise the line is
  // left out.
  if (overwrite)
    WriteLine("Overwrite Times      = " + std::to_string(passes));
  WriteRunLines();
  if (out_) {
    // A failed Commit is recorded only when no earlier error is held, so the first reason
    // survives.
    if (std::error_code ec = out_->Commit(); ec && !error_)
      error_ = ec;
  }
  out_.reset();
}

std::vector<platform::FileIdentity> LastActionLog::FilesInUse() const {
  return in_use_;
}

void LastActionLog::WriteSection(std::string_view heading, const std::vector<std::string>& lines) {
  WriteLine("");
  WriteLine("[" + std::string(heading) + "]");
  for (const std::string& line : lines)
    WriteLine(line);
}

void LastActionLog::CloseWithSummary(const std::vector<std::string>& summary) {
  WriteLine("");
  WriteLine(time_text_ ? time_text_() : std::string());
  WriteLine(std::string(32, '-'));
  for (const std::string& line : summary)
    WriteLine(line);
  WriteRunLines();
  if (out_) {
    if (std::error_code ec = out_->Commit(); ec && !error_)
      error_ = ec;
  }
  // Later writes are ignored from here on, while in_use_ and error_ keep their values until the
  // next OpenLastLog.
  out_.reset();
}

}  // namespace kv
