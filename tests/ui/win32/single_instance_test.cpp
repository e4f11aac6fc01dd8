// The hand-over between two Korvandel programs of one user: who listens, what
// arrives, and that senders that come together all get through.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "SingleInstance.h"
#include "win32/helper_process.h"

namespace fs = std::filesystem;

namespace {

// A pipe name of the test's own, so that a running Korvandel is never met.
std::wstring TestPipe(const wchar_t* name) {
  return L"\\\\.\\pipe\\kv-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
}

TEST(SingleInstance, SecondProgramHandsItsAbsoluteItemsToTheFirst) {
  const std::wstring pipe = TestPipe(L"items");
  SingleInstance first(pipe);
  ASSERT_EQ(first.Start({}), SingleInstance::Role::kPrimary);

  // A window of the test's own receives the notice.
  HWND window =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  constexpr UINT kNotice = WM_APP + 7;
  first.NotifyWindow(window, kNotice);

  const std::vector<fs::path> items = {
      L"C:\\data\\report.doc",
      L"\\\\server\\share\\notes.txt",
      L"C:\\d\\\u0444\u0430\u0439\u043b \uff46.txt",  // no code page is involved
      L"relative\\name.txt",
      L"\\rootless.txt",
      L"C:drive-relative.txt",
      L""};
  SingleInstance second(pipe);
  EXPECT_EQ(second.Start(items), SingleInstance::Role::kHandedOver);

  MSG msg;
  bool noticed = false;
  for (int i = 0; i < 200 && !noticed; ++i) {
    noticed = PeekMessageW(&msg, window, kNotice, kNotice, PM_REMOVE) != 0;
    if (!noticed)
      Sleep(10);
  }
  EXPECT_TRUE(noticed);
  // Only the absolute ones, in their order, with their exact text, and the
  // empty one: the Wipe Trash request.
  EXPECT_EQ(first.TakeHandedOver(),
            (std::vector<fs::path>{items[0], items[1], items[2], items[6]}));
  EXPECT_TRUE(first.TakeHandedOver().empty());
  DestroyWindow(window);
}

TEST(SingleInstance, ProgramsStartedTogetherMeetOneListenerAndAllGetThrough) {
  const std::wstring pipe = TestPipe(L"together");
  constexpr int kPrograms = 8;
  std::vector<std::unique_ptr<SingleInstance>> programs;
  for (int i = 0; i < kPrograms; ++i)
    programs.push_back(std::make_unique<SingleInstance>(pipe));
  std::vector<SingleInstance::Role> roles(kPrograms);
  std::vector<std::thread> threads;
  for (int i = 0; i < kPrograms; ++i) {
    threads.emplace_back(
        [&, i] { roles[i] = programs[i]->Start({fs::path(L"C:\\item" + std::to_wstring(i))}); });
  }
  for (std::thread& thread : threads)
    thread.join();

  const auto primary =
      std::find(roles.begin(), roles.end(), SingleInstance::Role::kPrimary) - roles.begin();
  ASSERT_LT(primary, kPrograms);
  for (int i = 0; i < kPrograms; ++i) {
    if (i != primary) {
      EXPECT_EQ(roles[i], SingleInstance::Role::kHandedOver) << "program " << i;
    }
  }
  std::vector<fs::path> arrived = programs[primary]->TakeHandedOver();
  std::sort(arrived.begin(), arrived.end());
  std::vector<fs::path> expected;
  for (int i = 0; i < kPrograms; ++i) {
    if (i != primary)
      expected.emplace_back(L"C:\\item" + std::to_wstring(i));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(arrived, expected);
}

TEST(SingleInstance, ListenerThatEndedLeavesThePipeToTheNextProgram) {
  const std::wstring pipe = TestPipe(L"ended");
  {
    SingleInstance first(pipe);
    ASSERT_EQ(first.Start({}), SingleInstance::Role::kPrimary);
  }
  SingleInstance next(pipe);
  EXPECT_EQ(next.Start({L"C:\\x"}), SingleInstance::Role::kPrimary);
}

TEST(SingleInstance, AnotherProgramThatHoldsThePipeNameReceivesNothing) {
  const std::wstring pipe = TestPipe(L"impostor");
  // Of this user, but another program file: it answers "taken" at once.
  kv::test::HelperProcess impostor(L"serve", pipe);
  ASSERT_TRUE(impostor.ready()) << impostor.first_line();

  SingleInstance sender(pipe);
  EXPECT_EQ(sender.Start({L"C:\\data\\secret.doc"}), SingleInstance::Role::kRefused);
  EXPECT_EQ(sender.refusal().why, SingleInstance::Refusal::Why::kOtherProgram);
  EXPECT_EQ(sender.refusal().pid, impostor.pid());
  EXPECT_TRUE(sender.refusal().image.ends_with(L"\\kv_win32_test_helper.exe"))
      << std::string(sender.refusal().image.begin(), sender.refusal().image.end());
  // The sender shows its own window: it listens nowhere and keeps no items
  // of others.
  EXPECT_TRUE(sender.TakeHandedOver().empty());
  EXPECT_EQ(impostor.ReadLine(), "received 0");
}

}  // namespace
