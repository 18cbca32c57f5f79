#pragma once

class Panel;

// Draws the whole panel onto a device context (HDC).
void DrawPanel(const Panel& panel, void* deviceContext);
