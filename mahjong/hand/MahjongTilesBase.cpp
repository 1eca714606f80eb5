/*
 * Reads the layout of a row of tiles from a conf section and works out where each tile's
 * background and face stand, how they are scaled and in what order they are drawn. analyzeFile
 * takes the row's size and flags, then ReadLines turns each accepted line into an entry; entry
 * indices therefore count accepted lines, not line numbers in the section. A query goes through
 * Walkable, which checks it and turns the position into a walking index, then through GetBgPlace
 * or GetWordPlace, and MakeSprite builds the sprite. Gaps between tiles live in one table shared
 * by all entries and must be set before a place is asked for, since finished sprites do not follow
 * them.
 */
#include "mahjong/hand/MahjongTilesBase.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "framework/store/ConfFile.h"

// Lines of a section, by entry kind (i from 1; values of at most 255 characters):
//   tilesType_i       "%d,{%f,%f}"  kind and offset; 6 characters or fewer skip line i; fields
//                     a value does not fill keep what the line before gave (kind -1, (0, 0))
//   tilesInfo_i       12 characters or fewer skip line i
//     kind 0          "{%f,%f},%f,%s"              step, ratio, background frame
//     kind 1          "{%f,%f},%f,{%f,%f},%s"      step, ratio, face offset, background frame
//       _word         "{%f,%f},{%f,%f},%f,%s"      face skew x y, face scale x y, rotation,
//                                                  face frame format
//     kind 2          "{%d,%d},{%f,%f},{%f,%f},%s" range A B, step, face offset, background
//                                                  frame format
//       _word         "{%f,%f},{%f,%f},{%f,%f},%f,%s" edge skew, edge shift, face scale,
//                                                  rotation, face frame format
//     kind 3          "{%d,%d},{%f,%f},%s"         range A B, step, background frame format
// Kinds 2 and 3 are taken only when 2 x (|A - B| + 1) is the row's position count: the
// background names are the format filled with A .. B, then B .. A. Fields a line leaves out
// keep their defaults (0, ratio and face scale 1, empty names).

namespace fourmj_Zuqhimvelo {

namespace {

// The %255s widths in the sscanf calls below leave one byte of this size for the terminator, so
// both must change together.
const int kValueSize = 256;
// Four positions make a half of 2 and a divisor of 1 in GetWordPlace; two positions would make
// that divisor 0.
const int kMinDiffBgTiles = 4;

// The finite test is needed because sscanf's %f also accepts "nan" and "inf".
bool Sane(float value) { return std::isfinite(value) && std::fabs(value) <= MahjongTilesBase::kMaxCoordinate; }

// A ratio compounds over the row: beyond +-kMaxRatio the last positions would leave any
// finite place.
bool SaneRatio(float ratio) { return std::isfinite(ratio) && std::fabs(ratio) <= MahjongTilesBase::kMaxRatio; }

bool AllSane(std::initializer_list<float> values) {
    for (float value : values) {
        if (!Sane(value)) return false;
    }
    return true;
}

// The value of `key`, or "" (at most kValueSize - 1 characters).
void ReadValue(char (&value)[kValueSize], const char* key, const char* file, const char* section) {
    GetConfValue(value, key, file, section, "", kValueSize);
}

// The background names of a range A..B then back: 2 x (|A - B| + 1) names; empty names when
// the format is no single-"%d" format.
std::vector<std::string> RangeNames(int a, int b, const char* format) {
    // The result of Parse can be ignored: Fill answers an unparsed pattern with an empty name, so
    // the list still gets its full length.
    MJFrameFormat pattern;
    pattern.Parse(format);
    std::vector<std::string> names;
    const int step = a <= b ? 1 : -1;
    // The end test follows the push, so both ends are included and A equal to B gives one name. A
    // 3, B 1 counts down 3, 2, 1, and the loop after it adds 1, 2, 3.
    for (int n = a;; n += step) {
        names.push_back(pattern.Fill(n));
        if (n == b) break;
    }
    for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) names.push_back(names[static_cast<std::size_t>(i)]);
    return names;
}

}  // namespace

