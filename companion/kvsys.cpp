// The platform-independent exports of the companion library.
#include "kvsys.h"

#include "kvsys_common.h"

#ifndef KV_RELEASE_DATE
#error "KV_RELEASE_DATE must be set by the build"
#endif

extern "C" {

KVSYS_EXPORT const char* KVSYS_CALL Released(void) {
  static const char kReleased[] = KV_RELEASE_DATE;
  return kReleased;
}

KVSYS_EXPORT void KVSYS_CALL GetMemStatsEx(int64_t* total, int64_t* used, int64_t* available,
                                           int64_t* load) {
  // ReadMemStats needs four references, while a caller may pass null for a figure it does not
  // want. It leaves the zeros untouched on failure, so its result needs no test.
  int64_t t = 0, u = 0, a = 0, l = 0;
  kvsys::ReadMemStats(t, u, a, l);
  if (total)
    *total = t;
  if (used)
    *used = u;
  if (available)
    *available = a;
  if (load)
    *load = l;
}

KVSYS_EXPORT void KVSYS_CALL GetMemStats(int32_t* total, int32_t* used, int32_t* available,
                                         int32_t* load) {
  int64_t t = 0, u = 0, a = 0, l = 0;
  kvsys::ReadMemStats(t, u, a, l);
  if (total)
    *total = kvsys::Wrap32(t);
  if (used)
    *used = kvsys::Wrap32(u);
  if (available)
    *available = kvsys::Wrap32(a);
  if (load)
    *load = kvsys::Wrap32(l);
}

}  // extern "C"
