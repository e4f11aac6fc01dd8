// The program's test hooks: korvandel-test-hooks, built with KV_TEST_HOOKS
// for the check of the installed program (scripts/test-package), links
// TestHooks.cpp; the program that ships links TestHooksOff.cpp, so it holds
// no hook at all.
#ifndef KORVANDEL_UI_QT_TESTHOOKS_H_
#define KORVANDEL_UI_QT_TESTHOOKS_H_

namespace test_hooks {

// Called each time items have been put on the main window's list.
void ItemsDelivered();

}  // namespace test_hooks

#endif  // KORVANDEL_UI_QT_TESTHOOKS_H_
