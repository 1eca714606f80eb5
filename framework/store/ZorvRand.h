#pragma once
// The KISS random generator (four 32-bit words) and the process-wide ZorvRand.
#include <cstdint>

class ZorvRandKiss {
public:
    // One step: x = 69069 x + 12345; y ^= y << 13, y ^= y >> 17, y ^= y << 5;
    // t = 698769069 z + c (64-bit), z = low word of t, c = high word of t; returns x + y + z.
    uint32_t Next();

    uint32_t x = 123456789;
    uint32_t y = 362436;
    uint32_t z = 521288629;
    uint32_t c = 7654321;
};

// The next value of the process-wide generator modulo `n` (0 when n is 0). Its first use
// sets c to the current time in seconds (the engine's clock), low 29 bits. Not thread safe.
unsigned ZorvRand(unsigned n);
