#include "gui/app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// Fontconfig keeps one configuration for the process, whichever thread asks
// first; Qt asking while it is read gets the same one. A deferred reading
// that no thread could be had for is never run.
FontConfigWarmUp::FontConfigWarmUp()
    : m_reading(std::async(std::launch::async | std::launch::deferred, [] { FcInit(); }))
{
}
