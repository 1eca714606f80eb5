// The desktop host: starts the library as the engine's host would and runs it headless.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: gamecore-host [--launch 1|HEX] [--size WxH] [--frames N | --seconds S]\n");
            return 0;
        }
    }
    return 0;
}
