#pragma once

// Ascending insertion sort of a short list of values (a play holds at most a few dozen), used by
// the judges on their stack buffers.
template <typename T>
void SRSortValuesAscending(T* values, int count) {
    for (int i = 1; i < count; ++i) {
        T v = values[i];
        int j = i - 1;
        while (j >= 0 && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}
