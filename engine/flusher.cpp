/*
 * Hands one flush at a time to a worker thread while the caller polls for its end. Run and Start
 * put a pointer in job_, Work takes it and leaves the outcome in result_ and done_, and Await
 * collects that. The mutex guards these fields and quit_; the other flags belong to the calling
 * thread.
 */
#include "flusher.h"

#include <chrono>
#include <exception>

namespace kv {

Flusher::~Flusher() {
  if (!started_)
    return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Flusher::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || job_ != nullptr; });
    // Tested before quitting, so a job still queued when quit_ is set runs first.
    if (job_ == nullptr)
      return;  // quit, with nothing in hand
    const std::function<std::error_code()>* job = job_;
    job_ = nullptr;
    lock.unlock();
    const std::error_code result = (*job)();
    lock.lock();
    result_ = result;
    done_ = true;
    wake_.notify_all();
  }
}

bool Flusher::Launch() {
  if (!started_ && !no_thread_) {
    try {
      thread_ = std::thread([this] { Work(); });
      started_ = true;
    } catch (const std::system_error&) {
      no_thread_ = true;
    }
  }
  return started_;
}

void Flusher::Await(const platform::KeepAlive& between, std::error_code& result) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Whatever `between` throws waits until the job, which the worker holds
  // by reference, has ended.
  std::exception_ptr thrown;
  while (!wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; })) {
    if (!between || thrown)
      continue;
    // Released so that the worker can store its result while `between` runs.
    lock.unlock();
    try {
      between();
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
  }
  result = result_;
  if (thrown)
    std::rethrow_exception(thrown);
}

std::error_code Flusher::Run(const std::function<std::error_code()>& job,
                             const platform::KeepAlive& between) {
  // result_ holds one outcome, so the started job's is collected before this job can overwrite it.
  if (started_job_ && !finished_) {
    finished_ = true;
    Await(between, started_result_);
  }
  if (!Launch())
    return job();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    // Left true from an earlier job, it would end Await at once with the old result.
    done_ = false;
  }
  wake_.notify_all();
  std::error_code result;
  Await(between, result);
  return result;
}

void Flusher::Start(std::function<std::error_code()> job) {
  if (started_job_)
    (void)Wait({});
  started_job_ = true;
  finished_ = false;
  if (!Launch()) {
    finished_ = true;
    started_result_ = job();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The worker reads the job through a pointer after Start has returned, so it must outlive this
    // call.
    owned_ = std::move(job);
    job_ = &owned_;
    done_ = false;
  }
  wake_.notify_all();
}

std::error_code Flusher::Wait(const platform::KeepAlive& between) {
  if (!started_job_)
    return {};
  started_job_ = false;
  if (!finished_) {
    finished_ = true;
    Await(between, started_result_);
  }
  return started_result_;
}

}  // namespace kv