// "tile_%d.png" splits into "tile_" and ".png". A second percent sign or a width as in "%02d" is
// refused. The text from the file thus never serves as a printf format itself; Fill only joins the
// two parts around the number. A refused format clears what an earlier one left.
bool MJFrameFormat::Parse(const std::string& format) {
    bValid = false;
    strPrefix.clear();
    strSuffix.clear();
    const std::size_t at = format.find('%');
    if (at == std::string::npos || format.compare(at, 2, "%d") != 0) return false;
    if (format.find('%', at + 2) != std::string::npos) return false;
    strPrefix = format.substr(0, at);
    strSuffix = format.substr(at + 2);
    bValid = true;
    return true;
}

std::string MJFrameFormat::Fill(int number) const {
    if (!bValid) return std::string();
    // Sixteen characters hold any 32-bit int: at most ten digits, a sign and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number);
    std::string name;
    name.reserve(strPrefix.size() + strSuffix.size() + 4);
    name += strPrefix;
    name += digits;
    name += strSuffix;
    return name;
}

MahjongTilesBase::MahjongTilesBase(const char* file, const char* section) { analyzeFile(file, section); }

MahjongTilesBase::~MahjongTilesBase() { clearTilesInfo(); }

// The cast frees an entry as the type ReadLines created, so m_iKind has to match that type before
// the entry enters the list. A new kind needs its own case here.
void MahjongTilesBase::DeleteEntry(MahjongTilesInfoBase* entry) {
    switch (entry->m_iKind) {
        case MJ_TILES_SAME_BG: delete static_cast<MahjongTilesSameBgInfo*>(entry); break;
        case MJ_TILES_SAME_BG_WITH_WORD: delete static_cast<MahjongTilesSameBgWithWordInfo*>(entry); break;
        case MJ_TILES_DIFF_BG_WITH_WORD: delete static_cast<MahjongTilesDiffBgWithWordInfo*>(entry); break;
        case MJ_TILES_DIFF_BG: delete static_cast<MahjongTilesDiffBgInfo*>(entry); break;
        default: delete entry; break;
    }
}

void MahjongTilesBase::clearTilesInfo() {
    for (MahjongTilesInfoBase* entry : m_vcTilesInfo) DeleteEntry(entry);
    m_vcTilesInfo.clear();
    // With a size of 0 Walkable refuses every position, so a cleared row answers all queries with
    // nothing. The gap table is left as it is.
    m_iMaxTileNum = 0;
    m_iKindFlag = 0;
    m_iReverse = 0;
}

void MahjongTilesBase::analyzeFile(const char* file, const char* section) {
    // Clearing first means that each early return below leaves an empty row, not the one read
    // before.
    clearTilesInfo();
    if (!file || !section) return;
    char value[kValueSize];
    GetConfValue(value, "tilesTypeNum", file, section, "0,0", kValueSize);
    // The shortest usable value, such as "1,1", has three characters. The last two numbers may be
    // left out and then stay 0.
    if (std::strlen(value) < 3) return;
    int count = 0, maxTileNum = 0, kindFlag = 0, reverse = 0;
    std::sscanf(value, "%d,%d,%d,%d", &count, &maxTileNum, &kindFlag, &reverse);
    if (count < 1 || maxTileNum < 1) return;
    if (maxTileNum > kMaxTileNum) {
        // The gap table has kMaxTileNum places: a longer row would be walked past it.
        engine::log("MahjongTilesBase::analyzeFile:section[%s],maxTileNum[%d] above %d, row left empty", section,
                    maxTileNum, kMaxTileNum);
        return;
    }
    if (count > kMaxEntries) {
        engine::log("MahjongTilesBase::analyzeFile:section[%s],count[%d] read as %d", section, count, kMaxEntries);
        count = kMaxEntries;
    }
    // These must be set before ReadLines, which checks ranges against the row size and may raise
    // the kind flag to 2.
    m_iMaxTileNum = maxTileNum;
    m_iKindFlag = kindFlag;
    m_iReverse = reverse;
    ReadLines(file, section, count);
}

