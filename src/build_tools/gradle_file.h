#pragma once

#include "build_tools/gradle_nodes.h"

#include <filesystem>
#include <map>

namespace Orvik::Builds::Android::Gradle {

/// A build script as a tree of scopes and text lines. It knows braces, quotes and line comments, and nothing else of
/// the language. An empty path, key or value throws `std::invalid_argument`.
class GradleFile {
public:
    /// Dropped on reading, so that an edited script no longer counts as generated.
    static constexpr std::string_view GENERATED_MARKER = "// Generated file: the next export may overwrite it.";

    void Read(const std::filesystem::path& file);
    /// Throws `std::runtime_error` for braces that do not pair up, and then keeps the tree it had.
    void Parse(std::string_view text);
    void Write(const std::filesystem::path& file) const;
    std::string ToString() const;

    /// The latest top-level scope of that name, or null.
    std::shared_ptr<INode> Item(std::string_view name) const;
    /// Appends the node; an earlier one of that name is still written.
    void SetItem(const std::string& name, const std::shared_ptr<INode>& node);
    /// Follows names joined by dots.
    std::shared_ptr<INode> GetNodeByPath(std::string_view path) const;
    /// Replaces the key's line in that scope, or appends one. Nothing happens when there is no such scope.
    void SetValueForKey(std::string_view scopePath, std::string_view key, std::string_view value);

private:
    NodeList m_Nodes;
    std::map<std::string, std::shared_ptr<INode>, std::less<>> m_RootNodes;
};

} // namespace Orvik::Builds::Android::Gradle
