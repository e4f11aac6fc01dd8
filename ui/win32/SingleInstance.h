// One window per user and session: a program started while another runs
// hands its items to the running one over a named pipe and ends.
//
// The pipe's name carries the user's SID and the session, and only that user
// may open it (its DACL grants the user alone, and remote clients are
// refused). Any program of the same user may still make a pipe of that name
// first. So before it hands anything over, the sender checks that the
// program at the other end is this program: the same user, the same program
// file, and an integrity level no lower than its own (a sandboxed,
// low-integrity program of the user must not receive the user's paths).
// Where the check fails, nothing is sent, and the sender shows its own
// window and says why. The hand-over is the message of HandOver.h, which
// carries the paths as their UTF-16 text and says which items the running
// program takes; this class is its transport.
#ifndef KORVANDEL_UI_WIN32_SINGLEINSTANCE_H_
#define KORVANDEL_UI_WIN32_SINGLEINSTANCE_H_

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class SingleInstance {
 public:
  using Items = std::vector<std::filesystem::path>;

  enum class Role {
    kHandedOver,   // a running program took the items: this one ends
    kPrimary,      // no program was running: this one listens and shows its window
    kUnreachable,  // a program listens but did not take the items in time
    kStandalone,   // the pipe could not be made, or its name cannot be opened
                   // by this user: this one shows its window without listening
    kRefused,      // the program that listens at the pipe is not this program
                   // (refusal() says why): nothing was handed over, and this
                   // one shows its window without listening and says why
  };

  // Why the items were not handed to the program that listens.
  struct Refusal {
    enum class Why {
      kNone,
      kUnchecked,       // who listens could not be found out
      kOtherUser,       // it runs as another user
      kOtherProgram,    // it runs another program file
      kLowerIntegrity,  // it runs at a lower integrity level than this one
    };
    Why why = Why::kNone;
    DWORD pid = 0;       // the listening process, where known
    std::wstring image;  // its program file, where known
  };

  // `pipe_name` is the pipe's full name (\\.\pipe\...); DefaultPipeName()
  // for the program, a name of their own for tests.
  explicit SingleInstance(std::wstring pipe_name);
  // Stops listening and waits for the listener to end.
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // \\.\pipe\Korvandel-<the user's SID>-<the session's number>; empty when
  // the user's SID cannot be read.
  static std::wstring DefaultPipeName();

  // Hands `items` to the program that listens at the pipe, or becomes that
  // program: listens there from now on, on a thread of its own, and keeps
  // every later hand-over for TakeHandedOver. Of two programs that start
  // together, exactly one becomes the listener (the pipe's first instance).
  Role Start(const Items& items);

  // From now on every hand-over posts `message` (no parameters) to
  // `window`, once for each hand-over, after its items have been kept.
  // Items that came before are announced at once.
  void NotifyWindow(HWND window, UINT message);

  // The items handed over since the last call, in the order they came.
  Items TakeHandedOver();

  // Why Start refused to hand over (Role::kRefused); Why::kNone otherwise.
  const Refusal& refusal() const { return refusal_; }

 private:
  struct Listener;
  std::wstring pipe_name_;
  Refusal refusal_;
  std::shared_ptr<Listener> listener_;
};

#endif  // KORVANDEL_UI_WIN32_SINGLEINSTANCE_H_