// Kind and offset are declared outside the loop because a line that leaves them out takes those of
// the line before. All other fields start from their defaults on each line.
void MahjongTilesBase::ReadLines(const char* file, const char* section, int count) {
    char value[kValueSize];
    char word[kValueSize];
    char key[48];
    int kind = -1;
    float offsetX = 0, offsetY = 0;
    for (int i = 1; i <= count; ++i) {
        std::snprintf(key, sizeof key, "tilesType_%d", i);
        ReadValue(value, key, file, section);
        if (std::strlen(value) <= 6) continue;
        std::sscanf(value, "%d,{%f,%f}", &kind, &offsetX, &offsetY);
        if (!AllSane({offsetX, offsetY})) {
            engine::log("MahjongTilesBase::ReadLines:section[%s],line[%d] offset out of range, line refused", section, i);
            // Reset so that the following lines do not inherit the refused offset; the kind just
            // read does carry on.
            offsetX = offsetY = 0;
            continue;
        }
        std::snprintf(key, sizeof key, "tilesInfo_%d", i);
        ReadValue(value, key, file, section);
        if (std::strlen(value) <= 12) continue;
        std::snprintf(key, sizeof key, "tilesInfo_%d_word", i);
        ReadValue(word, key, file, section);

        float stepX = 0, stepY = 0, ratio = 1, wordX = 0, wordY = 0;
        // Zeroed because sscanf stops at the first field that does not match and would leave the
        // name unset. As %s ends at white space, a frame name cannot contain blanks.
        char name[kValueSize] = {};
        char format[kValueSize] = {};
        // Stays null when a case breaks early; that is how a case refuses its line. The checks
        // come before each `new`, so a refused line has nothing to free.
        MahjongTilesInfoBase* entry = nullptr;
        switch (kind) {
            case MJ_TILES_SAME_BG: {
                std::sscanf(value, "{%f,%f},%f,%255s", &stepX, &stepY, &ratio, name);
                if (!AllSane({stepX, stepY}) || !SaneRatio(ratio)) break;
                auto* info = new MahjongTilesSameBgInfo;
                info->m_strBgName = name;
                info->m_fRatio = ratio;
                entry = info;
                break;
            }
            case MJ_TILES_SAME_BG_WITH_WORD: {
                std::sscanf(value, "{%f,%f},%f,{%f,%f},%255s", &stepX, &stepY, &ratio, &wordX, &wordY, name);
                float skewX = 0, skewY = 0, scaleX = 1, scaleY = 1, rotation = 0;
                std::sscanf(word, "{%f,%f},{%f,%f},%f,%255s", &skewX, &skewY, &scaleX, &scaleY, &rotation, format);
                if (!AllSane({stepX, stepY, wordX, wordY, skewX, skewY, scaleX, scaleY, rotation}) || !SaneRatio(ratio)) break;
                auto* info = new MahjongTilesSameBgWithWordInfo;
                info->m_strBgName = name;
                info->m_fRatio = ratio;
                info->m_ptWordOffset = engine::Point(wordX, wordY);
                info->m_fWordSkewX = skewX;
                info->m_fWordSkewY = skewY;
                info->m_fWordScaleX = scaleX;
                info->m_fWordScaleY = scaleY;
                info->m_fWordRotation = rotation;
                // The entry is kept even without a usable face format: its backgrounds still show,
                // and getTileWord returns no sprite for it.
                if (!info->m_WordFormat.Parse(format)) {
                    engine::log("MahjongTilesBase::ReadLines:section[%s],line[%d] no face frame format, no faces", section, i);
                }
                entry = info;
                break;
            }
            case MJ_TILES_DIFF_BG_WITH_WORD:
            case MJ_TILES_DIFF_BG: {
                int a = 0, b = 0;
                if (kind == MJ_TILES_DIFF_BG_WITH_WORD) {
                    std::sscanf(value, "{%d,%d},{%f,%f},{%f,%f},%255s", &a, &b, &stepX, &stepY, &wordX, &wordY, name);
                } else {
                    std::sscanf(value, "{%d,%d},{%f,%f},%255s", &a, &b, &stepX, &stepY, name);
                }
                if (m_iMaxTileNum < kMinDiffBgTiles) {
                    // The face and spread formulas divide by the half row less one.
                    engine::log("MahjongTilesBase::ReadLines:section[%s],line[%d] kind %d in a row of %d, line refused",
                                section, i, kind, m_iMaxTileNum);
                    break;
                }
                // Widened before subtracting, since the difference of two extreme ints would
                // overflow an int.
                const long long span = std::llabs(static_cast<long long>(a) - static_cast<long long>(b)) + 1;
                // The range {1,7} spans 7 and fits only a row of 14; a row of odd size fits no
                // range. This test also bounds the list RangeNames builds, whatever numbers the
                // file gives.
                if (2 * span != m_iMaxTileNum || !AllSane({stepX, stepY, wordX, wordY})) break;
                if (kind == MJ_TILES_DIFF_BG) {
                    auto* info = new MahjongTilesDiffBgInfo;
                    info->m_vcBgName = RangeNames(a, b, name);
                    entry = info;
                } else {
                    float skewX = 0, skewY = 0, shiftX = 0, shiftY = 0, scaleX = 1, scaleY = 1, rotation = 0;
                    std::sscanf(word, "{%f,%f},{%f,%f},{%f,%f},%f,%255s", &skewX, &skewY, &shiftX, &shiftY, &scaleX,
                                &scaleY, &rotation, format);
                    if (!AllSane({skewX, skewY, shiftX, shiftY, scaleX, scaleY, rotation})) break;
                    auto* info = new MahjongTilesDiffBgWithWordInfo;
                    info->m_vcBgName = RangeNames(a, b, name);
                    info->m_ptWordOffset = engine::Point(wordX, wordY);
                    info->m_ptWordSkew = engine::Point(skewX, skewY);
                    info->m_ptWordShift = engine::Point(shiftX, shiftY);
                    info->m_fWordScaleX = scaleX;
                    info->m_fWordScaleY = scaleY;
                    info->m_fWordRotation = rotation;
                    if (!info->m_WordFormat.Parse(format)) {
                        engine::log("MahjongTilesBase::ReadLines:section[%s],line[%d] no face frame format, no faces", section,
                                    i);
                    }
                    entry = info;
                }
                // Reached only when an entry was made. The flag belongs to the whole row, so one
                // such line changes the draw order and the upper layer's spread for the other
                // entries too.
                m_iKindFlag = 2;
                break;
            }
            default:
                break;
        }
        if (!entry) {
            // A kind outside the four known ones, including the initial -1, is passed over without
            // a log line.
            if (kind >= MJ_TILES_SAME_BG && kind <= MJ_TILES_DIFF_BG) {
                engine::log("MahjongTilesBase::ReadLines:section[%s],line[%d],kind[%d] refused", section, i, kind);
            }
            continue;
        }
        entry->m_iKind = kind;
        entry->m_ptStep = engine::Point(stepX, stepY);
        entry->m_ptOffset = engine::Point(offsetX, offsetY);
        m_vcTilesInfo.push_back(entry);
    }
}

