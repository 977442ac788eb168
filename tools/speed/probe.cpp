// Measures any SDL2 program from outside, so that the game and the baseline are measured alike.
// Preloaded, it writes a line to standard output for each frame that the program presents:
//
//     frame <CPU ms, of all threads so far> <wall clock, in ms> <peak resident memory, in MiB>
//
// It ends the program after PROBE_FRAMES frames, when that is set.

#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double millisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// A driver may put the drawing off, or drop it, until somebody looks at the picture.
void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const char* const limit = std::getenv("PROBE_FRAMES");
    static int frames = 0;

    finishDrawing(renderer);
    present(renderer);
    std::printf("frame %.3f %.3f %.1f\n", millisecondsOf(CLOCK_PROCESS_CPUTIME_ID),
                millisecondsOf(CLOCK_REALTIME), peakMebibytes());
    std::fflush(stdout);
    if (limit && ++frames == std::atoi(limit))
        std::_Exit(0);
}
