#ifndef QUORVEL_TEXTRUNS_H
#define QUORVEL_TEXTRUNS_H

#include <vector>

// A piece of a help text as the help window draws it: plain, a link or a
// search hit, each in its own colour. Offsets count characters of the text,
// begin inclusive, end exclusive.
struct TextRun {
    enum Kind { plain, link, hit };
    long begin;
    long end;
    Kind kind;

    bool operator==(const TextRun &o) const { return begin == o.begin && end == o.end && kind == o.kind; }
};

struct TextRange {
    long begin;
    long end;
};

// The runs that cover from to to. A position inside a link (the first that
// holds it) starts a link run to that link's end; else one inside a hit
// starts a hit run to the hit's end; else a plain run goes to the next
// begin of a link or hit. Every run ends at to at the latest, and a run
// that starts inside a link or hit goes to its end even across the begin
// of another.
std::vector<TextRun> textRuns(long from, long to, const std::vector<TextRange> &links,
                              const std::vector<TextRange> &hits);

#endif
