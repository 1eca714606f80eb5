#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

// The four-seat Dou Di Zhu judge's tables of relation words. They are not typed in: on first
// use every shape of the judge's code table is enumerated as real card values, each list is
// turned into its relation word exactly as the judge builds it (sorted, and regrouped by
// count), and the word is stored with the shape code. Built once, then read only (the build
// is a thread-safe static initialisation).
class SRShapeWordTable {
public:
    static const SRShapeWordTable& Get();

    // Shape code of a word of 1..16 cards, 17..20 cards and 21..33 cards; -1 when none.
    int ShortCode(unsigned int word) const;
    int LongCode(unsigned int word, unsigned char ext) const;
    int LongerCode(unsigned int word, unsigned char ext, unsigned int tail) const;

    // Words that two shapes would both claim (kept for the first shape); 0 for a sound table.
    int ConflictCount() const { return m_iConflicts; }
    size_t WordCount() const { return m_mapShort.size() + m_mapLong.size() + m_mapLonger.size(); }

private:
    SRShapeWordTable();
    void AddShape(int code, const std::vector<char>& values);
    void AddWord(int code, const std::vector<char>& values);

    std::unordered_map<unsigned int, int> m_mapShort;
    std::unordered_map<uint64_t, int> m_mapLong;
    std::map<std::tuple<unsigned int, unsigned char, unsigned int>, int> m_mapLonger;
    int m_iConflicts = 0;
};
