// Free-space cleaning from the pop-up menu with fake windows: its two
// questions, a run under the progress window, and Stop.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fake_views.h"
#include "free_space_fs.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;
constexpr uint64_t kMiB = 1024 * 1024;

// The platform's own volume for the test's folder, made to look like a
// small disk that writes in place: it reports `size` free bytes less what
// its fill files took, whatever the folder's real file system is, and
// counts the fill files still open (each holds blocks until it is closed).
class SmallVolume : public platform::FreeSpaceVolume {
 public:
  SmallVolume(std::unique_ptr<platform::FreeSpaceVolume> real, platform::FileSystemClass fs_class,
              uint64_t size, int& open_files, uint64_t& appended)
      : real_(std::move(real)),
        fs_class_(fs_class),
        size_(size),
        open_files_(open_files),
        appended_(appended) {}

  std::error_code Space(platform::VolumeSpace& out) override {
    std::error_code ec = real_->Space(out);
    out.total = 2 * size_;
    out.free = out.available = size_ - std::min(size_, appended_);
    out.kept_in_free = out.kept_hidden = 0;
    return ec;
  }
  std::error_code Media(platform::MediaInfo& out) override {
    std::error_code ec = real_->Media(out);
    out.fs_class = fs_class_;
    out.media = platform::MediaKind::kRotational;
    return ec;
  }
  bool MayUseReserved() const override { return real_->MayUseReserved(); }
  std::error_code CreateFillFile(std::unique_ptr<platform::FillFile>& out) override {
    std::unique_ptr<platform::FillFile> file;
    if (std::error_code ec = real_->CreateFillFile(file))
      return ec;
    out = std::make_unique<Counted>(std::move(file), open_files_, appended_);
    return {};
  }
  bool CanTrim() const override { return false; }
  std::error_code Trim(uint64_t, uint64_t, uint64_t&) override {
    return std::make_error_code(std::errc::operation_not_supported);
  }
  // With a journal of this many bytes, each file made or removed in the
  // real scratch folder counts 64 bytes written to it at the next sync.
  uint64_t journal_size = 0;
  std::error_code Journal(platform::JournalState& out) override {
    out = platform::JournalState{};
    out.present = out.counted = journal_size > 0;
    out.size = journal_size;
    out.written_min = out.written_max = logged_;
    return {};
  }
  std::error_code MakeScratchFolder(std::unique_ptr<platform::ScratchFolder>& out) override {
    std::unique_ptr<platform::ScratchFolder> folder;
    if (std::error_code ec = real_->MakeScratchFolder(folder))
      return ec;
    out = std::make_unique<Logged>(std::move(folder), logged_);
    return {};
  }

 private:
  class Logged : public platform::ScratchFolder {
   public:
    Logged(std::unique_ptr<platform::ScratchFolder> folder, uint64_t& logged)
        : folder_(std::move(folder)), logged_(logged) {}
    std::error_code Create(const std::string& name) override {
      pending_ += 64;
      return folder_->Create(name);
    }
    std::error_code Remove(const std::string& name) override {
      pending_ += 64;
      return folder_->Remove(name);
    }
    std::error_code Sync() override {
      logged_ += pending_;
      pending_ = 0;
      return folder_->Sync();
    }
    std::error_code Close() override { return folder_->Close(); }

   private:
    std::unique_ptr<platform::ScratchFolder> folder_;
    uint64_t& logged_;
    uint64_t pending_ = 0;
  };

  class Counted : public platform::FillFile {
   public:
    Counted(std::unique_ptr<platform::FillFile> file, int& open_files, uint64_t& appended)
        : file_(std::move(file)), open_files_(open_files), appended_(appended) {
      ++open_files_;
    }
    ~Counted() override { --open_files_; }
    std::error_code Append(size_t count, size_t& written) override {
      std::error_code ec = file_->Append(count, written);
      appended_ += written;
      return ec;
    }
    std::error_code Settle(uint64_t& on_device) override { return file_->Settle(on_device); }
    std::error_code Flush() override { return file_->Flush(); }

   private:
    std::unique_ptr<platform::FillFile> file_;
    int& open_files_;
    uint64_t& appended_;
  };

  std::unique_ptr<platform::FreeSpaceVolume> real_;
  platform::FileSystemClass fs_class_;
  uint64_t size_;
  int& open_files_;
  uint64_t& appended_;
  uint64_t logged_ = 0;
};

