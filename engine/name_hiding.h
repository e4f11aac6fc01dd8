// The names of deleted entries on file systems that keep them where the
// entry was (FAT, exFAT: the free entry; NTFS: the file's record): each
// entry is renamed to a random name of the same shape before it goes, and
// the places that old names left free in its folder are taken by entries of
// the program's own, so that a look at the raw disk finds random names
// instead. Nothing is renamed where the file system keeps no names (ext4,
// XFS, btrfs, ...): there a rename would only add the name to the journal.
#ifndef KORVANDEL_ENGINE_NAME_HIDING_H_
#define KORVANDEL_ENGINE_NAME_HIDING_H_

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "translation.h"
#include "wipe_fs.h"

namespace kv {

// The phrase that tells, in the report's reasons and the console's warning,
// that a deleted file's old name may still be read from the disk.
inline constexpr const char* kReasonNameKept = KV_TR_NOOP("its old name may remain on the disk");

// What may remain on the disk of a deleted entry's name.
enum class NameLeft {
  kGone,        // nothing: the file system keeps no deleted names, or they were overwritten
  kNotRenamed,  // it could not be renamed first, and went under its own name
  kNotCovered,  // renamed, but the places old names left in the folder were not shown taken
  kInRecords,   // renamed, but the file system keeps names beyond the folder's entries (NTFS)
};

// Words that say why the old name may remain, for `left` other than kGone
// ("it could not be renamed first"); empty for kGone.
const char* NameLeftText(NameLeft left);

// The whole warning for a deleted entry whose old name may remain:
// kReasonNameKept, why, and the system's `reason` in brackets where there is
// one ("its old name may remain on the disk: it could not be renamed first
// (Invalid argument)").
std::string NameLeftWarning(NameLeft left, const std::error_code& reason);

// The note for a file system that keeps names beyond the folder's entries
// (kInRecords): a fact of the file system rather than of one file, told
// once for each.
const char* NameRecordsNote();

// How many short fillers at most one folder's fill makes after one filler
// per renamed name: a cluster of 128 KiB holds 4,096 FAT entries.
inline constexpr size_t kFillLimit = 4096;

// The renames and fills for entries that are about to be removed, in three
// steps: Rename each entry, Fill once they all are, remove the entries, then
// Release. Entries of one folder share one flush and one fill.
class NameHider {
 public:
  // `between` is called now and then during a long fill (may be empty).
  explicit NameHider(platform::KeepAlive between = {});
  ~NameHider();
  NameHider(const NameHider&) = delete;
  NameHider& operator=(const NameHider&) = delete;

  // Renames `entry` (which must stay alive until Fill returns) to a random
  // name of its shape where its file system keeps deleted names, checking
  // that it is still `node` (EntryRef::RenameToRandom). `left` and `reason`
  // receive what may remain of its name, and are updated by Fill, so they
  // must stay alive until then: kNotRenamed with the system's reason when
  // the rename failed (the entry is then removed under its own name, which
  // the caller's removal checks as always).
  void Rename(platform::EntryRef& entry, platform::NodeInfo& node, NameLeft& left,
              std::error_code& reason);

  // Once every entry is renamed, before any is removed: per folder, one
  // flush of its renames, then its fill. FAT and exFAT write a new entry in
  // the first free places that hold it, so one filler per renamed name, of
  // its shape, then short ones, each made only while the folder's size has
  // not grown (or the system answers that it holds no more), leave no free
  // place of the folder untaken: the renames' freed entries included. Where
  // the folder's size cannot show that (the system tells none, the limit
  // kFillLimit was reached, a flush or a filler failed), its renamed
  // entries become kNotCovered with the reason. On NTFS one filler per name
  // takes the freed records; its entries stay kInRecords.
  void Fill();

  // After the entries were removed: the fillers go. A filler that cannot be
  // removed (the file system turned read-only meanwhile) stays as an empty
  // file under its random name.
  void Release();

 private:
  struct Folder;
  void FillFolder(Folder& folder);
  platform::KeepAlive between_;
  std::vector<std::unique_ptr<Folder>> folders_;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_NAME_HIDING_H_
