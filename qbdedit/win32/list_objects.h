#pragma once
#include "qbdedit/core/list_editor.h"

// The button and key translation lists with their dialogs, defined in main.cpp.
extern ListEditor TheLists;
