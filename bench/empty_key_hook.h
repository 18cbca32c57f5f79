#pragma once
#include "qbddll/core/key_translation.h"

// A hook that decides nothing, compiled apart so that its call stays a real
// call, as TranslateKeyEvent's does: the baseline of the hook's cost.
intptr_t EmptyKeyHook(const LowLevelKeyEvent& event);
