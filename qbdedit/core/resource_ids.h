#pragma once

// Resource and control ids of the editor, shared by the resource scripts and
// the code. The dialogs the lists open reuse numbers of the main dialog for
// controls of their own.
#define IDI_PROGRAM 104
#define IDD_MAIN 103
#define IDD_BUTTON 104
#define IDD_MENU_PICKER 106
#define IDD_KEY_TRANS 108
#define IDD_KEY_INPUT 115

// Main dialog: document commands and the preview box.
#define IDC_LOAD 1006
#define IDC_SAVE 1007
#define IDC_SAVE_AS 1008
#define IDC_QUIT 1009
#define IDC_PREVIEW 1053

// Main dialog: panel properties.
#define IDC_POS_X 1016
#define IDC_POS_Y 1017
#define IDC_FIX_POS 1001
#define IDC_WIDTH 1010
#define IDC_HEIGHT 1011
#define IDC_BK_RED 1003
#define IDC_BK_GREEN 1004
#define IDC_BK_BLUE 1005
#define IDC_BK_PICK 1002
#define IDC_TEXTURE 1015
#define IDC_TEXTURE_PICK 1014
#define IDC_TEXTURE_CLEAR 1083
#define IDC_FONT 1012
#define IDC_FONT_PICK 1013
#define IDC_FONT_RED 1023
#define IDC_FONT_GREEN 1024
#define IDC_FONT_BLUE 1025
#define IDC_FONT_ALPHA 1026
#define IDC_FONT_COLOR_PICK 1022
#define IDC_FONT_AA 1027
#define IDC_FRAME_RED 1049
#define IDC_FRAME_GREEN 1050
#define IDC_FRAME_BLUE 1051
#define IDC_FRAME_ALPHA 1052
#define IDC_FRAME_PICK 1048
#define IDC_NORMAL_RED 1029
#define IDC_NORMAL_GREEN 1030
#define IDC_NORMAL_BLUE 1031
#define IDC_NORMAL_ALPHA 1032
#define IDC_NORMAL_PICK 1028
#define IDC_OVER_RED 1034
#define IDC_OVER_GREEN 1035
#define IDC_OVER_BLUE 1036
#define IDC_OVER_ALPHA 1037
#define IDC_OVER_PICK 1033
#define IDC_PUSH_RED 1039
#define IDC_PUSH_GREEN 1040
#define IDC_PUSH_BLUE 1041
#define IDC_PUSH_ALPHA 1042
#define IDC_PUSH_PICK 1038
#define IDC_TOGGLE_RED 1044
#define IDC_TOGGLE_GREEN 1045
#define IDC_TOGGLE_BLUE 1046
#define IDC_TOGGLE_ALPHA 1047
#define IDC_TOGGLE_PICK 1043

// Main dialog, right column: the button and key translation lists.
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