// --- gaps ------------------------------------------------------------------------------------

void MahjongTilesBase::setSubInterval(int index, float value) {
    // Gap i lies before position i. In a reversed row of 14, positions 0 and 1 are walked as 13
    // and 12, so the gap between them is entry 14 - 1 = 13. Index 0 then maps to 14, outside the
    // row, and is ignored.
    if (m_iReverse == 1) index = m_iMaxTileNum - index;
    if (index >= 0 && index < m_iMaxTileNum && index < kMaxTileNum) m_fSubInterval[index] = value;
}

// Clears the gap at `from` as well as those after it; a negative `from` clears from 0.
void MahjongTilesBase::resetSubIntervalAfterIndex(int from) {
    for (int k = from > 0 ? from : 0; k < m_iMaxTileNum; ++k) setSubInterval(k, 0);
}

void MahjongTilesBase::setSubIntervalMass(int start, int step, float value) {
    // A step of 0 or less would keep the loop below from ending. In a row of 14, start 2 and step
    // 3 set the gaps 2, 5, 8 and 11.
    if (step <= 0 || start < 0) return;
    for (int k = start; k < m_iMaxTileNum; k += step) setSubInterval(k, value);
}

// --- geometry --------------------------------------------------------------------------------

void MahjongTilesBase::caculatePosAndScale(int n, const engine::Point& step, float ratio, engine::Point* pos,
                                           float* scale) const {
    // Gap 0 shifts the whole row. Each further position adds one step at the current scale plus
    // its gap, and the gap counts in full steps that the ratio does not shrink. With step (10, 0),
    // ratio 0.5 and no gaps, position 2 lies at 10 + 5 = 15 with scale 0.25; a gap of 0.5 before
    // it would add 5.
    engine::Point at = step * m_fSubInterval[0];
    float s = 1;
    for (int i = 1; i <= n; ++i) {
        at += step * (s + m_fSubInterval[i]);
        s *= ratio;
    }
    *pos = at;
    *scale = s;
}

