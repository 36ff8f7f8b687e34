#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Builds::Android::Gradle {

/// A piece of a build script.
class INode {
public:
    virtual ~INode() = default;

    /// Each ends with a line break.
    virtual std::vector<std::string> Lines() const = 0;
    /// Null when there is no such child.
    virtual std::shared_ptr<INode> Item(std::string_view name) const = 0;
};

using NodeList = std::vector<std::shared_ptr<INode>>;

class TextNode final : public INode {
public:
    explicit TextNode(std::string_view value) { SetValue(value); }

    /// Ends with one line break.
    const std::string& Value() const { return m_Value; }
    void SetValue(std::string_view value);

    std::vector<std::string> Lines() const override { return {m_Value}; }
    std::shared_ptr<INode> Item(std::string_view name) const override { return nullptr; }

private:
    std::string m_Value;
};

/// `name { ... }`. A name finds a child scope of exactly that name, or a text line that starts with it.
class ScopeNode final : public INode {
public:
    explicit ScopeNode(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    const NodeList& ChildNodes() const { return m_ChildNodes; }

    /// An empty line is ignored.
    void AppendText(std::string_view line);
    void AppendNode(std::shared_ptr<INode> node);
    /// Removes every child that the name finds.
    void RemoveNode(std::string_view name);

    std::vector<std::string> Lines() const override;
    /// Throws `std::invalid_argument` for an empty name.
    std::shared_ptr<INode> Item(std::string_view name) const override;
    /// The first scope of that name, or the first text that starts with it; null when none does.
    static std::shared_ptr<INode> GetChildNodeByName(const NodeList& nodes, std::string_view name);

private:
    std::string m_Name;
    NodeList m_ChildNodes;
};

namespace StringUtility {

/// Not carriage returns: a script keeps its own line endings.
inline constexpr std::string_view BLANKS = "\t\n ";

bool IsNullOrWhiteSpace(std::string_view text);
/// That many tabs; a negative count is out of range.
std::string GetIndent(int count);
std::string_view Trim(std::string_view text, std::string_view characters = BLANKS);

} // namespace StringUtility

} // namespace Orvik::Builds::Android::Gradle
