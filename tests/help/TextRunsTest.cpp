#include <gtest/gtest.h>

#include <ostream>

#include "help/TextRuns.h"

// Found by gtest beside TextRun, for readable failures.
static std::ostream &operator<<(std::ostream &out, const TextRun &run)
{
    return out << run.begin << "-" << run.end << ":" << "plh"[run.kind];
}

namespace {

TEST(TextRuns, LinksWinOverHitsAndARunGoesToTheEndOfWhatItStartsIn)
{
    using R = TextRun;
    struct Case {
        long from, to;
        std::vector<TextRange> links, hits;
        std::vector<TextRun> runs;
    } cases[] = {
        {0, 10, {}, {}, {{0, 10, R::plain}}},
        {0, 10, {{2, 4}}, {{6, 8}}, {{0, 2, R::plain}, {2, 4, R::link}, {4, 6, R::plain}, {6, 8, R::hit},
                                      {8, 10, R::plain}}},
        // A hit inside a link shows as the link; a hit that starts before a
        // link runs across its begin.
        {0, 10, {{2, 6}}, {{3, 5}}, {{0, 2, R::plain}, {2, 6, R::link}, {6, 10, R::plain}}},
        {0, 10, {{4, 6}}, {{2, 5}}, {{0, 2, R::plain}, {2, 5, R::hit}, {5, 6, R::link}, {6, 10, R::plain}}},
        // Pieces end at the line piece's end.
        {3, 5, {{0, 4}}, {}, {{3, 4, R::link}, {4, 5, R::plain}}},
        {3, 5, {{4, 9}}, {}, {{3, 4, R::plain}, {4, 5, R::link}}},
        // The first link that holds a position decides; empty links hold none.
        {0, 6, {{2, 2}, {1, 5}, {0, 3}}, {}, {{0, 3, R::link}, {3, 5, R::link}, {5, 6, R::plain}}},
        {4, 4, {{0, 9}}, {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textRuns(c.from, c.to, c.links, c.hits), c.runs) << c.from << "-" << c.to;
}

}  // namespace
