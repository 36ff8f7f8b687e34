#include "build_tools/gradle_nodes.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <stdexcept>

namespace Orvik::Builds::Android::Gradle {

namespace {

bool IsNamed(const INode& node, std::string_view name, bool trimsText) {
    if (const auto* text = dynamic_cast<const TextNode*>(&node)) {
        return StringUtility::Trim(text->Value(), trimsText ? StringUtility::BLANKS : "").starts_with(name);
    }
    const auto* scope = dynamic_cast<const ScopeNode*>(&node);
    return scope != nullptr && scope->Name() == name;
}

} // namespace

void TextNode::SetValue(std::string_view value) {
    m_Value = std::string(StringUtility::Trim(value, "\n")) + "\n";
}

void ScopeNode::AppendText(std::string_view line) {
    if (!line.empty()) {
        AppendNode(std::make_shared<TextNode>(line));
    }
}

void ScopeNode::AppendNode(std::shared_ptr<INode> node) {
    if (node) {
        m_ChildNodes.push_back(std::move(node));
    }
}

void ScopeNode::RemoveNode(std::string_view name) {
    if (!name.empty()) {
        std::erase_if(m_ChildNodes, [&](const auto& child) { return IsNamed(*child, name, false); });
    }
}

std::vector<std::string> ScopeNode::Lines() const {
    std::vector<std::string> lines = {m_Name + " {\n"};
    for (const auto& child : m_ChildNodes) {
        for (const std::string& line : child->Lines()) {
            lines.push_back(StringUtility::IsNullOrWhiteSpace(line) ? "\n" : "\t" + line);
        }
    }
    lines.emplace_back("}\n");
    return lines;
}

std::shared_ptr<INode> ScopeNode::Item(std::string_view name) const {
    return GetChildNodeByName(m_ChildNodes, name);
}

std::shared_ptr<INode> ScopeNode::GetChildNodeByName(const NodeList& nodes, std::string_view name) {
    if (name.empty()) {
        throw std::invalid_argument("The name of a node cannot be empty.");
    }
    const auto found = std::ranges::find_if(nodes, [&](const auto& child) { return IsNamed(*child, name, true); });
    return found != nodes.end() ? *found : nullptr;
}

bool StringUtility::IsNullOrWhiteSpace(std::string_view text) {
    return Strings::Trim(text).empty();
}

std::string StringUtility::GetIndent(int count) {
    if (count < 0) {
        throw std::out_of_range("An indent cannot have a negative count of tabs.");
    }
    return std::string(static_cast<size_t>(count), '\t');
}

std::string_view StringUtility::Trim(std::string_view text, std::string_view characters) {
    return Strings::Trim(text, characters);
}

} // namespace Orvik::Builds::Android::Gradle
