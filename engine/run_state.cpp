/*
 * Defines the shared run options and a stop flag that a signal handler sets without locking.
 */
#include "run_state.h"

namespace kv {

TRunOptions RunOptions;
std::atomic<bool> StopRequested{false};

static_assert(std::atomic<bool>::is_always_lock_free, "StopRequested is set from a signal handler");

}  // namespace kv
