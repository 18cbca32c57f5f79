/*
 * Copies the filter's mask and value once; changed settings need another call.
 */
#include "resident/core/key_device_filter.h"

void ApplyKeyDevFilter(const ToolSettings& settings, ToolHookLibrary& hooks)
{
    KeyDevFilter filter = settings.KeyDeviceFilter();
    hooks.SetKeyDevMask(filter.Mask, filter.Value);
}
