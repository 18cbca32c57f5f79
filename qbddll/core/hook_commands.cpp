/*
 * Casts the payload back to the type its command number implies before deleting it; a window
 * handle in lParam is left alone.
 */
#include "qbddll/core/hook_commands.h"

void DiscardHookCommand(unsigned command, intptr_t lParam)
{
    if (command == HookCmdKeyTrans) delete reinterpret_cast<KeyTransList*>(lParam);
    if (command == HookCmdTabKey) delete reinterpret_cast<TabletKeys*>(lParam);
}