// The callers index the entry list and the gap table without further checks, so each place query
// must pass here first. In a reversed row of 14, position 0 is walked as 13.
bool MahjongTilesBase::Walkable(int position, int entry, int layer, int* walked) const {
    if (position < 0 || position >= m_iMaxTileNum || (layer != 0 && layer != 1)) return false;
    if (entry < 0 || entry >= static_cast<int>(m_vcTilesInfo.size())) return false;
    *walked = m_iReverse > 0 ? m_iMaxTileNum - 1 - position : position;
    return true;
}

const MahjongTilesInfoBase* MahjongTilesBase::GetEntry(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(m_vcTilesInfo.size())) return nullptr;
    return m_vcTilesInfo[static_cast<std::size_t>(entry)];
}

// Normally the first tile walked is drawn on top: in a row of 14 the weights fall from 14 to 1.
// With kind flag 2 they rise from 1 to 7 and fall from 7 to 1, so the middle of the row lies on
// top.
int MahjongTilesBase::OrderWeight(int walked) const {
    if (m_iKindFlag != 2) return m_iMaxTileNum - walked;
    return walked < m_iMaxTileNum / 2 ? walked + 1 : m_iMaxTileNum - walked;
}

// Share of the spread that pushes the upper layer's tiles outwards. In a row of 14 with kind flag
// 2, a background gets (7 - e) / 6 of it: all at the ends (e = 1), none in the middle (e = 7). A
// face gets (7.5 - e) / 7.5, from about 0.87 down to 0.07. The second half mirrors x only.
engine::Point MahjongTilesBase::StackSpread(int walked, bool face) const {
    const int e = OrderWeight(walked);
    engine::Point shift;
    if (face) {
        const float h = (m_iMaxTileNum + 1) * 0.5f;
        shift = m_ptStackSpread * ((h - static_cast<float>(e)) / h);
    } else {
        const int m = (m_iMaxTileNum + 1) / 2;
        if (m - 1 <= 0) return engine::Point();  // a kind flag of 2 in a row too short to spread
        shift = m_ptStackSpread * (static_cast<float>(m - e) / static_cast<float>(m - 1));
    }
    if (walked >= m_iMaxTileNum / 2) shift.x = -shift.x;
    return shift;
}

