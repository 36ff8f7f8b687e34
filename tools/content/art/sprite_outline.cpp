#include "art/sprite_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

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
/// A band is cut at most at about this many columns within its covered stretches, and never at closer ones.
constexpr int MOST_CUTS_A_BAND = 48;
constexpr int LEAST_CUT_STEP = 8;
constexpr int LOWEST_BAND = 16;
constexpr std::array BAND_COUNTS = {1, 2, 3, 4, 6, 8, 12};
constexpr double NO_LENGTH = 1e-9;
/// In square pixels: a corner whose neighbours enclose less with it is in line with them.
constexpr double FLAT_AREA = 1e-6;
/// In pixels.
constexpr double SHORTEST_SIDE = 1.0;
/// How far, in pixels, a rectangle's side may be moved in from corners near it.
constexpr int MOST_SIDE_STEPS = 4;
/// A stack of opaque slices narrower or lower than this, in pixels, covers no whole tile of the screen when drawn at
/// about its size, and stays in its slices.
constexpr double LEAST_CORE_SIDE = 48.0;
/// How far in from its sides, in pixels, the large triangles of a joined stack of slices begin, at the least.
constexpr double CORE_FRAME = 4.0;
/// In pixels: a frame with a thinner triangle leaves the stack to be drawn as its slices were.
constexpr double THINNEST_FRAME_TRIANGLE = 0.3;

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

    /// Rows become columns: a shape that runs down the picture is cut into bands across it.
    [[nodiscard]] Coverage Transposed() const {
        Coverage transposed(m_Height, m_Width);
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x) {
                transposed.m_Covered[transposed.Index(y, x)] = m_Covered[Index(x, y)];
            }
        }
        return transposed;
    }

private:
    Coverage(int width, int height) : m_Width(width), m_Height(height), m_Covered(Cells()) {}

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

/// Where a band's covered pixels begin and end in each of its rows, seen from chosen columns: enough to find each
/// row's covered stretch within any two of them at once.
class BandRows {
public:
    BandRows(const Coverage& coverage, int top, int bottom, const std::vector<int>& columns)
        : m_Top(top),
          m_Columns(columns.size()),
          m_FirstFrom((bottom - top) * m_Columns),
          m_LastBefore((bottom - top) * m_Columns) {
        for (int y = top; y < bottom; ++y) {
            int last = -1;
            size_t column = 0;
            for (int x = 0; x <= coverage.Width(); ++x) {
                for (; column < m_Columns && columns[column] == x; ++column) {
                    m_LastBefore[Index(y, column)] = last;
                }
                if (x < coverage.Width() && coverage.At(x, y)) {
                    last = x;
                }
            }
            int first = coverage.Width();
            column = m_Columns;
            for (int x = coverage.Width(); x >= 0; --x) {
                if (x < coverage.Width() && coverage.At(x, y)) {
                    first = x;
                }
                for (; column > 0 && columns[column - 1] == x; --column) {
                    m_FirstFrom[Index(y, column - 1)] = first;
                }
            }
        }
    }

    /// The first covered pixel of the row at or after the column numbered `from`, and the last before `to`.
    [[nodiscard]] int FirstFrom(int y, size_t from) const { return m_FirstFrom[Index(y, from)]; }
    [[nodiscard]] int LastBefore(int y, size_t to) const { return m_LastBefore[Index(y, to)]; }

private:
    [[nodiscard]] size_t Index(int y, size_t column) const { return (y - m_Top) * m_Columns + column; }

    int m_Top;
    size_t m_Columns;
    std::vector<int> m_FirstFrom;
    std::vector<int> m_LastBefore;
};

/// The covered pixels between the chosen columns numbered `from` and `to`, within the rows `top` to `bottom`, as one
/// convex piece.
Polygon PieceOf(const BandRows& rows, const std::vector<int>& columns, size_t from, size_t to, int top, int bottom) {
    const int left = columns[from];
    const int right = columns[to];
    Polygon corners;
    for (int y = top; y < bottom; ++y) {
        const int first = rows.FirstFrom(y, from);
        if (first >= right) {
            continue;
        }
        const int last = rows.LastBefore(y, to);
        for (const double row : {y, y + 1}) {
            corners.push_back({static_cast<double>(first), row});
            corners.push_back({static_cast<double>(last + 1), row});
        }
    }
    const OutlinePoint min{static_cast<double>(left), static_cast<double>(top)};
    const OutlinePoint max{static_cast<double>(right), static_cast<double>(bottom)};
    return Tidied(Clipped(Reduced(ConvexHull(std::move(corners)), MOST_CORNERS_A_PIECE), min, max), min, max);
}

