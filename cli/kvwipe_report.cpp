/*
 * Builds the JSON Lines text of a run, one object per file and one for the totals, and writes it
 * to an output file that is committed last. EntryLine and SummaryLine join their objects from
 * strings, so texts must go through JsonText or JsonPath to be quoted and escaped. RunReport
 * expects Open, then Add for the entries, then Finish. Open does not call CheckTarget, so the
 * caller has to ask that first.
 */
#include "kvwipe_report.h"

#include <cstdio>

#include "unicode.h"
#include "utf8.h"
#include "wipe_fs.h"

namespace kv::cli {
namespace {

void AppendEscape(std::string& out, unsigned code) {
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", code);
  out += text;
}

// Appends the code point `code` as UTF-8, escaped where JSON needs it.
void AppendCode(std::string& out, char32_t code) {
  switch (code) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\r':
      out += "\\r";
      return;
    default:
      break;
  }
  // JSON requires the escape below 0x20 only; DEL is escaped as well.
  if (code < 0x20 || code == 0x7F) {
    AppendEscape(out, static_cast<unsigned>(code));
  } else {
    platform::AppendUtf8(out, code);
  }
}

template <typename Char>
std::string JsonNative(const std::basic_string<Char>& native) {
  // The width of the path's native character decides at compile time: single bytes go to JsonText,
  // wider units are read as UTF-16.
  if constexpr (sizeof(Char) == 1) {
    return JsonText(std::string_view(reinterpret_cast<const char*>(native.data()), native.size()));
  } else {
    std::string out = "\"";
    for (size_t i = 0; i < native.size(); ++i) {
      const auto unit = static_cast<char32_t>(native[i]);
      // A pair becomes one code point, and the extra step over `low` keeps it from being written
      // twice: D83D DE00 gives U+1F600. In D83D 0041 the first unit is escaped alone and the
      // second is read afresh as "A".
      if (platform::IsHighSurrogate(unit) && i + 1 < native.size()) {
        const auto low = static_cast<char32_t>(native[i + 1]);
        if (platform::IsLowSurrogate(low)) {
          AppendCode(out, platform::FromSurrogates(unit, low));
          ++i;
          continue;
        }
      }
      if (platform::IsSurrogate(unit))
        AppendEscape(out, static_cast<unsigned>(unit));  // unpaired
      else
        AppendCode(out, unit);
    }
    return out + "\"";
  }
}

std::string Bool(bool value) {
  return value ? "true" : "false";
}

}  // namespace

