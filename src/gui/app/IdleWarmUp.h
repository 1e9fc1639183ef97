#pragma once
// What the program readies when it is idle after its first window has been
// painted, so that the first evaluation page, preview, print or dialog does
// not wait for it: the report fonts and the statements that read one record.
// The window shows no later for it, and nobody waits for this work.

class CDb;
class QWidget;

// `window` gives the resolution the report fonts are drawn at.
void WarmUpWhenIdle(const QWidget& window, CDb& db);
