/*
 * Steps a four-word generator and hands out its values, reduced to a range, from one shared
 * instance.
 */
#include "framework/store/ZorvRand.h"

#include "engine/Clock.h"

uint32_t ZorvRandKiss::Next() {
    x = 69069u * x + 12345u;
    y ^= y << 13;
    y ^= y >> 17;
    y ^= y << 5;
    uint64_t t = 698769069ull * z + c;
    z = static_cast<uint32_t>(t);
    c = static_cast<uint32_t>(t >> 32);
    return x + y + z;
}

unsigned ZorvRand(unsigned n) {
    static ZorvRandKiss generator;
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        // The mask keeps c below the multiplier 698769069, so the high word of t stays below it
        // too.
        generator.c = static_cast<uint32_t>(engine::clock().timeOfDay().seconds) & 0x1FFFFFFFu;
    }
    uint32_t value = generator.Next();
    return n == 0 ? 0 : value % n;
}