bool MahjongTilesBase::GetBgPlace(int position, int entry, int layer, MJTilePlace* place) const {
    int walked = 0;
    if (!Walkable(position, entry, layer, &walked)) return false;
    const MahjongTilesInfoBase* info = m_vcTilesInfo[static_cast<std::size_t>(entry)];
    const float l = static_cast<float>(layer);
    engine::Point pos;
    float scale = 1;
    *place = MJTilePlace();
    switch (info->m_iKind) {
        case MJ_TILES_SAME_BG:
        case MJ_TILES_SAME_BG_WITH_WORD: {
            const bool same = info->m_iKind == MJ_TILES_SAME_BG;
            // Both casts are made up front, but only the one that matches the kind is read.
            const auto* plain = static_cast<const MahjongTilesSameBgInfo*>(info);
            const auto* worded = static_cast<const MahjongTilesSameBgWithWordInfo*>(info);
            caculatePosAndScale(walked, info->m_ptStep, same ? plain->m_fRatio : worded->m_fRatio, &pos, &scale);
            // The frame pointer refers into the entry, so it holds only until the row is cleared
            // or read again.
            place->pFrame = same ? &plain->m_strBgName : &worded->m_strBgName;
            // Offset and layer shift shrink with the tile, so the layout keeps its proportions
            // along the row.
            place->ptPos = pos + info->m_ptOffset * scale + m_ptLayerOffset * (l * scale);
            place->fScaleX = place->fScaleY = scale;
            place->bFlipX = m_bFlipX;
            break;
        }
        case MJ_TILES_DIFF_BG:
        case MJ_TILES_DIFF_BG_WITH_WORD: {
            const std::vector<std::string>& names = info->m_iKind == MJ_TILES_DIFF_BG
                                                        ? static_cast<const MahjongTilesDiffBgInfo*>(info)->m_vcBgName
                                                        : static_cast<const MahjongTilesDiffBgWithWordInfo*>(info)->m_vcBgName;
            if (walked >= static_cast<int>(names.size())) return false;
            // Ratio 1 keeps the scale at 1; perspective comes from the different frames instead.
            caculatePosAndScale(walked, info->m_ptStep, 1, &pos, &scale);
            place->pFrame = &names[static_cast<std::size_t>(walked)];
            place->ptPos = pos + info->m_ptOffset + m_ptLayerOffset * l;
            // The second half repeats the first half's frames in reverse order, so flipping them
            // makes the row symmetrical. m_bFlipX has no effect on these kinds.
            place->bFlipX = walked >= m_iMaxTileNum / 2;
            break;
        }
        default:
            return false;
    }
    if (m_iKindFlag == 2 && layer == 1) place->ptPos += StackSpread(walked, false);
    // Doubling leaves an odd number free for each face directly above its background. In a row of
    // 14 the lower layer ends at 29 with its top face, and the upper one starts at 2 + 42 = 44,
    // above all of it.
    place->iZOrder = 2 * OrderWeight(walked) + 3 * m_iMaxTileNum * layer;
    return true;
}

bool MahjongTilesBase::GetWordPlace(int position, int entry, int layer, MJTilePlace* place,
                                    const MJFrameFormat** format) const {
    // Only the two kinds with faces get past the branches below; for the others the result is
    // false and `format` is not written. `format` may be null when only the place is wanted.
    int walked = 0;
    if (!Walkable(position, entry, layer, &walked)) return false;
    const MahjongTilesInfoBase* info = m_vcTilesInfo[static_cast<std::size_t>(entry)];
    const float l = static_cast<float>(layer);
    engine::Point pos;
    float scale = 1;
    *place = MJTilePlace();
    if (info->m_iKind == MJ_TILES_SAME_BG_WITH_WORD) {
        const auto* worded = static_cast<const MahjongTilesSameBgWithWordInfo*>(info);
        caculatePosAndScale(walked, info->m_ptStep, worded->m_fRatio, &pos, &scale);
        place->ptPos = pos + worded->m_ptWordOffset * scale + info->m_ptOffset * scale + m_ptLayerOffset * (l * scale);
        place->fRotation = worded->m_fWordRotation;
        place->fSkewX = worded->m_fWordSkewX;
        place->fSkewY = worded->m_fWordSkewY;
        place->fScaleX = worded->m_fWordScaleX * scale;
        place->fScaleY = worded->m_fWordScaleY * scale;
        if (format) *format = &worded->m_WordFormat;
    } else if (info->m_iKind == MJ_TILES_DIFF_BG_WITH_WORD) {
        const auto* worded = static_cast<const MahjongTilesDiffBgWithWordInfo*>(info);
        const int half = m_iMaxTileNum / 2;  // at least 2: such lines need 4 positions
        caculatePosAndScale(walked, info->m_ptStep, 1, &pos, &scale);
        // Runs from 1 at the start to 0 in the middle and on to -1 at the end. In a row of 14 the
        // half is 7: walked 0 gives 6/6, walked 6 and 7 give 0, walked 13 gives -6/6. Skew and
        // shift given for the edge thus fade towards the middle and are mirrored beyond it.
        const float t = walked < half ? static_cast<float>(half - 1 - walked) / static_cast<float>(half - 1)
                                      : static_cast<float>(half - walked) / static_cast<float>(half - 1);
        place->fSkewX = worded->m_ptWordSkew.x * t;
        place->fSkewY = worded->m_ptWordSkew.y * t;
        place->fScaleX = worded->m_fWordScaleX;
        place->fScaleY = worded->m_fWordScaleY;
        place->fRotation = worded->m_fWordRotation;
        place->ptPos = worded->m_ptWordOffset + worded->m_ptWordShift * t + pos + info->m_ptOffset + m_ptLayerOffset * l;
        if (format) *format = &worded->m_WordFormat;
    } else {
        return false;
    }
    if (m_iKindFlag == 2 && layer == 1) place->ptPos += StackSpread(walked, true);
    // One more than the background's order, so the face covers its own tile but stays below a
    // neighbour of higher weight.
    place->iZOrder = 2 * OrderWeight(walked) + 3 * m_iMaxTileNum * layer + 1;
    return true;
}

