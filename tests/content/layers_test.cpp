/*
 * Turns the quoted includes of the sources into a sorted list of file, line and target, and judges
 * that list against the order and the exceptions in Layers. The fixture reads the list and the
 * ranks before each test. One group of tests compares ranks and checks that the exceptions are
 * still in use. The last builds a graph of folders from the includes that are not excepted, lets
 * Circles find the groups that reach each other, and prints one short route through each with the
 * includes that make it.
 */
#include "content/layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

// The folders of src/ stand in layers (docs/architecture.md draws them): a file includes its own folder and those
// below it. This test reads every include of src/ and names each one that climbs, and each circle between folders,
// but for the climbs listed in layers.h.

namespace {

// The file is relative to src/ with forward slashes, the line counts from 1, and the target is the
// path as written between the quotes.
struct Include {
    std::string file;
    int line = 0;
    std::string target;
};

// The first part of a path: "ui/menu/list.h" gives "ui". A path without a slash comes back whole,
// so a file directly in src/ yields its own name, which has no rank.
std::string FolderOf(std::string_view path) {
    return std::string(path.substr(0, path.find('/')));
}

/// The path of a quoted include on the line, or nothing.
std::optional<std::string> IncludedPath(std::string_view text) {
    constexpr std::string_view SPACES = " \t";
    // On a blank rest of line find_first_not_of gives npos, and the min turns that into the whole
    // length, so the text becomes empty rather than being cut past its end.
    const auto skipSpaces = [&] { text.remove_prefix(std::min(text.size(), text.find_first_not_of(SPACES))); };
    skipSpaces();
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    skipSpaces();
    if (!text.starts_with("include")) {
        return std::nullopt;
    }
    text.remove_prefix(std::string_view("include").size());
    skipSpaces();
    // The search starts at 1 to pass over the opening quote. For "ui/a.h" in quotes the closing
    // one is at 7, and the 6 characters from 1 are the path. An include in angle brackets fails
    // the test for the opening quote.
    const size_t end = text.find('"', 1);
    if (!text.starts_with('"') || end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(text.substr(1, end - 1));
}

std::vector<Include> ReadIncludes(const std::filesystem::path& sources) {
    std::vector<Include> includes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        // The exceptions in Layers are compared with this text as plain strings, so it needs the
        // same separators on every platform.
        const std::string file = std::filesystem::relative(entry.path(), sources).generic_string();
        std::ifstream stream(entry.path());
        std::string text;
        for (int line = 1; std::getline(stream, text); ++line) {
            const std::optional<std::string> target = IncludedPath(text);
            // Only a path into a folder of src/ is a folder's include; "x.h" beside the file is not.
            if (target && target->find('/') != std::string::npos &&
                std::filesystem::is_directory(sources / FolderOf(*target))) {
                includes.push_back({file, line, *target});
            }
        }
    }
    // Directory iteration has no fixed order. Sorting keeps the messages stable and makes the
    // first include found between two folders the same on each run.
    std::ranges::sort(includes, [](const Include& a, const Include& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return includes;
}

// An exception of this kind covers one include in one file; another header from the same higher
// folder still counts as a climb.
bool IsSanctioned(const Include& include) {
    return std::ranges::any_of(Layers::SANCTIONED, [&](const Layers::Sanctioned& climb) {
        return climb.file == include.file && climb.include == include.target;
    });
}

/// A source file's sanctioned call into a higher folder.
bool IsListedCall(const Include& include) {
    // Unlike IsSanctioned, one entry here covers every include of the file that goes into the
    // named folder.
    const auto matches = [&](const auto& climb) {
        return climb.file == include.file && climb.folder == FolderOf(include.target);
    };
    return std::ranges::any_of(Layers::SANCTIONED_CALLS, matches);
}

/// Higher layers have lower numbers.
std::map<std::string, int> Ranks() {
    std::map<std::string, int> ranks;
    // The order is read from the top down, so its first folder gets 0.
    for (int rank = 0; const std::string_view folder : Layers::ORDER) {
        ranks.emplace(folder, rank++);
    }
    return ranks;
}

using Graph = std::map<std::string, std::set<std::string>>;

/// The folders that reach each other, as groups of two or more (Tarjan's strongly connected components).
class Circles {
public:
    // All the work is done here, and the graph is held by reference, so it must outlive this
    // object. A folder that has no edges of its own is not a key, but is still visited when
    // another folder leads to it.
    explicit Circles(const Graph& graph) : m_Graph(graph) {
        for (const auto& [folder, _] : graph) {
            if (!m_Index.contains(folder)) {
                Visit(folder);
            }
        }
    }

    [[nodiscard]] const std::vector<std::vector<std::string>>& Found() const { return m_Found; }

private:
    // Index is the order of visiting; low is the smallest index known to be reachable on the
    // stack. With a to b, b to a and b to c: a gets 0 and b gets 1, the edge back to a lowers b to
    // 0, and c closes alone with 2. Back at a, low equals index, so b and a come off the stack as
    // one group.
    void Visit(const std::string& folder) {
        m_Index[folder] = m_Low[folder] = m_Next++;
        m_Stack.push_back(folder);
        m_OnStack.insert(folder);
        const auto edges = m_Graph.find(folder);
        for (const std::string& below : edges == m_Graph.end() ? std::set<std::string>{} : edges->second) {
            if (!m_Index.contains(below)) {
                Visit(below);
                m_Low[folder] = std::min(m_Low[folder], m_Low[below]);
            } else if (m_OnStack.contains(below)) {
                m_Low[folder] = std::min(m_Low[folder], m_Index[below]);
            }
        }
        // This folder reaches an earlier one, so it stays on the stack for that one's group to
        // collect.
        if (m_Low[folder] != m_Index[folder]) {
            return;
        }
        std::vector<std::string> group;
        std::string member;
        do {
            member = m_Stack.back();
            m_Stack.pop_back();
            m_OnStack.erase(member);
            group.push_back(member);
        } while (member != folder);
        // A folder alone is in no circle with others. Sorting fixes which folder ShortestCircle
        // starts from.
        if (group.size() > 1) {
            std::ranges::sort(group);
            m_Found.push_back(group);
        }
    }

    const Graph& m_Graph;
    std::map<std::string, int> m_Index;
    std::map<std::string, int> m_Low;
    std::vector<std::string> m_Stack;
    std::set<std::string> m_OnStack;
    int m_Next = 0;
    std::vector<std::vector<std::string>> m_Found;
};

/// The fewest steps from the group's first folder back to itself, within the group.
std::vector<std::pair<std::string, std::string>> ShortestCircle(const Graph& graph,
                                                                const std::vector<std::string>& group) {
    const std::set<std::string> members(group.begin(), group.end());
    const std::string& start = group.front();
    // Maps each folder to the one it was first reached from. The start is left out on purpose: its
    // turning up here is what tells that the circle has closed.
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> frontier{start};
    while (!frontier.empty() && !cameFrom.contains(start)) {
        std::vector<std::string> next;
        for (const std::string& folder : frontier) {
            // Each member of a group has an edge to another member, so it is a key of the graph
            // and at() finds it.
            for (const std::string& below : graph.at(folder)) {
                // The search goes outward one step at a time, so the first way to reach a folder
                // is a shortest one and later ways are ignored.
                if (members.contains(below) && !cameFrom.contains(below)) {
                    cameFrom[below] = folder;
                    next.push_back(below);
                }
            }
        }
        frontier = std::move(next);
    }
    std::vector<std::pair<std::string, std::string>> steps;
    std::string folder = start;
    // Follows the trail backwards from the start, which is also where it ends, hence the check
    // after the step. For a to b to c to a it collects c-a, b-c, a-b, and the reversal puts them
    // in the order of travel.
    do {
        steps.emplace_back(cameFrom.at(folder), folder);
        folder = cameFrom.at(folder);
    } while (folder != start);
    std::ranges::reverse(steps);
    return steps;
}

class LayersTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the path must stand before the
    // list that is read from it.
    const std::filesystem::path m_Sources = std::filesystem::path(LUMAGALA_SOURCE_DIR) / "src";
    const std::vector<Include> m_Includes = ReadIncludes(m_Sources);
    const std::map<std::string, int> m_Ranks = Ranks();
};

TEST_F(LayersTest, EveryFolderHasItsLayer) {
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(m_Sources)) {
        if (entry.is_directory()) {
            folders.insert(entry.path().filename().string());
        }
    }
    // Both directions matter: NoIncludeClimbs passes over a folder without a rank, so one left out
    // of the order would go unchecked there.
    for (const std::string& folder : folders) {
        EXPECT_TRUE(m_Ranks.contains(folder)) << "src/" << folder << " is in no layer of Layers::ORDER";
    }
    for (const auto& [folder, _] : m_Ranks) {
        EXPECT_TRUE(folders.contains(folder)) << "Layers::ORDER names " << folder << ", which src/ lacks";
    }
}

TEST_F(LayersTest, NoIncludeClimbs) {
    // With few or no includes read, the loop below would find no climb and prove nothing.
    ASSERT_GT(m_Includes.size(), 1000U) << "read too few includes under " << m_Sources;
    std::ostringstream climbs;
    for (const Include& include : m_Includes) {
        const auto from = m_Ranks.find(FolderOf(include.file));
        const auto to = m_Ranks.find(FolderOf(include.target));
        // An equal rank is the file's own folder and a greater one lies below. With ranks ui 1 and
        // engine 2, ui may include engine, but engine including ui is a climb.
        if (from == m_Ranks.end() || to == m_Ranks.end() || to->second >= from->second) {
            continue;
        }
        if (!IsSanctioned(include) && !IsListedCall(include)) {
            climbs << "src/" << include.file << ":" << include.line << ": includes " << include.target
                   << ", which lies above\n";
        }
    }
    EXPECT_TRUE(climbs.str().empty()) << climbs.str();
}

// A listed climb that no longer happens would let a new one in unseen.
TEST_F(LayersTest, EveryListedClimbStillHappens) {
    for (const Layers::Sanctioned& climb : Layers::SANCTIONED) {
        EXPECT_TRUE(std::ranges::any_of(
            m_Includes,
            [&](const Include& include) { return include.file == climb.file && include.target == climb.include; }))
            << "src/" << climb.file << " no longer includes " << climb.include << ": strike it from SANCTIONED";
    }
    const auto stillHappens = [&](const auto& climb) {
        return std::ranges::any_of(m_Includes, [&](const Include& include) {
            return include.file == climb.file && FolderOf(include.target) == climb.folder;
        });
    };
    for (const Layers::SanctionedCall& climb : Layers::SANCTIONED_CALLS) {
        EXPECT_TRUE(stillHappens(climb)) << "src/" << climb.file << " no longer includes from " << climb.folder
                                         << ": strike it from SANCTIONED_CALLS";
    }
}

// An entry in SANCTIONED_CALLS frees a whole folder for its file; a header has to name the exact
// include instead.
TEST_F(LayersTest, HeadersClimbOnlyWhereSanctioned) {
    for (const Layers::SanctionedCall& climb : Layers::SANCTIONED_CALLS) {
        EXPECT_FALSE(climb.file.ends_with(".h")) << "src/" << climb.file << ": a header's climb belongs in SANCTIONED";
    }
}

// Leaving the listed climbs aside, no folder reaches itself through others.
TEST_F(LayersTest, NoCircleBetweenFolders) {
    Graph graph;
    // One include for each edge, to show in the message. The pointers lead into m_Includes, which
    // stays unchanged for the whole test, and emplace keeps the first by file and line.
    std::map<std::pair<std::string, std::string>, const Include*> witness;
    for (const Include& include : m_Includes) {
        const std::string from = FolderOf(include.file);
        const std::string to = FolderOf(include.target);
        // Includes within a folder are dropped, as they would make it lead to itself. Ranks play
        // no part here.
        if (from != to && !IsSanctioned(include) && !IsListedCall(include)) {
            graph[from].insert(to);
            witness.emplace(std::pair{from, to}, &include);
        }
    }
    const Circles circles(graph);
    for (const std::vector<std::string>& group : circles.Found()) {
        std::ostringstream text;
        for (const auto& [from, to] : ShortestCircle(graph, group)) {
            const Include& include = *witness.at({from, to});
            text << "\n  src/" << include.file << ":" << include.line << ": includes " << include.target;
        }
        ADD_FAILURE() << "a circle between " << testing::PrintToString(group) << ", such as:" << text.str();
    }
}

} // namespace