class FreeSpacePage : public WindowLogicTest {
 protected:
  void SetUp() override {
    WindowLogicTest::SetUp();
    // Each look at the clock finds a second gone: the window shows at the
    // first progress, as it does for any cleaning that takes a while.
    form2.Clock = [this] { return now += std::chrono::seconds(1); };
    WriteBytes(files / "kept.txt", "not touched");
    form1.SetFreeSpaceCleaner([this](const fs::path& folder, const FreeSpaceOptions& options,
                                     FreeSpaceObserver* observer) {
      ++runs;
      std::unique_ptr<platform::FreeSpaceVolume> real;
      if (std::error_code ec = platform::OpenFreeSpaceVolume(folder, real)) {
        FreeSpaceResult failed;
        failed.step = FreeSpaceStep::kFolder;
        failed.error = ec;
        return failed;
      }
      SmallVolume volume(std::move(real), fs_class, kSize, open_files, appended);
      volume.journal_size = journal_size;
      FreeSpaceOptions bounded = options;
      bounded.fill_bound = kSize;
      return CleanFreeSpace(volume, bounded, observer);
    });
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(files.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  static constexpr uint64_t kSize = 8 * kMiB;
  platform::FileSystemClass fs_class = platform::FileSystemClass::kInPlace;
  uint64_t journal_size = 0;
  int runs = 0;
  int open_files = 0;
  uint64_t appended = 0;
  std::chrono::steady_clock::time_point now;
};

TEST_F(FreeSpacePage, CancelAtEitherStepDoesNothing) {
  const std::string dialog = std::string("folder dialog: ") + Unit1::kFolderDialogTitle;
  const std::string question = "confirm: " + Unit1::FreeSpaceQuestion(files.path());
  struct Case {
    const char* name;
    std::optional<fs::path> folder;
    Record seen;
  };
  const Case cases[] = {
      {"no folder chosen", std::nullopt, {dialog}},
      {"question cancelled", files.path(), {dialog, question}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.clear();
    main_view.folder = c.folder;
    form1.CleanFreeSpace1Click();
    EXPECT_EQ(record, c.seen);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(main_view.visible);
  }
}

// The main window steps aside for the progress window, whose bars move with
// the bytes and whose label names the method; the result comes in a notice.
TEST_F(FreeSpacePage, RunShowsProgressThenTheResult) {
  main_view.folder = files.path();
  main_view.answers = {true};
  form1.CleanFreeSpace1Click();

  ASSERT_EQ(runs, 1);
  const Record seen = Seen();
  ASSERT_GE(seen.size(), 12u);
  EXPECT_EQ(Record(seen.begin(), seen.begin() + 5),
            (Record{"folder dialog: " + std::string(Unit1::kFolderDialogTitle),
                    "confirm: " + Unit1::FreeSpaceQuestion(files.path()), "file bar 0..100 at 0",
                    "overall bar 0..1000 at 0", "label ''"}));
  const auto hidden = std::find(seen.begin(), seen.end(), "main hidden");
  ASSERT_LT(std::distance(hidden, seen.end()), std::distance(seen.begin(), seen.end()) - 5);
  EXPECT_EQ(Record(hidden, hidden + 3), (Record{"main hidden", "progress shown", "animation on"}));
  // The overall bar climbs by the bytes to its end.
  std::vector<int> overall;
  for (const std::string& line : seen) {
    if (line.rfind("overall bar at ", 0) == 0)
      overall.push_back(std::stoi(line.substr(15)));
  }
  ASSERT_GE(overall.size(), 4u);
  EXPECT_TRUE(std::is_sorted(overall.begin(), overall.end()));
  EXPECT_EQ(overall.back(), 1000);
  EXPECT_NE(std::find_if(seen.begin(), seen.end(),
                         [](const std::string& line) {
                           return line.rfind("label 'Cleaning Free Space, fill with zeros: ", 0) ==
                                  0;
                         }),
            seen.end());
  EXPECT_EQ(Record(seen.end() - 4, seen.end() - 1),
            (Record{"progress closed", "main shown", "animation off"}));
  // The short result first; every detail behind "More Details...".
  const std::string& notice = seen.back();
  EXPECT_EQ(notice.rfind("notice: The free space of " + files.path().string() +
                             " was cleaned.\n"
                             "Reached: 8.0 MiB, by fill with zeros.\n",
                         0),
            0u)
      << notice;
  EXPECT_NE(notice.find("[More Details...]\nThe free space of " + files.path().string() +
                        " was cleaned.\n"
                        "Method: fill with zeros.\n"
                        "Reached: 8.0 MiB (8388608 bytes) of zeros on the device."),
            std::string::npos)
      << notice;
  EXPECT_EQ(open_files, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});
  EXPECT_EQ(ReadBytes(files / "kept.txt"), "not touched");
  EXPECT_TRUE(main_view.visible);
  EXPECT_FALSE(progress_view.visible);
  EXPECT_FALSE(form1.RunInProgress);
}

// A cleaning over within half a second goes without the progress window:
// the main window stays, and the result comes in the notice all the same.
TEST_F(FreeSpacePage, AQuickCleaningShowsNoProgressWindow) {
  form2.Clock = [this] { return now; };
  main_view.folder = files.path();
  main_view.answers = {true};
  form1.CleanFreeSpace1Click();

  ASSERT_EQ(runs, 1);
  const Record seen = Seen();
  for (const char* line : {"main hidden", "progress shown", "animation on", "progress closed"})
    EXPECT_EQ(std::count(seen.begin(), seen.end(), line), 0) << line;
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().rfind("notice: The free space of ", 0), 0u) << seen.back();
  EXPECT_TRUE(main_view.visible);
  EXPECT_FALSE(progress_view.visible);
  EXPECT_FALSE(form2.StopRequested.Requested());
  EXPECT_FALSE(form1.RunInProgress);
}

// Stop pressed halfway, with each stop-question setting: a question answered
// Cancel lets the run go on to its end; otherwise the run ends stopped, with
// every fill file closed and nothing left in the folder.
TEST_F(FreeSpacePage, StopInTheMiddleGivesEverythingBack) {
  struct Case {
    bool confirm_stop;
    std::deque<bool> answers;
    bool stopped;
  };
  const Case cases[] = {{false, {}, true}, {true, {true}, true}, {true, {false}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "confirm " << c.confirm_stop << ", answers " << c.answers.size());
    form1.RunOptions.ConfirmStop = c.confirm_stop;
    progress_view.answers = c.answers;
    appended = 0;
    bool pressed = false;
    int open_at_stop = 0;
    progress_view.on_messages = [&] {
      if (pressed || appended < kSize / 2)
        return;
      pressed = true;
      open_at_stop = open_files;
      form2.BitBtn1Click();
    };
    main_view.folder = files.path();
    main_view.answers = {true};
    record.clear();
    form1.CleanFreeSpace1Click();
    progress_view.on_messages = nullptr;

    EXPECT_TRUE(pressed);
    EXPECT_GE(open_at_stop, 1) << "the fill was under way";
    EXPECT_EQ(open_files, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"});
    ASSERT_FALSE(record.empty());
    const std::string stopped_notice = "notice: Cleaning of the free space of " +
                                       files.path().string() +
                                       " was stopped: every block written was given back.";
    EXPECT_EQ(record.back().rfind(stopped_notice, 0) == 0, c.stopped) << record.back();
    EXPECT_EQ(appended < kSize, c.stopped);
    EXPECT_TRUE(main_view.visible);
    EXPECT_FALSE(progress_view.visible);
    EXPECT_FALSE(form2.StopRequested.Requested());
  }
}

// The journal's overwrite follows the fill under the same window: its label
// names it, the notice says what was done, and Stop pressed while it runs
// ends the run stopped with the folder made for it gone.
TEST_F(FreeSpacePage, TheJournalIsOverwrittenUnderTheWindowAndStopsOnStop) {
  {
    std::unique_ptr<platform::FreeSpaceVolume> real;
    std::unique_ptr<platform::ScratchFolder> scratch;
    ASSERT_FALSE(platform::OpenFreeSpaceVolume(files.path(), real));
    if (real->MakeScratchFolder(scratch) == std::errc::operation_not_supported)
      GTEST_SKIP() << "this platform overwrites no journal";
  }
  journal_size = 64 * 1024;
  form1.RunOptions.ConfirmStop = false;
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped" : "to its end");
    bool pressed = false;
    progress_view.on_messages = [&] {
      if (!stop || pressed || record.empty() ||
          record.back().rfind("label 'Cleaning Free Space, overwriting the journal: ", 0) != 0) {
        return;
      }
      pressed = true;
      form2.BitBtn1Click();
    };
    main_view.folder = files.path();
    main_view.answers = {true};
    record.clear();
    form1.CleanFreeSpace1Click();
    progress_view.on_messages = nullptr;

    EXPECT_EQ(pressed, stop);
    ASSERT_FALSE(record.empty());
    const std::string& notice = record.back();
    if (stop) {
      EXPECT_EQ(notice.rfind("notice: Cleaning of the free space of ", 0), 0u) << notice;
      // The file system's name is the test folder's own.
      const size_t journal = notice.find("\nJournal: names of deleted files may remain in ");
      EXPECT_NE(journal, std::string::npos) << notice;
      EXPECT_NE(notice.find(": the run was stopped before it had gone round.\n", journal),
                std::string::npos)
          << notice;
    } else {
      EXPECT_NE(notice.find("\nJournal: overwritten by the program's own metadata (125.0 KiB).\n"),
                std::string::npos)
          << notice;
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"kept.txt"}) << "the journal's folder stayed";
    EXPECT_EQ(open_files, 0);
    EXPECT_TRUE(main_view.visible);
    EXPECT_FALSE(form2.StopRequested.Requested());
  }
}

// A file system that is not cleaned shows its reason in the error box, and
// nothing is written.
TEST_F(FreeSpacePage, ARefusalShowsItsReason) {
  fs_class = platform::FileSystemClass::kCopyOnWrite;
  main_view.folder = files.path();
  main_view.answers = {true};
  form1.CleanFreeSpace1Click();
  const std::string expected = "error box: The free space of the file system that holds " +
                               files.path().string() + " was not cleaned: ";
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.back().rfind(expected, 0), 0u) << record.back();
  EXPECT_GT(record.back().size(), expected.size()) << "the reason is given";
  EXPECT_EQ(appended, 0u);
  EXPECT_TRUE(main_view.visible);
}

}  // namespace
}  // namespace kv::test
