/*
 * Numbers the program's icon and the key input dialog.
 */
#pragma once

#define IDI_PROGRAM 104
#define IDD_KEY_INPUT 115
