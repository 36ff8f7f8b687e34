#include "art/sprite_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace {

using Polygon = std::vector<OutlinePoint>;

/// A piece with more corners gives its extra ones up, each at the least cost in area.
constexpr size_t MOST_CORNERS_A_PIECE = 8;
/// What a corner costs beside a pixel filled, when outlines are compared: corners are cheap, but not free.
constexpr double CORNER_COST = 256.0;
/// An outline that leaves out less of the rectangle than this is not worth its corners.
constexpr double LEAST_SAVING = 0.1;
/// A clear gap this narrow between two visible stretches of a band is filled rather than split.
constexpr int NARROWEST_GAP = 24;
constexpr int LOWEST_BAND = 16;
constexpr std::array BAND_COUNTS = {1, 2, 3, 4, 6, 8, 12};
constexpr double NO_LENGTH = 1e-9;
/// In square pixels: a corner whose neighbours enclose less with it is in line with them.
constexpr double FLAT_AREA = 1e-6;
/// In pixels.
constexpr double SHORTEST_SIDE = 1.0;

/// The pixels that the outline must cover: those within the reach of a visible one, in either direction.
class Coverage {
public:
    Coverage(const Image& image, int reach) : m_Width(image.Width()), m_Height(image.Height()) {
        std::vector<uint8_t> visible(Cells());
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x) {
                visible[Index(x, y)] = image.At(x, y).alpha > 0 ? 1 : 0;
            }
        }
        m_Covered = Spread(Spread(visible, reach, true), reach, false);
    }

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] bool At(int x, int y) const { return m_Covered[Index(x, y)] != 0; }
    [[nodiscard]] bool Any() const { return std::ranges::find(m_Covered, 1) != m_Covered.end(); }

private:
    [[nodiscard]] size_t Cells() const { return static_cast<size_t>(m_Width) * m_Height; }
    [[nodiscard]] size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_Width + x; }

    /// Marks each cell within `reach` of a marked one, along rows or along columns.
    [[nodiscard]] std::vector<uint8_t> Spread(const std::vector<uint8_t>& cells, int reach, bool alongRows) const {
        const int length = alongRows ? m_Width : m_Height;
        const int lines = alongRows ? m_Height : m_Width;
        const size_t step = alongRows ? 1 : static_cast<size_t>(m_Width);
        const size_t lineStep = alongRows ? static_cast<size_t>(m_Width) : 1;
        std::vector<uint8_t> spread(cells.size());
        // How many cells of the line are marked before each.
        std::vector<int> marked(length + 1);
        for (int line = 0; line < lines; ++line) {
            const size_t first = line * lineStep;
            for (int i = 0; i < length; ++i) {
                marked[i + 1] = marked[i] + cells[first + i * step];
            }
            for (int i = 0; i < length; ++i) {
                const int from = std::max(0, i - reach);
                const int to = std::min(length, i + reach + 1);
                spread[first + i * step] = marked[to] > marked[from] ? 1 : 0;
            }
        }
        return spread;
    }

    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Covered;
};

double Cross(OutlinePoint origin, OutlinePoint a, OutlinePoint b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

double AreaOf(const Polygon& polygon) {
    double twice = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const OutlinePoint from = polygon[i];
        const OutlinePoint to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) * 0.5;
}

