// The program that ships: no test hook.
#include "TestHooks.h"

namespace test_hooks {

void ItemsDelivered() {}

}  // namespace test_hooks
