#include "build_tools/gradle_file.h"

#include "engine/base/strings.h"
#include "engine/platform/files.h"

#include <fmt/core.h>

#include <cctype>

namespace Orvik::Builds::Android::Gradle {

namespace {

using StringUtility::IsNullOrWhiteSpace;
using StringUtility::Trim;

struct Line {
    enum class Kind { TEXT, OPEN, CLOSE };

    Kind kind;
    /// The text, or the name of the scope that opens.
    std::string text = {};
};

/// The first brace that is neither quoted nor in a comment.
size_t FindBrace(std::string_view text) {
    char quote = '\0';
    for (size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (quote != '\0') {
            at += character == '\\' ? 1 : 0;
            quote = character == quote ? '\0' : quote;
        } else if (character == '"' || character == '\'') {
            quote = character;
        } else if (character == '{' || character == '}') {
            return at;
        } else if (text.substr(at).starts_with("//")) {
            break;
        }
    }
    return std::string_view::npos;
}

/// A brace alone on its line opens the scope that the line before it names.
std::string TakeScopeName(std::vector<Line>& lines) {
    while (!lines.empty() && lines.back().kind == Line::Kind::TEXT && IsNullOrWhiteSpace(lines.back().text)) {
        lines.pop_back();
    }
    if (lines.empty() || lines.back().kind != Line::Kind::TEXT) {
        throw std::runtime_error("A \"{\" has no name before it.");
    }
    std::string name(Strings::Trim(lines.back().text));
    lines.pop_back();
    return name;
}

void SplitAtBraces(std::string_view piece, std::vector<Line>& lines) {
    for (size_t brace = FindBrace(piece); brace != std::string_view::npos; brace = FindBrace(piece)) {
        const std::string before(piece.substr(0, brace));
        if (piece[brace] == '{') {
            std::string name = IsNullOrWhiteSpace(before) ? TakeScopeName(lines) : std::string(Trim(before, " "));
            lines.push_back({Line::Kind::OPEN, std::move(name)});
        } else {
            if (!IsNullOrWhiteSpace(before)) {
                lines.push_back({Line::Kind::TEXT, before});
            }
            lines.push_back({Line::Kind::CLOSE});
        }
        piece.remove_prefix(brace + 1);
    }
    if (!IsNullOrWhiteSpace(piece)) {
        lines.push_back({Line::Kind::TEXT, std::string(piece)});
    }
}

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    for (const std::string& rawPiece : Strings::Split(text, '\n')) {
        const std::string_view piece = Trim(rawPiece);
        if (FindBrace(piece) != std::string_view::npos) {
            SplitAtBraces(piece, lines);
        } else if (Strings::Trim(piece) != GradleFile::GENERATED_MARKER) {
            lines.push_back({Line::Kind::TEXT, std::string(piece)});
        }
    }
    return lines;
}

NodeList ParseNodes(std::string_view text) {
    NodeList nodes;
    std::vector<std::shared_ptr<ScopeNode>> open;
    const auto append = [&](const std::shared_ptr<INode>& node) {
        open.empty() ? nodes.push_back(node) : open.back()->AppendNode(node);
    };
    for (const auto& [kind, line] : SplitLines(text)) {
        if (kind == Line::Kind::OPEN) {
            const auto scope = std::make_shared<ScopeNode>(line);
            append(scope);
            open.push_back(scope);
        } else if (kind == Line::Kind::CLOSE) {
            if (open.empty()) {
                throw std::runtime_error("A \"}\" closes no scope.");
            }
            open.pop_back();
        } else if (open.empty() || !line.empty()) {
            append(std::make_shared<TextNode>(line));
        }
    }
    if (!open.empty()) {
        throw std::runtime_error(fmt::format("The scope \"{}\" is never closed.", open.back()->Name()));
    }
    return nodes;
}

bool SetsKey(std::string_view line, std::string_view key) {
    if (!line.starts_with(key)) {
        return false;
    }
    const unsigned char next = line.size() > key.size() ? line[key.size()] : ' ';
    return std::isalnum(next) == 0 && next != '_' && next != '$';
}

} // namespace

void GradleFile::Read(const std::filesystem::path& file) {
    Parse(Files::ReadText(file));
}

void GradleFile::Parse(std::string_view text) {
    m_Nodes = ParseNodes(text);
    m_RootNodes.clear();
    for (const auto& node : m_Nodes) {
        if (const auto scope = std::dynamic_pointer_cast<ScopeNode>(node)) {
            m_RootNodes[scope->Name()] = scope;
        }
    }
}

void GradleFile::Write(const std::filesystem::path& file) const {
    Files::Write(file, ToString());
}

std::string GradleFile::ToString() const {
    std::string text;
    for (const auto& node : m_Nodes) {
        text += Strings::Join(node->Lines(), "");
    }
    return std::string(Trim(text, "\n"));
}

std::shared_ptr<INode> GradleFile::Item(std::string_view name) const {
    const auto entry = m_RootNodes.find(name);
    return entry != m_RootNodes.end() ? entry->second : nullptr;
}

void GradleFile::SetItem(const std::string& name, const std::shared_ptr<INode>& node) {
    if (!node) {
        throw std::invalid_argument("node");
    }
    m_RootNodes[name] = node;
    m_Nodes.push_back(node);
}

std::shared_ptr<INode> GradleFile::GetNodeByPath(std::string_view path) const {
    if (path.empty()) {
        throw std::invalid_argument("The path of a node cannot be empty.");
    }
    const std::vector<std::string> names = Strings::Split(path, '.');
    std::shared_ptr<INode> node = Item(names.front());
    for (size_t index = 1; node && index < names.size(); ++index) {
        node = node->Item(names[index]);
    }
    return node;
}

void GradleFile::SetValueForKey(std::string_view scopePath, std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) {
        throw std::invalid_argument("Neither key nor value can be empty.");
    }
    const auto scope = std::dynamic_pointer_cast<ScopeNode>(GetNodeByPath(scopePath));
    if (!scope) {
        return;
    }
    const std::string line = fmt::format("{} {}\n", key, value);
    for (const auto& child : scope->ChildNodes()) {
        if (const auto text = std::dynamic_pointer_cast<TextNode>(child); text && SetsKey(Trim(text->Value()), key)) {
            text->SetValue(line);
            return;
        }
    }
    scope->AppendText(line);
}

} // namespace Orvik::Builds::Android::Gradle