/// Counter-clockwise, as x runs right and y up, with no three corners in a line.
Polygon ConvexHull(Polygon points) {
    std::ranges::sort(points, [](OutlinePoint a, OutlinePoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) {
        return points;
    }
    Polygon hull(2 * points.size());
    size_t count = 0;
    const auto add = [&](OutlinePoint point, size_t least) {
        while (count >= least && Cross(hull[count - 2], hull[count - 1], point) <= 0.0) {
            --count;
        }
        hull[count++] = point;
    };
    for (const OutlinePoint point : points) {
        add(point, 2);
    }
    const size_t lower = count + 1;
    for (size_t i = points.size() - 1; i-- > 0;) {
        add(points[i], lower);
    }
    hull.resize(count - 1);
    return hull;
}

/// Takes away the side whose neighbours, drawn on until they meet, add the least area, until few enough are left;
/// Where the sides before `from` and after `to` meet when drawn on beyond them, in place of the side from `from` to
/// `to`; none when they turn half a circle or more between them, or meet behind `from`.
std::optional<OutlinePoint> SidesMeeting(OutlinePoint before, OutlinePoint from, OutlinePoint to, OutlinePoint after) {
    const OutlinePoint alongBefore{from.x - before.x, from.y - before.y};
    const OutlinePoint alongAfter{after.x - to.x, after.y - to.y};
    const double turn = alongBefore.x * alongAfter.y - alongBefore.y * alongAfter.x;
    if (turn <= NO_LENGTH) {
        return std::nullopt;
    }
    const double t = ((to.x - from.x) * alongAfter.y - (to.y - from.y) * alongAfter.x) / turn;
    if (t < 0.0) {
        return std::nullopt;
    }
    return OutlinePoint{from.x + alongBefore.x * t, from.y + alongBefore.y * t};
}

/// what is added lies outside, so the polygon still holds all it held.
Polygon Reduced(Polygon polygon, size_t mostCorners) {
    while (polygon.size() > mostCorners) {
        const size_t count = polygon.size();
        double leastAdded = std::numeric_limits<double>::infinity();
        size_t best = count;
        OutlinePoint bestMeeting;
        for (size_t i = 0; i < count; ++i) {
            const OutlinePoint before = polygon[(i + count - 1) % count];
            const OutlinePoint from = polygon[i];
            const OutlinePoint to = polygon[(i + 1) % count];
            const std::optional<OutlinePoint> meeting = SidesMeeting(before, from, to, polygon[(i + 2) % count]);
            if (!meeting) {
                continue;
            }
            const double added = std::abs(Cross(from, to, *meeting)) * 0.5;
            if (added < leastAdded) {
                leastAdded = added;
                best = i;
                bestMeeting = *meeting;
            }
        }
        if (best == count) {
            break;
        }
        polygon[best] = bestMeeting;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((best + 1) % count));
    }
    return polygon;
}

/// The part of a convex polygon inside a rectangle.
Polygon Clipped(Polygon polygon, OutlinePoint min, OutlinePoint max) {
    const auto cut = [&polygon](auto inside, auto meeting) {
        Polygon kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const OutlinePoint from = polygon[i];
            const OutlinePoint to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) {
                kept.push_back(from);
            }
            if (inside(from) != inside(to)) {
                kept.push_back(meeting(from, to));
            }
        }
        polygon = std::move(kept);
    };
    const auto atX = [](double x) {
        return [x](OutlinePoint from, OutlinePoint to) {
            return OutlinePoint{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
        };
    };
    const auto atY = [](double y) {
        return [y](OutlinePoint from, OutlinePoint to) {
            return OutlinePoint{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
        };
    };
    cut([&](OutlinePoint p) { return p.x >= min.x; }, atX(min.x));
    cut([&](OutlinePoint p) { return p.x <= max.x; }, atX(max.x));
    cut([&](OutlinePoint p) { return p.y >= min.y; }, atY(min.y));
    cut([&](OutlinePoint p) { return p.y <= max.y; }, atY(max.y));
    return polygon;
}

/// Without corners that lie on the line between their neighbours, and without sides too short to say which way the
/// texture runs: a sliver of a triangle maps pixels to texels by a matrix too close to singular to trust. A short side
/// goes as `Reduced` takes one away, where its neighbours meet within `min` and `max`.
Polygon Tidied(Polygon polygon, OutlinePoint min, OutlinePoint max) {
    bool changed = true;
    while (changed && polygon.size() >= 3) {
        changed = false;
        const size_t count = polygon.size();
        for (size_t i = 0; i < count && !changed; ++i) {
            const OutlinePoint before = polygon[(i + count - 1) % count];
            const OutlinePoint from = polygon[i];
            const OutlinePoint to = polygon[(i + 1) % count];
            if (std::abs(Cross(before, from, to)) * 0.5 < FLAT_AREA) {
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                continue;
            }
            if (std::hypot(to.x - from.x, to.y - from.y) >= SHORTEST_SIDE || count <= 3) {
                continue;
            }
            const std::optional<OutlinePoint> meeting = SidesMeeting(before, from, to, polygon[(i + 2) % count]);
            if (!meeting || meeting->x < min.x - NO_LENGTH || meeting->y < min.y - NO_LENGTH ||
                meeting->x > max.x + NO_LENGTH || meeting->y > max.y + NO_LENGTH) {
                continue;
            }
            polygon[i] = *meeting;
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((i + 1) % count));
            changed = true;
        }
    }
    return polygon;
}

/// A fan from the corner whose thinnest triangle is the widest.
std::vector<int> Fanned(const Polygon& piece, int first) {
    const int count = static_cast<int>(piece.size());
    int apex = 0;
    double widest = -1.0;
    for (int candidate = 0; candidate < count; ++candidate) {
        double thinnest = std::numeric_limits<double>::infinity();
        for (int corner = 1; corner + 1 < count; ++corner) {
            thinnest = std::min(thinnest, std::abs(Cross(piece[candidate], piece[(candidate + corner) % count],
                                                         piece[(candidate + corner + 1) % count])));
        }
        if (thinnest > widest) {
            widest = thinnest;
            apex = candidate;
        }
    }
    std::vector<int> indices;
    for (int corner = 1; corner + 1 < count; ++corner) {
        indices.insert(indices.end(),
                       {first + apex, first + (apex + corner) % count, first + (apex + corner + 1) % count});
    }
    return indices;
}