std::string JsonText(std::string_view bytes) {
  std::string out = "\"";
  for (size_t i = 0; i < bytes.size();) {
    char32_t code = 0;
    const size_t length = platform::Utf8Sequence(bytes.substr(i), code);
    if (length == 0) {
      // Only one byte is consumed, so decoding resumes at the very next one. The cast keeps the
      // sum in range: byte 0xFF gives 0xDCFF, where a signed char would give 0xDBFF.
      AppendEscape(out, 0xDC00 + static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    AppendCode(out, code);
    i += length;
  }
  return out + "\"";
}

namespace {
// A JSON list of texts.
std::string TextList(const std::vector<std::string>& texts) {
  std::string list = "[";
  for (size_t i = 0; i < texts.size(); ++i)
    list += (i > 0 ? "," : "") + JsonText(texts[i]);
  return list + "]";
}
}  // namespace

std::string JsonPath(const std::filesystem::path& path) {
  return JsonNative(path.native());
}

std::string UtcTimeText(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  // Rounds down rather than toward zero, so times before 1970 come out right: one second before
  // the epoch falls on day -1 with 86399 seconds left, which is 1969-12-31T23:59:59Z.
  const auto seconds = floor<std::chrono::seconds>(when);
  const auto day = floor<days>(seconds);
  const year_month_day date(day);
  const hh_mm_ss time(seconds - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

namespace {

// `path` made absolute by its text alone: the working folder in front of a
// relative path. Nothing is looked up, so no link is followed and no name
// is rewritten on the way.
std::string AbsolutePathText(const std::filesystem::path& path) {
  if (path.is_absolute())
    return JsonPath(path);
  std::error_code ec;
  // Read anew on each call, so the process must not change its working folder between taking a
  // relative path and reporting it.
  const std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::string("null") : JsonPath(here / path);
}

}  // namespace

std::string EntryLine(const ReportEntry& entry) {
  const WipeOutcome* outcome = entry.outcome ? &*entry.outcome : nullptr;
  // An entry without an outcome is read through a default proof, so both kinds of line carry the
  // same keys in the same order.
  const WipeProof proof = outcome ? outcome->proof : WipeProof{};
  std::string line = "{\"path\":" + JsonPath(entry.path);
  line += ",\"absolute_path\":" + AbsolutePathText(entry.path);
  // Zero is a real length and is printed; only a negative size becomes null.
  line += ",\"size\":" + (proof.size >= 0 ? std::to_string(proof.size) : std::string("null"));
  line += ",\"bytes_written\":" + std::to_string(proof.bytes_written);
  line += ",\"passes\":" + std::to_string(proof.passes);
  line += ",\"verified\":";
  // Tests whether there is an answer, not what it is: a read-back that failed holds false and must
  // not turn into null.
  line += proof.verified ? Bool(*proof.verified) : "null";
  line += ",\"placement\":" + JsonText(platform::PlacementText(proof.placement));
  line += ",\"filesystem\":";
  line += entry.media_known && !entry.media.filesystem.empty() ? JsonText(entry.media.filesystem)
                                                               : "null";
  line += ",\"media\":" + JsonText(platform::MediaKindText(entry.media.media));
  // False also when the storage was not found, so it does not prove that the device takes no
  // discards.
  line += ",\"discard\":" + Bool(entry.media_known && entry.media.discard);
  line += ",\"risky_reasons\":" + TextList(entry.risky_reasons);
  if (outcome == nullptr) {
    // The result is null and not 0, because 0 means deleted.
    line += ",\"result\":null,\"step\":null,\"reason\":" + JsonText("not reached") +
            ",\"deleted\":false}";
    return line;
  }
  line += ",\"result\":" + std::to_string(outcome->code);
  line += ",\"step\":";
  line += outcome->step == WipeStep::kNone ? "null" : JsonText(WipeStepText(outcome->step));
  line += ",\"reason\":";
  line += outcome->reason ? JsonText(ReasonText(*outcome)) : "null";
  line += ",\"deleted\":" + Bool(outcome->deleted) + "}";
  return line;
}

std::string SummaryLine(const ReportSummary& summary) {
  // The counts are the caller's own; nothing here checks them against the lines written. The
  // "summary" key, which entry lines lack, tells a reader which object this is.
  return "{\"summary\":true,\"files\":" + std::to_string(summary.files) +
         ",\"deleted\":" + std::to_string(summary.deleted) +
         ",\"failed\":" + std::to_string(summary.failed) +
         ",\"repeated\":" + std::to_string(summary.repeated) +
         ",\"not_reached\":" + std::to_string(summary.not_reached) +
         ",\"stopped\":" + Bool(summary.stopped) + ",\"passes\":" + std::to_string(summary.passes) +
         ",\"verify\":" + Bool(summary.verify) +
         ",\"exit_status\":" + std::to_string(summary.exit_status) +
         ",\"traces\":" + TextList(summary.traces) + ",\"version\":" + JsonText(summary.version) +
         ",\"started\":" + JsonText(UtcTimeText(summary.started)) +
         ",\"ended\":" + JsonText(UtcTimeText(summary.ended)) + "}";
}

std::error_code RunReport::CheckTarget(const std::filesystem::path& file) {
  const platform::NodeInfo node = platform::InspectNode(file);
  switch (node.kind) {
    case platform::NodeKind::kMissing:
      return {};
    case platform::NodeKind::kRegular:
      // A new file put under this name would leave the other names on the old content.
      if (node.links > 1)
        return platform::WipeErrc::kHardLinked;
      return {};
    case platform::NodeKind::kFolder:
      return platform::WipeErrc::kNotAFile;
    case platform::NodeKind::kLink:
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    case platform::NodeKind::kDevice:
      return platform::WipeErrc::kDevice;
    case platform::NodeKind::kOther:
    // What cannot be identified is refused, not tried.
    case platform::NodeKind::kUnknown:
      break;
  }
  return std::make_error_code(std::errc::permission_denied);
}

std::error_code RunReport::Open(const std::filesystem::path& file) {
  std::error_code ec;
  // A second call drops the earlier output file without committing it.
  out_ = platform::OutputFile::Create(file, ec);
  return ec;
}

// Lines land in the order of the calls, so the caller must add entries in list order. Without an
// open file the entry is dropped silently.
void RunReport::Add(const ReportEntry& entry) {
  if (out_)
    out_->Write(EntryLine(entry) + "\n");
}

// The only place that commits. `out_` stays set afterwards, so call this once and add nothing
// later.
std::error_code RunReport::Finish(const ReportSummary& summary) {
  if (!out_)
    return std::make_error_code(std::errc::bad_file_descriptor);
  out_->Write(SummaryLine(summary) + "\n");
  return out_->Commit();
}

}  // namespace kv::cli