double CostOf(const Polygon& piece) {
    return AreaOf(piece) + CORNER_COST * static_cast<double>(piece.size());
}

/// The columns at which a band may be cut: where each stretch of covered columns begins and ends and, in an outline
/// cut close, steps within the stretches, at most about `MOST_CUTS_A_BAND` of them in all. Otherwise a stretch runs on
/// over a clear gap narrower than `NARROWEST_GAP`.
std::vector<int> CutsOfBand(const std::vector<bool>& used, bool cutsClose) {
    const int width = static_cast<int>(used.size());
    const int step = cutsClose ? std::max(LEAST_CUT_STEP, width / MOST_CUTS_A_BAND) : width + 1;
    std::vector<int> cuts;
    for (int x = 0; x < width; ++x) {
        if (!used[x]) {
            continue;
        }
        int end = x + 1;
        for (int next = end; next < width && (cutsClose ? used[next] : next - end < NARROWEST_GAP); ++next) {
            if (used[next]) {
                end = next + 1;
            }
        }
        for (int cut = x; cut < end; cut += step) {
            cuts.push_back(cut);
        }
        cuts.push_back(end);
        x = end;
    }
    return cuts;
}

/// A band's covered columns cut into stretches, each a piece: where to cut is what costs least in pixels and corners
/// together, so that a strip that crosses the band slantwise, or two that cross it apart, is not one piece with the
/// clear between them.
std::vector<Polygon> PiecesOfBand(const Coverage& coverage, int top, int bottom, bool cutsClose) {
    std::vector<bool> used(coverage.Width());
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < coverage.Width(); ++x) {
            if (coverage.At(x, y)) {
                used[x] = true;
            }
        }
    }
    const std::vector<int> cuts = CutsOfBand(used, cutsClose);
    if (cuts.empty()) {
        return {};
    }
    const BandRows rows(coverage, top, bottom, cuts);
    // The least cost of the band up to each cut, and the cut that its last piece begins at.
    std::vector<double> least(cuts.size(), std::numeric_limits<double>::infinity());
    std::vector<size_t> begins(cuts.size(), 0);
    least[0] = 0.0;
    std::map<std::pair<size_t, size_t>, Polygon> pieces;
    for (size_t to = 1; to < cuts.size(); ++to) {
        // A stretch of clear columns alone costs nothing, and no piece ends in it.
        if (!used[cuts[to] - 1]) {
            least[to] = least[to - 1];
            begins[to] = to - 1;
            continue;
        }
        for (size_t from = to; from-- > 0;) {
            if (!used[cuts[from]]) {
                // A piece reaches over a clear stretch only where it is narrow.
                if (cuts[from + 1] - cuts[from] >= NARROWEST_GAP) {
                    break;
                }
                continue;
            }
            Polygon piece = PieceOf(rows, cuts, from, to, top, bottom);
            const double cost = least[from] + (piece.size() >= 3 ? CostOf(piece) : 0.0);
            if (cost < least[to]) {
                least[to] = cost;
                begins[to] = from;
                pieces[{from, to}] = std::move(piece);
            }
        }
    }
    std::vector<Polygon> chosen;
    for (size_t to = cuts.size() - 1; to > 0; to = begins[to]) {
        Polygon& piece = pieces[{begins[to], to}];
        if (piece.size() >= 3) {
            chosen.push_back(std::move(piece));
        }
    }
    std::ranges::reverse(chosen);
    return chosen;
}

std::vector<Polygon> PiecesInBands(const Coverage& coverage, int bands, bool cutsClose) {
    const int bandHeight = (coverage.Height() + bands - 1) / bands;
    std::vector<Polygon> pieces;
    for (int top = 0; top < coverage.Height(); top += bandHeight) {
        std::ranges::move(PiecesOfBand(coverage, top, std::min(coverage.Height(), top + bandHeight), cutsClose),
                          std::back_inserter(pieces));
    }
    return pieces;
}

/// Pieces of a transposed coverage, laid back over the picture, still counter-clockwise.
std::vector<Polygon> Transposed(std::vector<Polygon> pieces) {
    for (Polygon& piece : pieces) {
        for (OutlinePoint& corner : piece) {
            std::swap(corner.x, corner.y);
        }
        std::ranges::reverse(piece);
    }
    return pieces;
}

