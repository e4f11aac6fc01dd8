/*
 * Returns KV_VERSION from one place, so callers need only this function.
 */
#include "program_version.h"

namespace kv {

const char* ProgramVersion() {
  return KV_VERSION;
}

}  // namespace kv
