#pragma once
// The wall-clock time in microseconds since 1970, printed by a probe the
// moment its window has been shown, so the script can take it from the launch.

#include <chrono>
#include <cstdio>

inline void PrintShownTime()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
}
