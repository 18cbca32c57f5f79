#pragma once

// The editor's main dialog, modal, without owner; returns when it is closed.
void RunMainDialog();
