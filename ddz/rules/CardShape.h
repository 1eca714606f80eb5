#pragma once
// The judged shape of a Dou Di Zhu play. `iType` is the shape code (-1: not a legal play);
// `iKey` is a comparison value (see CardValue.h) that orders plays of the same shape.
// Shape codes: 1 single; 21..28 straight (16 + length); 32 pair; 35..42 pair straight
// (32 + pairs); 48 triple; 49 triple with one; 50 triple with a pair; 59..63 triple straight
// (57 + triples); 66 four with two singles; 67 four with two pairs; 96..102 planes with wings;
// 112 bomb; 113 rocket. Codes from 112 up are the bombs.

namespace ns_ddz_Zuqhimvelo {

struct CardShape {
    int iType = -1;
    int iKey = 0;
};

enum : int {
    kShapeNone = -1,
    kShapeSingle = 1,
    kShapeStraightBase = 16,    // straight of n cards: 16 + n, n = 5..12
    kShapePair = 32,            // also the base of pair straights: 32 + pairs, 3..10 pairs
    kShapeTriple = 48,
    kShapeTripleOne = 49,
    kShapeTriplePair = 50,
    kShapeTripleStraightBase = 57,  // 57 + triples, 2..6 triples
    kShapeFourTwoSingles = 66,
    kShapeFourTwoPairs = 67,
    kShapePlaneTwoSingles = 96,
    kShapePlaneTwoPairs = 97,
    kShapePlaneThreeSingles = 98,
    kShapePlaneThreePairs = 99,
    kShapePlaneFourSingles = 100,
    kShapePlaneFourPairs = 101,
    kShapePlaneFiveSingles = 102,
    kShapeBomb = 112,
    kShapeRocket = 113,
};

// The most cards one play (and one hand) can hold.
constexpr int kMaxPlayCards = 20;

}  // namespace ns_ddz_Zuqhimvelo
