#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test needs a display or a sound card, whether ctest starts it or a person does.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