// A refused query gives a default Point, which the caller cannot tell from a real position.
engine::Point MahjongTilesBase::getTileBgPosOnly(int position, int entry, int layer) {
    MJTilePlace place;
    return GetBgPlace(position, entry, layer, &place) ? place.ptPos : engine::Point();
}

engine::Point MahjongTilesBase::getTileWordPosOnly(int position, int entry, int layer) {
    MJTilePlace place;
    return GetWordPlace(position, entry, layer, &place, nullptr) ? place.ptPos : engine::Point();
}

namespace {

engine::RefPtr<engine::Sprite> MakeSprite(const std::string& frame, const MJTilePlace& place) {
    // An empty name is what an unparsed range format or a missing frame field leads to; it ends
    // here without a sprite.
    if (frame.empty()) return nullptr;
    auto* sprite = new engine::Sprite();
    // Takes over the new sprite at once, so the early return for an unknown frame releases it.
    engine::RefPtr<engine::Sprite> held = engine::adoptRef(sprite);
    if (!sprite->initWithSpriteFrameName(frame)) return nullptr;  // logged by the engine
    sprite->setPosition(place.ptPos);
    sprite->setScaleX(place.fScaleX);
    sprite->setScaleY(place.fScaleY);
    if (place.fSkewX != 0) sprite->setSkewX(place.fSkewX);
    if (place.fSkewY != 0) sprite->setSkewY(place.fSkewY);
    if (place.fRotation != 0) sprite->setRotation(place.fRotation);
    if (place.bFlipX) sprite->setFlipX(true);
    // The sprite has no parent yet; the order stays on it for whoever adds it as a child.
    sprite->setZOrder(place.iZOrder);
    return held;
}

}  // namespace

engine::RefPtr<engine::Sprite> MahjongTilesBase::getTileBg(int position, int entry, int layer) {
    MJTilePlace place;
    if (!GetBgPlace(position, entry, layer, &place)) return nullptr;
    return MakeSprite(*place.pFrame, place);
}

engine::RefPtr<engine::Sprite> MahjongTilesBase::getTileWord(int position, int number, int entry, int layer) {
    MJTilePlace place;
    const MJFrameFormat* format = nullptr;
    // The order of the tests matters: `format` is set only when GetWordPlace succeeds.
    if (!GetWordPlace(position, entry, layer, &place, &format) || !format->bValid) return nullptr;
    return MakeSprite(format->Fill(number), place);
}

}  // namespace fourmj_Zuqhimvelo
