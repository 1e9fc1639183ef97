#pragma once
// The folder of the running program, against which the configuration file
// and the logo files are found.

#include <QString>

// The folder with a trailing "/", or the empty text when it cannot be had;
// also before the application object exists.
QString GetExeDir();