/// The covered pixels of columns `left` to `right` within the rows `top` to `bottom`, as one convex piece.
Polygon PieceOf(const Coverage& coverage, int left, int right, int top, int bottom) {
    Polygon corners;
    for (int y = top; y < bottom; ++y) {
        int first = right;
        int last = left - 1;
        for (int x = left; x < right; ++x) {
            if (coverage.At(x, y)) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (last >= first) {
            for (const double row : {y, y + 1}) {
                corners.push_back({static_cast<double>(first), row});
                corners.push_back({static_cast<double>(last + 1), row});
            }
        }
    }
    const OutlinePoint min{static_cast<double>(left), static_cast<double>(top)};
    const OutlinePoint max{static_cast<double>(right), static_cast<double>(bottom)};
    return Tidied(Clipped(Reduced(ConvexHull(std::move(corners)), MOST_CORNERS_A_PIECE), min, max), min, max);
}

/// A band's covered columns in stretches, split where a clear gap is wide enough to be worth it.
std::vector<Polygon> PiecesOfBand(const Coverage& coverage, int top, int bottom) {
    std::vector<bool> used(coverage.Width());
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < coverage.Width(); ++x) {
            if (coverage.At(x, y)) {
                used[x] = true;
            }
        }
    }
    std::vector<Polygon> pieces;
    int x = 0;
    while (x < coverage.Width()) {
        if (!used[x]) {
            ++x;
            continue;
        }
        const int left = x;
        int right = x + 1;
        for (int next = right; next < coverage.Width() && next - right < NARROWEST_GAP; ++next) {
            if (used[next]) {
                right = next + 1;
            }
        }
        if (Polygon piece = PieceOf(coverage, left, right, top, bottom); piece.size() >= 3) {
            pieces.push_back(std::move(piece));
        }
        x = right;
    }
    return pieces;
}

std::vector<Polygon> PiecesInBands(const Coverage& coverage, int bands) {
    const int bandHeight = (coverage.Height() + bands - 1) / bands;
    std::vector<Polygon> pieces;
    for (int top = 0; top < coverage.Height(); top += bandHeight) {
        std::ranges::move(PiecesOfBand(coverage, top, std::min(coverage.Height(), top + bandHeight)),
                          std::back_inserter(pieces));
    }
    return pieces;
}

double Cost(const std::vector<Polygon>& pieces) {
    double cost = 0.0;
    for (const Polygon& piece : pieces) {
        cost += AreaOf(piece) + CORNER_COST * static_cast<double>(piece.size());
    }
    return cost;
}

SpriteOutline WholeRectangle(const Image& image) {
    const auto width = static_cast<double>(image.Width());
    const auto height = static_cast<double>(image.Height());
    return {.isWholePicture = true,
            .corners = {{0, 0}, {width, 0}, {width, height}, {0, height}},
            .indices = {0, 1, 2, 0, 2, 3}};
}

} // namespace

double SpriteOutline::Area() const {
    double area = 0.0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        area += std::abs(Cross(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]])) * 0.5;
    }
    return area;
}

SpriteOutline OutlineOf(const Image& image, int reach) {
    const Coverage coverage(image, reach);
    if (!coverage.Any()) {
        return WholeRectangle(image);
    }
    std::vector<Polygon> best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (const int bands : BAND_COUNTS) {
        if (bands > 1 && image.Height() / bands < LOWEST_BAND) {
            break;
        }
        std::vector<Polygon> pieces = PiecesInBands(coverage, bands);
        if (const double cost = Cost(pieces); cost < bestCost) {
            bestCost = cost;
            best = std::move(pieces);
        }
    }
    SpriteOutline outline{.isWholePicture = false, .corners = {}, .indices = {}};
    for (const Polygon& piece : best) {
        const auto first = static_cast<int>(outline.corners.size());
        outline.corners.insert(outline.corners.end(), piece.begin(), piece.end());
        std::ranges::copy(Fanned(piece, first), std::back_inserter(outline.indices));
    }
    const double whole = static_cast<double>(image.Width()) * image.Height();
    return outline.Area() > whole * (1.0 - LEAST_SAVING) ? WholeRectangle(image) : outline;
}