double Cost(const std::vector<Polygon>& pieces) {
    double cost = 0.0;
    for (const Polygon& piece : pieces) {
        cost += CostOf(piece);
    }
    return cost;
}

SpriteOutline WholeRectangle(const Image& image) {
    const auto width = static_cast<double>(image.Width());
    const auto height = static_cast<double>(image.Height());
    return {.isWholePicture = true,
            .corners = {{0, 0}, {width, 0}, {width, height}, {0, height}},
            .indices = {0, 1, 2, 0, 2, 3},
            .opaqueIndices = {}};
}

} // namespace

double SpriteOutline::Area() const {
    double area = 0.0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        area += std::abs(Cross(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]])) * 0.5;
    }
    return area;
}

SpriteOutline OutlineOf(const Image& image, int reach, bool cutsClose) {
    const Coverage coverage(image, reach);
    if (!coverage.Any()) {
        return WholeRectangle(image);
    }
    std::vector<Polygon> best;
    double bestCost = std::numeric_limits<double>::infinity();
    // Bands across the picture and, cut close, bands down it too, for shapes that run down it.
    std::optional<Coverage> transposed;
    for (const bool isDown : {false, true}) {
        if (isDown && !cutsClose) {
            break;
        }
        if (isDown) {
            transposed = coverage.Transposed();
        }
        const Coverage& cut = isDown ? *transposed : coverage;
        for (const int bands : BAND_COUNTS) {
            if (bands > 1 && cut.Height() / bands < LOWEST_BAND) {
                break;
            }
            std::vector<Polygon> pieces = PiecesInBands(cut, bands, cutsClose);
            if (const double cost = Cost(pieces); cost < bestCost) {
                bestCost = cost;
                best = isDown ? Transposed(std::move(pieces)) : std::move(pieces);
            }
        }
    }
    SpriteOutline outline{.isWholePicture = false, .corners = {}, .indices = {}, .opaqueIndices = {}};
    for (const Polygon& piece : best) {
        const auto first = static_cast<int>(outline.corners.size());
        outline.corners.insert(outline.corners.end(), piece.begin(), piece.end());
        std::ranges::copy(Fanned(piece, first), std::back_inserter(outline.indices));
    }
    const double whole = static_cast<double>(image.Width()) * image.Height();
    return outline.Area() > whole * (1.0 - LEAST_SAVING) ? WholeRectangle(image) : outline;
}

namespace {

constexpr uint8_t OPAQUE = 255;

/// Whether each pixel is opaque together with all within `reach` of it, the picture's edge counting as clear.
std::vector<uint8_t> SolidPixels(const Image& image, int reach) {
    const int width = image.Width();
    const int height = image.Height();
    // How many pixels that let something through lie before each one, along its row or down its column.
    const auto solidAlong = [reach](const std::vector<uint8_t>& solid, int length, int lines, size_t step,
                                    size_t lineStep) {
        std::vector<uint8_t> kept(solid.size());
        std::vector<int> clear(length + 1);
        for (int line = 0; line < lines; ++line) {
            const size_t first = line * lineStep;
            for (int i = 0; i < length; ++i) {
                clear[i + 1] = clear[i] + (solid[first + i * step] == 0 ? 1 : 0);
            }
            for (int i = 0; i < length; ++i) {
                const bool inside = i - reach >= 0 && i + reach < length;
                kept[first + i * step] = inside && clear[i + reach + 1] == clear[i - reach] ? 1 : 0;
            }
        }
        return kept;
    };
    std::vector<uint8_t> solid(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            solid[static_cast<size_t>(y) * width + x] = image.At(x, y).alpha == OPAQUE ? 1 : 0;
        }
    }
    solid = solidAlong(solid, width, height, 1, static_cast<size_t>(width));
    return solidAlong(solid, height, width, static_cast<size_t>(width), 1);
}

/// Splits a convex polygon along the line where the coordinate `axis` (0 for x) is `value`: the part below it and
/// the part above. A point is worked out from the side's ends in one order, so that two pieces meeting at a side
/// share their corners exactly.
std::pair<Polygon, Polygon> SplitAlong(const Polygon& polygon, int axis, double value) {
    const auto along = [axis](OutlinePoint point) { return axis == 0 ? point.x : point.y; };
    Polygon below;
    Polygon above;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const OutlinePoint from = polygon[i];
        const OutlinePoint to = polygon[(i + 1) % polygon.size()];
        if (along(from) <= value) {
            below.push_back(from);
        }
        if (along(from) >= value) {
            above.push_back(from);
        }
        if ((along(from) < value && along(to) > value) || (along(from) > value && along(to) < value)) {
            const bool ordered = std::tie(from.x, from.y) < std::tie(to.x, to.y);
            const OutlinePoint first = ordered ? from : to;
            const OutlinePoint last = ordered ? to : from;
            const double share = (value - along(first)) / (along(last) - along(first));
            OutlinePoint meeting{first.x + (last.x - first.x) * share, first.y + (last.y - first.y) * share};
            (axis == 0 ? meeting.x : meeting.y) = value;
            below.push_back(meeting);
            above.push_back(meeting);
        }
    }
    return {below, above};
}

