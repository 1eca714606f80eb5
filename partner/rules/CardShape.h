#pragma once

// A classified play of the card games: a shape code and its key, the value that ranks plays of
// the same shape. Code -1 means "not a play"; code 0 with key 0 means "nothing": no hint found,
// or, as the play to beat, an empty table. The four-seat Dou Di Zhu judge also gives -2 for a
// bomb while bombs are not allowed.
struct CardShape {
    int m_iCode = -1;
    int m_iKey = 0;
};
