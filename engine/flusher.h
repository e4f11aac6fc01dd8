// The thread that a run's flushes wait on.
#ifndef KORVANDEL_ENGINE_FLUSHER_H_
#define KORVANDEL_ENGINE_FLUSHER_H_

#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "wipe_fs.h"

namespace kv {

// Runs blocking flushes on one worker thread of its own, started at the
// first flush and kept for the next ones, while the calling thread keeps its
// windows alive. When no thread can be had (a process limit), a flush runs
// on the calling thread instead: a slower window is better than a file left
// half done. One caller at a time.
class Flusher {
 public:
  Flusher() = default;
  ~Flusher();
  Flusher(const Flusher&) = delete;
  Flusher& operator=(const Flusher&) = delete;

  // Runs `job` to its end and returns what it returned, calling `between`
  // about every 10 ms until then. `job` must touch nothing that `between`
  // touches. What `between` throws is thrown once the job has ended. A job
  // that Start began runs to its end first (its result waits for Wait).
  std::error_code Run(const std::function<std::error_code()>& job,
                      const platform::KeepAlive& between);

  // Begins `job` on the worker and returns at once, so that the caller can
  // go on with other work meanwhile; Wait ends it. `job` must touch nothing
  // that the caller touches until then. One such job at a time: a second
  // Start first waits for the first (its result is then lost). Without a
  // thread, `job` runs here, to its end.
  void Start(std::function<std::error_code()> job);
  // Waits for the job that Start began, calling `between` as Run does, and
  // returns what it returned; nothing when no job was started.
  std::error_code Wait(const platform::KeepAlive& between);

 private:
  void Work();
  // Starts the worker thread once; false when none can be had.
  bool Launch();
  // Waits until the worker has ended the job in hand, calling `between`
  // about every 10 ms; `result` is its result, set before anything that
  // `between` threw is thrown again.
  void Await(const platform::KeepAlive& between, std::error_code& result);

  std::thread thread_;
  bool started_ = false;
  bool no_thread_ = false;  // the thread could not be made: flushes run here
  std::mutex mutex_;
  std::condition_variable wake_;
  const std::function<std::error_code()>* job_ = nullptr;  // waiting for the worker
  std::error_code result_;
  bool done_ = false;
  bool quit_ = false;
  // The job that Start began, owned here while the worker runs it.
  std::function<std::error_code()> owned_;
  bool started_job_ = false;  // Start began a job that Wait has not taken
  bool finished_ = false;     // ... and it has ended, with started_result_
  std::error_code started_result_;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FLUSHER_H_
