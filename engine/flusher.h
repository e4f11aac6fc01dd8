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
  // touches. What `between` throws is thrown once the job has ended.
  std::error_code Run(const std::function<std::error_code()>& job,
                      const platform::KeepAlive& between);

 private:
  void Work();

  std::thread thread_;
  bool started_ = false;
  bool no_thread_ = false;  // the thread could not be made: flushes run here
  std::mutex mutex_;
  std::condition_variable wake_;
  const std::function<std::error_code()>* job_ = nullptr;  // waiting for the worker
  std::error_code result_;
  bool done_ = false;
  bool quit_ = false;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FLUSHER_H_
