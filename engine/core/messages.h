#pragma once

// Private window messages that cross components.
constexpr unsigned MSG_TRAY = 0x0400 + 11;
constexpr unsigned MSG_REREAD_FIELDS = 0x0400 + 20;
constexpr unsigned MSG_KEY_CAPTURED = 0x0400 + 112;
constexpr unsigned MSG_DRAG_RELEASED = 0x0400 + 115;
constexpr unsigned MSG_TEST_KEY = 0x0400 + 122;
