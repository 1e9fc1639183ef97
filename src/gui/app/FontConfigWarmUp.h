#pragma once
// Fontconfig reads its configuration and its caches of the installed fonts
// when the first text is measured: some ten milliseconds a start would wait
// for. Made first in main, this reads them on a thread of its own while Qt
// loads its platform plugin and the main window is built, so Qt finds them
// read. Where no thread can be had, Qt reads them itself as before.

#include <future>

class FontConfigWarmUp
{
public:
    FontConfigWarmUp();

private:
    // Its destructor waits for the reading to end.
    std::future<void> m_reading;
};