/// The largest rectangle of marked cells at least `NARROWEST_OPAQUE_RECTANGLE` either way; an empty one where none is.
PixelBox LargestRectangle(const std::vector<uint8_t>& solid, int width, int height) {
    // Row by row, how many solid pixels stand in each column down to it; the largest rectangle under that skyline is
    // the largest that ends at the row.
    std::vector<int> standing(width + 1, 0);
    std::vector<int> rising;
    PixelBox best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            standing[x] = solid[static_cast<size_t>(y) * width + x] != 0 ? standing[x] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && standing[rising.back()] >= standing[x]) {
                const int tall = standing[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const int wide = x - left;
                if (static_cast<int64_t>(tall) * wide > static_cast<int64_t>(best.width) * best.height &&
                    tall >= NARROWEST_OPAQUE_RECTANGLE && wide >= NARROWEST_OPAQUE_RECTANGLE) {
                    best = {left, y + 1 - tall, wide, tall};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

} // namespace

std::vector<PixelBox> OpaqueRectanglesOf(const Image& image, int reach, int64_t leastArea) {
    const int width = image.Width();
    const int height = image.Height();
    std::vector<PixelBox> rectangles;
    if (width < NARROWEST_OPAQUE_RECTANGLE || height < NARROWEST_OPAQUE_RECTANGLE) {
        return rectangles;
    }
    std::vector<uint8_t> solid = SolidPixels(image, reach);
    int64_t solidLeft = std::ranges::count(solid, 1);
    int64_t area = 0;
    while (rectangles.size() < MOST_OPAQUE_RECTANGLES && solidLeft >= LEAST_OPAQUE_RECTANGLE_AREA) {
        const PixelBox best = LargestRectangle(solid, width, height);
        const int64_t bestArea = static_cast<int64_t>(best.width) * best.height;
        if (bestArea < LEAST_OPAQUE_RECTANGLE_AREA) {
            break;
        }
        rectangles.push_back(best);
        area += bestArea;
        solidLeft -= bestArea;
        for (int y = best.y; y < best.Bottom(); ++y) {
            std::fill_n(solid.begin() + static_cast<std::ptrdiff_t>(y) * width + best.x, best.width, uint8_t{0});
        }
    }
    if (area < leastArea) {
        rectangles.clear();
    }
    return rectangles;
}

namespace {

/// Moves the side of a rectangle at `value` inwards by whole pixels while a corner lies closer to it than a pixel,
/// off it: a cut there would leave a sliver.
double AwayFromCorners(double value, double inwards, const Polygon& polygon, int axis) {
    for (int step = 0; step < MOST_SIDE_STEPS; ++step) {
        const bool nearCorner = std::ranges::any_of(polygon, [&](OutlinePoint corner) {
            const double off = std::abs((axis == 0 ? corner.x : corner.y) - value);
            return off > NO_LENGTH && off < SHORTEST_SIDE;
        });
        if (!nearCorner) {
            break;
        }
        value += inwards;
    }
    return value;
}

struct Span {
    double from = 0.0;
    double to = 0.0;
};

Span SpanOf(const Polygon& polygon, int axis) {
    Span span{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const OutlinePoint corner : polygon) {
        const double along = axis == 0 ? corner.x : corner.y;
        span.from = std::min(span.from, along);
        span.to = std::max(span.to, along);
    }
    return span;
}

/// `polygon` in pieces along each of `values` (in order) where the coordinate `axis` crosses it, in order.
std::vector<Polygon> CutAlong(Polygon polygon, int axis, const std::vector<double>& values) {
    std::vector<Polygon> parts;
    for (const double value : values) {
        auto [below, above] = SplitAlong(polygon, axis, value);
        if (below.size() >= 3 && AreaOf(below) > FLAT_AREA) {
            parts.push_back(std::move(below));
        }
        polygon = std::move(above);
    }
    if (polygon.size() >= 3 && AreaOf(polygon) > FLAT_AREA) {
        parts.push_back(std::move(polygon));
    }
    return parts;
}

/// A convex part of a cut piece, to be drawn with blending or without.
struct Part {
    Polygon corners;
    bool isOpaque = false;
    /// The upright rectangle that a stack of opaque slices shares, drawn as few large triangles.
    bool isCore = false;
};

/// A rectangle as it cuts one piece: its sides moved in from the piece's corners.
struct Cut {
    Span columns;
    Span rows;
};

/// Cuts one piece of an outline into the parts inside the rectangles and those outside. The piece is first cut across
/// at the rectangles' tops and bottoms, and then each slice only at the sides of the rectangles that cross it, so that
/// a corner added on a side that the piece shares with another lies on a level line between two bands or slices; the
/// piece's other sides border nothing drawn.
void AddCutPiece(std::vector<Part>& parts, const Polygon& piece, const std::vector<PixelBox>& rectangles,
                 const std::map<double, std::vector<double>>& cornersAtLevel) {
    const Span across = SpanOf(piece, 0);
    const Span down = SpanOf(piece, 1);
    std::vector<Cut> cuts;
    std::vector<double> levels;
    for (const PixelBox& rectangle : rectangles) {
        Span rows{std::max<double>(rectangle.y, down.from), std::min<double>(rectangle.Bottom(), down.to)};
        if (rectangle.x >= across.to || rectangle.Right() <= across.from || rows.to - rows.from <= NO_LENGTH) {
            continue;
        }
        rows = {AwayFromCorners(rows.from, 1.0, piece, 1), AwayFromCorners(rows.to, -1.0, piece, 1)};
        if (rows.to - rows.from < SHORTEST_SIDE) {
            continue;
        }
        cuts.push_back({{static_cast<double>(rectangle.x), static_cast<double>(rectangle.Right())}, rows});
        for (const double level : {rows.from, rows.to}) {
            if (level > down.from + NO_LENGTH && level < down.to - NO_LENGTH) {
                levels.push_back(level);
            }
        }
    }
    std::ranges::sort(levels);
    levels.erase(std::ranges::unique(levels).begin(), levels.end());
    for (const Polygon& slice : CutAlong(piece, 1, levels)) {
        const Span rows = SpanOf(slice, 1);
        // A rectangle that crosses the slice covers all its rows; those that do lie side by side.
        std::vector<Span> inside;
        std::vector<double> sides;
        for (const Cut& cut : cuts) {
            if (cut.rows.from > rows.from + NO_LENGTH || cut.rows.to < rows.to - NO_LENGTH) {
                continue;
            }
            // Clear of the slice's corners, and of those of the pieces beyond its level sides, which will be added
            // to its sides.
            Polygon near = slice;
            for (const double level : {rows.from, rows.to}) {
                if (const auto found = cornersAtLevel.find(level); found != cornersAtLevel.end()) {
                    for (const double x : found->second) {
                        near.push_back({x, level});
                    }
                }
            }
            const Span columns{AwayFromCorners(cut.columns.from, 1.0, near, 0),
                               AwayFromCorners(cut.columns.to, -1.0, near, 0)};
            if (columns.to - columns.from < SHORTEST_SIDE) {
                continue;
            }
            inside.push_back(columns);
            sides.insert(sides.end(), {columns.from, columns.to});
        }
        std::ranges::sort(sides);
        sides.erase(std::ranges::unique(sides).begin(), sides.end());
        for (const Polygon& part : CutAlong(slice, 0, sides)) {
            const Span columns = SpanOf(part, 0);
            const double middle = (columns.from + columns.to) * 0.5;
            parts.push_back({part, std::ranges::any_of(inside, [middle](Span span) {
                                 return middle > span.from && middle < span.to;
                             })});
        }
    }
}

/// Where a part's level side runs past a corner of another part, that corner is added to the side too. Two parts then
/// meet corner to corner everywhere: a corner in the middle of another's side is met exactly by a rasteriser only while
/// the sprite is drawn unturned, and shows as a crack of single pixels when it is turned.
void WithCornersOfNeighbours(std::vector<Part>& parts) {
    std::map<double, std::vector<double>> cornersAtLevel;
    for (const Part& part : parts) {
        for (const OutlinePoint corner : part.corners) {
            cornersAtLevel[corner.y].push_back(corner.x);
        }
    }
    for (auto& [level, across] : cornersAtLevel) {
        std::ranges::sort(across);
        across.erase(std::ranges::unique(across).begin(), across.end());
    }
    for (Part& part : parts) {
        Polygon joined;
        const size_t count = part.corners.size();
        for (size_t i = 0; i < count; ++i) {
            const OutlinePoint from = part.corners[i];
            const OutlinePoint to = part.corners[(i + 1) % count];
            joined.push_back(from);
            if (from.y != to.y) {
                continue;
            }
            const std::vector<double>& across = cornersAtLevel[from.y];
            const auto low = std::ranges::upper_bound(across, std::min(from.x, to.x));
            const auto high = std::ranges::lower_bound(across, std::max(from.x, to.x));
            if (from.x < to.x) {
                for (auto x = low; x < high; ++x) {
                    joined.push_back({*x, from.y});
                }
            } else {
                for (auto x = high; x > low;) {
                    joined.push_back({*--x, from.y});
                }
            }
        }
        part.corners = std::move(joined);
    }
}

/// How far across a triangle is at its narrowest, in pixels: none for one without area.
double Thickness(OutlinePoint a, OutlinePoint b, OutlinePoint c) {
    const double longest = std::max(
        {std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.x - b.x, c.y - b.y), std::hypot(a.x - c.x, a.y - c.y)});
    return longest > NO_LENGTH ? std::abs(Cross(a, b, c)) / longest : 0.0;
}

/// Triangles of a convex polygon whose thinnest is as thick as can be, so that corners in line with their neighbours,
/// as where another part's corners were added to its sides, are never all of a triangle's.
std::vector<int> Triangulated(const Polygon& polygon) {
    const size_t count = polygon.size();
    if (count < 3) {
        return {};
    }
    // For each run of corners from `i` to `j`, the thinnest triangle of the best way to fill it, and the corner
    // that the triangle on its side from `i` to `j` has.
    std::vector<double> thinnest(count * count, std::numeric_limits<double>::infinity());
    std::vector<size_t> apex(count * count, 0);
    const auto at = [count](size_t i, size_t j) { return i * count + j; };
    for (size_t length = 2; length < count; ++length) {
        for (size_t i = 0; i + length < count; ++i) {
            const size_t j = i + length;
            double best = -1.0;
            for (size_t k = i + 1; k < j; ++k) {
                const double worst =
                    std::min({thinnest[at(i, k)], thinnest[at(k, j)], Thickness(polygon[i], polygon[k], polygon[j])});
                if (worst > best) {
                    best = worst;
                    apex[at(i, j)] = k;
                }
            }
            thinnest[at(i, j)] = best;
        }
    }
    std::vector<int> indices;
    std::vector<std::pair<size_t, size_t>> runs = {{0, count - 1}};
    while (!runs.empty()) {
        const auto [i, j] = runs.back();
        runs.pop_back();
        if (j - i < 2) {
            continue;
        }
        const size_t k = apex[at(i, j)];
        indices.insert(indices.end(), {static_cast<int>(i), static_cast<int>(k), static_cast<int>(j)});
        runs.emplace_back(i, k);
        runs.emplace_back(k, j);
    }
    return indices;
}

/// The upright rectangle round a polygon whose corners all lie on its sides; none for one that has a corner inside.
std::optional<std::pair<OutlinePoint, OutlinePoint>> UprightRectangleOf(const Polygon& polygon) {
    const Span across = SpanOf(polygon, 0);
    const Span down = SpanOf(polygon, 1);
    const bool onSides = std::ranges::all_of(polygon, [&](OutlinePoint corner) {
        return corner.x == across.from || corner.x == across.to || corner.y == down.from || corner.y == down.to;
    });
    if (!onSides || polygon.size() != 4) {
        return std::nullopt;
    }
    return std::pair{OutlinePoint{across.from, down.from}, OutlinePoint{across.to, down.to}};
}

/// The opaque slices that a rectangle was cut into by the bands of the outline are each too low for a software
/// rasteriser to find a whole tile of the screen under one triangle, and so to leave out what lies behind it. Where
/// they lie one on another, the columns that all of them hold become one part, drawn as two large triangles inside a
/// thin frame that meets the corners round it; what sticks out at either end of a slice stays a part of its own.
void JoinOpaqueSlices(std::vector<Part>& parts, const std::vector<PixelBox>& rectangles) {
    struct Slice {
        size_t part = 0;
        OutlinePoint min;
        OutlinePoint max;
    };
    std::vector<std::vector<Slice>> ofRectangle(rectangles.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].isOpaque) {
            continue;
        }
        const std::optional<std::pair<OutlinePoint, OutlinePoint>> box = UprightRectangleOf(parts[i].corners);
        if (!box) {
            continue;
        }
        const OutlinePoint middle{(box->first.x + box->second.x) * 0.5, (box->first.y + box->second.y) * 0.5};
        for (size_t r = 0; r < rectangles.size(); ++r) {
            const PixelBox& rectangle = rectangles[r];
            if (middle.x > rectangle.x && middle.x < rectangle.Right() && middle.y > rectangle.y &&
                middle.y < rectangle.Bottom()) {
                ofRectangle[r].push_back({i, box->first, box->second});
                break;
            }
        }
    }
    std::vector<bool> replaced(parts.size());
    std::vector<Part> added;
    for (std::vector<Slice>& slices : ofRectangle) {
        std::ranges::sort(slices, [](const Slice& a, const Slice& b) { return a.min.y < b.min.y; });
        for (size_t first = 0; first < slices.size();) {
            // A stack: each slice starts where the one above it ends, and all share some columns.
            size_t last = first + 1;
            double left = slices[first].min.x;
            double right = slices[first].max.x;
            while (last < slices.size() && slices[last].min.y == slices[last - 1].max.y &&
                   std::max(left, slices[last].min.x) < std::min(right, slices[last].max.x)) {
                left = std::max(left, slices[last].min.x);
                right = std::min(right, slices[last].max.x);
                ++last;
            }
            const double top = slices[first].min.y;
            const double bottom = slices[last - 1].max.y;
            if (right - left < LEAST_CORE_SIDE || bottom - top < LEAST_CORE_SIDE) {
                first = last;
                continue;
            }
            Part core{.corners = {{left, top}, {right, top}}, .isOpaque = true, .isCore = true};
            for (size_t i = first + 1; i < last; ++i) {
                core.corners.push_back({right, slices[i].min.y});
            }
            core.corners.insert(core.corners.end(), {{right, bottom}, {left, bottom}});
            for (size_t i = last - 1; i > first; --i) {
                core.corners.push_back({left, slices[i].min.y});
            }
            added.push_back(std::move(core));
            for (size_t i = first; i < last; ++i) {
                const Slice& slice = slices[i];
                replaced[slice.part] = true;
                for (const auto& [from, to] : {std::pair{slice.min.x, left}, std::pair{right, slice.max.x}}) {
                    if (to > from) {
                        added.push_back({.corners = {{from, slice.min.y},
                                                     {to, slice.min.y},
                                                     {to, slice.max.y},
                                                     {from, slice.max.y}},
                                         .isOpaque = true});
                    }
                }
            }
            first = last;
        }
    }
    std::vector<Part> kept;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!replaced[i]) {
            kept.push_back(std::move(parts[i]));
        }
    }
    std::ranges::move(added, std::back_inserter(kept));
    parts = std::move(kept);
}

