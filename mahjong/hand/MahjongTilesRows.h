#pragma once
// The fourteen tile rows of the mahjong table: one class per section of the tile layout files,
// each running the row reader on its section and then setting its own mirroring, stacked-tile
// offsets and gaps (so gaps are stored only where the file made the row long enough). Lying
// rows separate their three-tile melds (0.2 before positions 3, 6, 9, 12) and the freshly
// drawn tile (0.2 before 13); standing rows only the drawn tile (0.17 before 13). The tile
// sprite factory (MJSpriteInterface) owns them. Engine thread only.
#include "mahjong/hand/MahjongTilesBase.h"

namespace fourmj_Zuqhimvelo {

class TopPlayTiles : public MahjongTilesBase {
public:
    explicit TopPlayTiles(const char* file);
    ~TopPlayTiles() override;
};

class TopHandLiedownTiles : public MahjongTilesBase {
public:
    explicit TopHandLiedownTiles(const char* file);
    ~TopHandLiedownTiles() override;
};

class TopHandTiles : public MahjongTilesBase {
public:
    explicit TopHandTiles(const char* file);
    ~TopHandTiles() override;
};

class RightPlayFarTiles : public MahjongTilesBase {
public:
    explicit RightPlayFarTiles(const char* file);
    ~RightPlayFarTiles() override;
};

class RightPlayNearTiles : public MahjongTilesBase {
public:
    explicit RightPlayNearTiles(const char* file);
    ~RightPlayNearTiles() override;
};

class RightHandLiedownTiles : public MahjongTilesBase {
public:
    explicit RightHandLiedownTiles(const char* file);
    ~RightHandLiedownTiles() override;
};

class RightHandTiles : public MahjongTilesBase {
public:
    explicit RightHandTiles(const char* file);
    ~RightHandTiles() override;
};

class LeftPlayFarTiles : public MahjongTilesBase {
public:
    explicit LeftPlayFarTiles(const char* file);
    ~LeftPlayFarTiles() override;
};

class LeftPlayNearTiles : public MahjongTilesBase {
public:
    explicit LeftPlayNearTiles(const char* file);
    ~LeftPlayNearTiles() override;
};

class LeftHandLiedownTiles : public MahjongTilesBase {
public:
    explicit LeftHandLiedownTiles(const char* file);
    ~LeftHandLiedownTiles() override;
};

class LeftHandTiles : public MahjongTilesBase {
public:
    explicit LeftHandTiles(const char* file);
    ~LeftHandTiles() override;
};

class SelfPlayTiles : public MahjongTilesBase {
public:
    explicit SelfPlayTiles(const char* file);
    ~SelfPlayTiles() override;
};

class SelfHandLiedownTiles : public MahjongTilesBase {
public:
    explicit SelfHandLiedownTiles(const char* file);
    ~SelfHandLiedownTiles() override;
};

class SelfHandTiles : public MahjongTilesBase {
public:
    explicit SelfHandTiles(const char* file);
    ~SelfHandTiles() override;
};
}  // namespace fourmj_Zuqhimvelo
