/*
 * Returns the event's code unchanged and touches no other state.
 */
#include "bench/empty_key_hook.h"

intptr_t EmptyKeyHook(const LowLevelKeyEvent& event) { return event.Code; }
