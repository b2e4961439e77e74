/*
 * Cuts a span of help text into runs for drawing. It walks from the start and asks at each
 * position which range holds it, and links take precedence over hits.
 */
#include "help/TextRuns.h"

#include <algorithm>

namespace {

// Scans ranges in list order and returns the first one with begin <= at < end.
const TextRange *holding(const std::vector<TextRange> &ranges, long at)
{
    for (const TextRange &r : ranges)
        if (r.begin <= at && at < r.end)
            return &r;
    return nullptr;
}

}  // namespace

std::vector<TextRun> textRuns(long from, long to, const std::vector<TextRange> &links,
                              const std::vector<TextRange> &hits)
{
    std::vector<TextRun> runs;
    for (long at = from; at < to;) {
        TextRun run{at, to, TextRun::plain};
        if (const TextRange *link = holding(links, at)) {
            run = {at, std::min(link->end, to), TextRun::link};
        } else if (const TextRange *hit = holding(hits, at)) {
            run = {at, std::min(hit->end, to), TextRun::hit};
        } else {
            // For example, with at 0, to 20 and only a hit at 5–9, this gives plain 0–5, then a
            // hit run 5–9, then plain 9–20.
            for (const std::vector<TextRange> *ranges : {&links, &hits})
                for (const TextRange &r : *ranges)
                    if (r.begin > at && r.begin < run.end)
                        run.end = r.begin;
        }
        runs.push_back(run);
        at = run.end;
    }
    return runs;
}
