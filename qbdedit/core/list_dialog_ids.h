#pragma once

// Resource and control ids of the main dialog's button and key translation
// lists and of the dialogs they open, shared by the resource script and the
// code. The dialogs reuse numbers of the main dialog for controls of their own.
#define IDD_BUTTON 104
#define IDD_MENU_PICKER 106
#define IDD_KEY_TRANS 108

// Main dialog, right column.
#define IDC_BUTTON_LIST 1054
#define IDC_BUTTON_ADD 1055
#define IDC_BUTTON_DELETE 1056
#define IDC_BUTTON_UP 1057
#define IDC_BUTTON_DOWN 1058
#define IDC_KEY_ADD 1059
#define IDC_KEY_DELETE 1060
#define IDC_KEY_LIST 1084

// Button dialog.
#define IDC_BTN_X 1056
#define IDC_BTN_Y 1057
#define IDC_BTN_WIDTH 1058
#define IDC_BTN_HEIGHT 1059
#define IDC_BTN_CAPTION 1060
#define IDC_BTN_STATIC 1061  // the kind radio buttons: 1061 + kind
#define IDC_BTN_PUSH 1062
#define IDC_BTN_SHOT 1063
#define IDC_BTN_TOGGLE 1064
#define IDC_BTN_MENU 1065
#define IDC_BTN_KEY 1066
#define IDC_BTN_SHIFT 1067
#define IDC_BTN_CTRL 1068
#define IDC_BTN_ALT 1069
#define IDC_BTN_MENU_ID 1070
#define IDC_BTN_MENU_PICK 1071
#define IDC_BTN_TEXTURE 1072
#define IDC_BTN_TEX_X 1073
#define IDC_BTN_TEX_Y 1074
#define IDC_BTN_TEX_WIDTH 1075
#define IDC_BTN_TEX_HEIGHT 1076
#define IDC_BTN_KEY_CODE 1077
#define IDC_BTN_KEY_INPUT 1078
#define IDC_BTN_PREVIEW 1053

// Key translation dialog.
#define IDC_KT_INPUT_CAPTURE 1083
#define IDC_KT_OUTPUT_CAPTURE 1084
#define IDC_KT_INPUT 1085
#define IDC_KT_INPUT_CODE 1086
#define IDC_KT_OUTPUT 1087
#define IDC_KT_OUTPUT_CODE 1088
#define IDC_KT_SHIFT 1089
#define IDC_KT_CTRL 1090
#define IDC_KT_ALT 1091
#define IDC_KT_TOGGLE 1092

// Menu command picker.
#define IDC_PICKER_LIST 1080
#define IDC_PICKER_BACK 1082
