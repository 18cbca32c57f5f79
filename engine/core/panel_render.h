#pragma once

class Panel;

// Paints the whole panel into a device context; the system clips to what is invalid.
void DrawPanel(const Panel& panel, void* deviceContext);
