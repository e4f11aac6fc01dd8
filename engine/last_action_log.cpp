#include "last_action_log.h"

#include <ctime>
#include <utility>

#include "output_file.h"
#include "system_info.h"

namespace kv {

LastActionLog::LastActionLog()
    : LastActionLog(platform::ProgramFolder() / kFileName,
                    [] { return platform::LongTimeText(std::time(nullptr)); }) {}

LastActionLog::LastActionLog(std::filesystem::path file, std::function<std::string()> time_text)
    : file_(std::move(file)), time_text_(std::move(time_text)) {}

LastActionLog::~LastActionLog() = default;

void LastActionLog::WriteLine(std::string_view text) {
  if (!out_)
    return;
  out_->Write(text);
  out_->Write("\r\n");
}

void LastActionLog::OpenLastLog() {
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
