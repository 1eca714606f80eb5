#include "ddz/rules/SanRenClueCard.h"

#include "ddz/rules/CardValue.h"
#include "ddz/rules/SanRenJudgeCard.h"

#include <algorithm>
#include <cstddef>

namespace ns_ddz_Zuqhimvelo {

SanRenClueCard::SanRenClueCard(const std::vector<int>& cards) : m_vcCard(cards) {
    SanRenJudgeCard::SortCardByValue(m_vcCard);
}

SanRenClueCard::~SanRenClueCard() = default;

void SanRenClueCard::DropTwosAndJokers() {
    m_vcCard.erase(std::remove_if(m_vcCard.begin(), m_vcCard.end(),
                                  [](int card) { return CheckCardValue(card) >= 15; }),
                   m_vcCard.end());
}

int SanRenClueCard::SearchPairCard(int after) {
    m_vcResult.clear();
    int bound = CheckCardValue(after);
    for (std::size_t i = m_vcCard.size(); i-- > 1;) {
        int value = CheckCardValue(m_vcCard[i]);
        if (value == CheckCardValue(m_vcCard[i - 1]) && value > bound) {
            m_vcResult.push_back(m_vcCard[i]);
            m_vcResult.push_back(m_vcCard[i - 1]);
            return m_vcCard[i - 1];
        }
    }
    return -1;
}

int SanRenClueCard::SearchSingleStraight(int after) {
    m_vcResult.clear();
    DropTwosAndJokers();
    // One card per value, lowest value first: the first met from the end of the list.
    std::vector<int> collected;
    for (std::size_t i = m_vcCard.size(); i-- > 0;)
        if (collected.empty() || CheckCardValue(collected.back()) != CheckCardValue(m_vcCard[i]))
            collected.push_back(m_vcCard[i]);
    int bound = CheckCardValue(after);
    for (std::size_t start = 0; start < collected.size(); ++start) {
        if (CheckCardValue(collected[start]) <= bound) continue;
        m_vcResult.assign(1, collected[start]);
        for (std::size_t j = start + 1; j < collected.size(); ++j)
            if (CheckCardValue(collected[j]) == CheckCardValue(m_vcResult.back()) + 1) m_vcResult.push_back(collected[j]);
        if (m_vcResult.size() >= 5) return m_vcResult.back();
    }
    m_vcResult.clear();
    return -1;
}

int SanRenClueCard::SearchPairSequence(int after) {
    m_vcResult.clear();
    DropTwosAndJokers();
    std::vector<int> working(m_vcCard.rbegin(), m_vcCard.rend());
    int last = after;
    int pairs = 0;
    for (std::size_t attempt = 0; attempt < working.size(); ++attempt) {
        SanRenClueCard finder(working);
        int found = finder.SearchPairCard(last);
        if (found == -1) break;
        if (pairs > 0 && CheckCardValue(found) == CheckCardValue(last) + 1) {
            m_vcResult.insert(m_vcResult.end(), finder.m_vcResult.begin(), finder.m_vcResult.end());
            ++pairs;
        } else {
            if (pairs >= 3) break;
            m_vcResult = finder.m_vcResult;
            pairs = 1;
        }
        last = found;
    }
    if (pairs >= 3) return m_vcResult.back();
    m_vcResult.clear();
    return -1;
}

}  // namespace ns_ddz_Zuqhimvelo
