#pragma once
// The report fonts loaded and their glyphs drawn once, so that the first
// evaluation page on the screen, the first preview and the first print do
// not wait for it: loading a face, laying out its glyphs and rasterising
// them the first time costs a few milliseconds the user would see. Meant to
// run when the program is idle after its first window has been painted.

class QWidget;

// Draws sample text in the faces, weights and sizes of the evaluation's
// screen page, at the resolution `window` is shown at, into an image that is
// thrown away. Needs a QGuiApplication.
void WarmUpReportFonts(const QWidget& window);
