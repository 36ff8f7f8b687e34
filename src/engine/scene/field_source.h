#pragma once

#include "engine/base/callback.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class Asset;
class AssetLibrary;
class EnumTable;
class SceneObject;
struct AssetKind;
struct XmlElement;

/// Where in the content something is being read, which decides what its references mean.
struct ReadContext {
    std::string_view file;
    /// Null for the main library.
    AssetLibrary* library = nullptr;
    /// The object that paths start from; null in a data asset.
    SceneObject* object = nullptr;
    /// What "/" and "#" look in: the root of the template, or the roots of the scene.
    const std::vector<SceneObject*>* scope = nullptr;
    bool isScene = false;
};

/// The attribute or element that one value is read from.
class FieldSource {
public:
    explicit FieldSource(std::string_view text) : m_Text(text) {}
    FieldSource(std::string_view text, const ReadContext* context, int line);
    FieldSource(const XmlElement& element, const ReadContext* context);

    /// An attribute's value, or an element's trimmed text.
    [[nodiscard]] std::string_view Text() const { return m_Text; }
    /// Null for an attribute.
    [[nodiscard]] const XmlElement* Element() const { return m_Element; }
    [[nodiscard]] const ReadContext* Context() const { return m_Context; }
    /// An element's children, or else the pieces of the text; semicolons part them if there are any.
    [[nodiscard]] std::vector<FieldSource> Items(char separator) const;

    // These throw when the text names nothing. An empty text gives null.
    [[nodiscard]] int ReadEnum(const EnumTable& table) const;
    [[nodiscard]] Referable* ReadReference(bool (*isTarget)(Referable*), const std::type_info& type) const;
    [[nodiscard]] std::shared_ptr<Asset> ReadAsset(const AssetKind& kind) const;

    /// Logs an error that names the file and line.
    void Report(std::string_view reason) const;

private:
    [[nodiscard]] SceneObject* FindObject(std::string_view path) const;
    [[nodiscard]] AssetLibrary& Library() const;

    std::string_view m_Text;
    const XmlElement* m_Element = nullptr;
    const ReadContext* m_Context = nullptr;
    int m_Line = 0;
};

/// Which new object stands for which original, while a tree is copied.
class CopyMap {
public:
    void Add(const Referable& original, Referable& copy) { m_Copies.emplace(&original, &copy); }
    [[nodiscard]] Referable* Find(const Referable* original) const;

private:
    std::unordered_map<const Referable*, Referable*> m_Copies;
};