/// The triangles of a core part: two across a rectangle set in from its sides by `frame`, and round it a frame whose
/// triangles each join one side's run of corners to the nearer corner of that rectangle. None where a triangle of the
/// frame would be a sliver; the corners of the inner rectangle are added to `corners`.
std::optional<std::vector<int>> CoreTriangulated(Polygon& corners, double frame) {
    const Span across = SpanOf(corners, 0);
    const Span down = SpanOf(corners, 1);
    const auto isCorner = [&](OutlinePoint p) {
        return (p.x == across.from || p.x == across.to) && (p.y == down.from || p.y == down.to);
    };
    const size_t count = corners.size();
    size_t start = 0;
    while (start < count && !isCorner(corners[start])) {
        ++start;
    }
    if (start == count) {
        return std::nullopt;
    }
    const int inner = static_cast<int>(count);
    // The inner rectangle's corner nearest each outer corner, in the order the outer ones come round.
    std::vector<int> innerOf(count, -1);
    for (size_t i = 0; i < count; ++i) {
        const OutlinePoint p = corners[i];
        if (isCorner(p)) {
            innerOf[i] = static_cast<int>(corners.size());
            corners.push_back(
                {p.x == across.from ? p.x + frame : p.x - frame, p.y == down.from ? p.y + frame : p.y - frame});
        }
    }
    if (corners.size() - count != 4) {
        return std::nullopt;
    }
    std::vector<int> indices = {inner, inner + 1, inner + 2, inner, inner + 2, inner + 3};
    // Each side, from one outer corner to the next, with the inner corners at its ends.
    for (size_t from = start, walked = 0; walked < count;) {
        size_t to = (from + 1) % count;
        size_t length = 1;
        while (!isCorner(corners[to])) {
            to = (to + 1) % count;
            ++length;
        }
        const int near = innerOf[from];
        const int far = innerOf[to];
        // Where the run of corners turns from the one inner corner to the other: the split whose thinnest triangle
        // is the thickest.
        double best = -1.0;
        size_t bestTurn = 0;
        for (size_t turn = 0; turn <= length; ++turn) {
            double thinnest = Thickness(corners[(from + turn) % count], corners[far], corners[near]);
            for (size_t i = 0; i < length; ++i) {
                const int apex = i < turn ? near : far;
                thinnest = std::min(
                    thinnest, Thickness(corners[(from + i) % count], corners[(from + i + 1) % count], corners[apex]));
            }
            if (thinnest > best) {
                best = thinnest;
                bestTurn = turn;
            }
        }
        if (best < THINNEST_FRAME_TRIANGLE) {
            return std::nullopt;
        }
        for (size_t i = 0; i < length; ++i) {
            indices.insert(indices.end(), {static_cast<int>((from + i) % count),
                                           static_cast<int>((from + i + 1) % count), i < bestTurn ? near : far});
        }
        indices.insert(indices.end(), {static_cast<int>((from + bestTurn) % count), far, near});
        walked += length;
        from = to;
    }
    return indices;
}

} // namespace

