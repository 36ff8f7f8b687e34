#pragma once

#include "engine/scene/object.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class AssetLibrary;
class AssetSource;

/// One file of the resources. It can be kept, and read later or on another thread.
struct AssetFile {
    /// Throws when the file cannot be read.
    [[nodiscard]] std::string Read() const;
    /// Its first bytes, or all of it when it is shorter.
    [[nodiscard]] std::string ReadStart(size_t bytes) const;

    /// With its extension.
    std::string path;
    std::shared_ptr<const AssetSource> source;
    /// Where the assets that it names are looked for; null for the main library.
    AssetLibrary* library = nullptr;
};

/// Something loaded by path and shared. It is a data asset, read through Describe from an XML file whose root tag is
/// its class name, unless its class has a file format of its own:
///
///     static constexpr std::string_view EXTENSIONS[] = {".png", ".jpg"};
///     static std::shared_ptr<Texture> Decode(const AssetFile& file); // throws when malformed
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    /// The file's name without folders or extension, unless content gives a `name`.
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// What it was loaded by; empty for one made at run time or written inside another file.
    [[nodiscard]] const std::string& ResourcePath() const { return m_ResourcePath; }

    void Describe(Fields& fields) override;

    /// False while it is still being decoded in the background; a scene load waits for that.
    [[nodiscard]] virtual bool IsReady() const { return true; }

protected:
    /// Its fields have been read or copied.
    virtual void OnAfterLoad() {}
    /// Its fields are about to be copied.
    void OnBeforeStore() {}
    /// It was loaded, made or copied.
    virtual void OnEnable() {}
    /// It is about to be unloaded, or the Application ends.
    virtual void OnDisable() {}
    /// Unused assets are being unloaded and this one stays: it may give back memory that it can get again.
    virtual void OnTrim() {}
    /// The scenes that were shown have closed, and the next have not yet opened: it may give back what only the
    /// closed ones needed of it.
    virtual void OnSceneLeft() {}

private:
    friend class AssetLibrary;

    std::string m_Name;
    std::string m_ResourcePath;
};

/// How to load the assets of one class.
struct AssetKind {
    template <class T>
    static AssetKind Of() {
        AssetKind kind{typeid(T), [](Asset& asset) { return dynamic_cast<T*>(&asset) != nullptr; }};
        if constexpr (requires { T::EXTENSIONS; }) {
            kind.extensions = T::EXTENSIONS;
            kind.decode = [](const AssetFile& file) -> std::shared_ptr<Asset> { return T::Decode(file); };
        }
        return kind;
    }

    const std::type_info& type;
    bool (*matches)(Asset& asset);
    std::span<const std::string_view> extensions;
    std::shared_ptr<Asset> (*decode)(const AssetFile& file) = nullptr;
};
