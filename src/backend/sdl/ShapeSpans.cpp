/*
 * Turns a rounded rectangle, or the band between two, into pixel rectangles by walking down its
 * rows. Each row's centre is tested against the shape's float edges, which gives one half-open
 * pixel span, or two where a ring has its hole. A writer local to each call joins equal
 * neighbouring rows, and rows between the corners go to it as one block.
 */
#include "backend/sdl/ShapeSpans.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

// Pixels [first, end) whose centres lie in [from, to).
struct Span {
    int first = 0, end = 0;
    bool empty() const { return end <= first; }
    friend bool operator==(Span, Span) = default;
};

// Pixel n has its centre at n + 0.5, so 2.5 gives 2 and 2.6 gives 3. Using the same rounding for
// both ends lets shapes that share an edge meet without a gap or a doubled pixel.
int FirstCentreAtOrAfter(float v) {
    return static_cast<int>(std::ceil(v - 0.5f));
}

Span Covered(float from, float to) {
    return {FirstCentreAtOrAfter(from), FirstCentreAtOrAfter(to)};
}

// The rows whose centres lie in the shape.
Span Rows(const PixelShape& s) {
    return Covered(s.y0, s.y1);
}

// Where the row whose centre is at y crosses the shape (empty outside it).
Span RowSpan(const PixelShape& s, float y) {
    if (y < s.y0 || y >= s.y1) return {};
    float inset = 0;
    // Positive only in a corner's rows, top or bottom. With y0 = 0, rx = ry = 4 and y = 0.5 it is
    // 3.5, so t is 0.875 and the inset about 2.06.
    float intoCorner = std::max(s.y0 + s.ry - y, y - (s.y1 - s.ry));
    if (intoCorner > 0 && s.ry > 0) {
        float t = std::min(intoCorner / s.ry, 1.0f);
        inset = s.rx * (1 - std::sqrt(std::max(0.0f, 1 - t * t)));
    }
    return Covered(s.x0 + inset, s.x1 - inset);
}

// Rows where the shape's edges run straight: [first, end).
Span StraightRows(const PixelShape& s) {
    return Covered(s.y0 + s.ry, s.y1 - s.ry);
}

// Collects rows of up to two spans, merging a row into the rectangles above when it repeats their spans.
class SpanWriter {
  public:
    explicit SpanWriter(std::vector<SDL_Rect>& out) : out_(out) { out_.clear(); }

    void Row(int y, int height, Span a, Span b = {}) {
        Span spans[2];
        int n = 0;
        if (!a.empty()) spans[n++] = a;
        if (!b.empty()) spans[n++] = b;
        // The last n rectangles in out_ must still be the previous row's, since a repeat grows
        // those. An empty row sets count_ to 0, so the next row starts new rectangles.
        bool repeats = n == count_ && y == bottom_ && n > 0;
        for (int i = 0; repeats && i < n; ++i) repeats = spans[i] == last_[i];
        if (repeats) {
            for (size_t i = out_.size() - static_cast<size_t>(n); i < out_.size(); ++i) out_[i].h += height;
        } else {
            for (int i = 0; i < n; ++i)
                out_.push_back({spans[i].first, y, spans[i].end - spans[i].first, height});
            for (int i = 0; i < n; ++i) last_[i] = spans[i];
            count_ = n;
        }
        bottom_ = y + height;
    }

  private:
    std::vector<SDL_Rect>& out_;
    Span last_[2];
    int count_ = 0;
    int bottom_ = 0;
};

// Columns are not cut: a span may reach past the clip's sides.
Span ClipRows(Span rows, const SDL_Rect& clip) {
    return {std::max(rows.first, clip.y), std::min(rows.end, clip.y + clip.h)};
}

float Centre(int row) {
    return static_cast<float>(row) + 0.5f;
}

}  // namespace

void FillSpans(const PixelShape& shape, const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
    SpanWriter writer(out);
    Span rows = ClipRows(Rows(shape), clip);
    Span straight = ClipRows(StraightRows(shape), clip);
    for (int y = rows.first; y < rows.end;) {
        // The straight rows are clipped too, so a clip that starts among them still meets this
        // test at its first row.
        if (y == straight.first && !straight.empty()) {
            writer.Row(y, straight.end - y, RowSpan(shape, Centre(y)));
            y = straight.end;
        } else {
            writer.Row(y, 1, RowSpan(shape, Centre(y)));
            ++y;
        }
    }
}

void RingSpans(const PixelShape& outer, const PixelShape& inner, const SDL_Rect& clip,
               std::vector<SDL_Rect>& out) {
    SpanWriter writer(out);
    Span rows = ClipRows(Rows(outer), clip);
    Span outerStraight = StraightRows(outer), innerStraight = StraightRows(inner);
    Span straight = ClipRows(
        {std::max(outerStraight.first, innerStraight.first), std::min(outerStraight.end, innerStraight.end)},
        clip);
    for (int y = rows.first; y < rows.end;) {
        // One centre can stand for the block only where both outlines run straight.
        int height = (y == straight.first && !straight.empty()) ? straight.end - y : 1;
        Span o = RowSpan(outer, Centre(y)), i = RowSpan(inner, Centre(y));
        if (i.empty())
            writer.Row(y, height, o);
        else
            writer.Row(y, height, {o.first, std::min(i.first, o.end)}, {std::max(i.end, o.first), o.end});
        y += height;
    }
}

}  // namespace backend