void SeparateOpaqueRectangles(SpriteOutline& outline, const std::vector<PixelBox>& rectangles) {
    // Each piece was laid down as a fan of its own run of corners: the triangles that share corners are one piece.
    std::vector<int> pieceOf(outline.corners.size());
    std::iota(pieceOf.begin(), pieceOf.end(), 0);
    const auto root = [&pieceOf](int corner) {
        while (pieceOf[corner] != corner) {
            corner = pieceOf[corner] = pieceOf[pieceOf[corner]];
        }
        return corner;
    };
    for (const std::vector<int>* list : {&outline.indices, &outline.opaqueIndices}) {
        for (size_t i = 0; i + 2 < list->size(); i += 3) {
            for (size_t corner = 1; corner < 3; ++corner) {
                pieceOf[root((*list)[i + corner])] = root((*list)[i]);
            }
        }
    }
    std::vector<Polygon> pieces;
    for (size_t first = 0; first < outline.corners.size();) {
        size_t last = first + 1;
        while (last < outline.corners.size() && root(static_cast<int>(last)) == root(static_cast<int>(first))) {
            ++last;
        }
        pieces.emplace_back(outline.corners.begin() + static_cast<std::ptrdiff_t>(first),
                            outline.corners.begin() + static_cast<std::ptrdiff_t>(last));
        first = last;
    }
    std::map<double, std::vector<double>> cornersAtLevel;
    for (const Polygon& piece : pieces) {
        for (const OutlinePoint corner : piece) {
            cornersAtLevel[corner.y].push_back(corner.x);
        }
    }
    std::vector<Part> parts;
    for (const Polygon& piece : pieces) {
        if (piece.size() >= 3) {
            AddCutPiece(parts, piece, rectangles, cornersAtLevel);
        }
    }
    JoinOpaqueSlices(parts, rectangles);
    WithCornersOfNeighbours(parts);
    outline.corners.clear();
    outline.indices.clear();
    outline.opaqueIndices.clear();
    for (Part& part : parts) {
        std::optional<std::vector<int>> triangles;
        // A short side between two long ones needs a wider frame to reach the inner corners without a sliver.
        const double side = std::min(SpanOf(part.corners, 0).to - SpanOf(part.corners, 0).from,
                                     SpanOf(part.corners, 1).to - SpanOf(part.corners, 1).from);
        for (double frame = CORE_FRAME; part.isCore && !triangles && side >= 4.0 * frame; frame *= 2.0) {
            Polygon framed = part.corners;
            if ((triangles = CoreTriangulated(framed, frame))) {
                part.corners = std::move(framed);
            }
        }
        if (!triangles) {
            triangles = Triangulated(part.corners);
        }
        const auto first = static_cast<int>(outline.corners.size());
        outline.corners.insert(outline.corners.end(), part.corners.begin(), part.corners.end());
        std::vector<int>& list = part.isOpaque ? outline.opaqueIndices : outline.indices;
        for (const int index : *triangles) {
            list.push_back(first + index);
        }
    }
}
