/*
 * Holds what one descriptor asks for, in a list per kind of request, and gives it out read-only.
 * An object starts empty with just a path and an optional predicate; Load fills the lists, and the
 * accessors then return references that live as long as the object. The private readers divide the
 * known tags among themselves and share the lists as their only output. If Load throws, the
 * records read before the error stay in place.
 */
#pragma once

#include "build_tools/plugin_records.h"
#include "engine/base/xml_element.h"

#include <array>
#include <functional>
#include <vector>

namespace Orvik::Builds::Android::Plugins {

/// A native plug-in's descriptor file, read into lists. Its "Android" and "GooglePlay" sections count alike.
class Plugin {
public:
    using NodePredicate = std::function<bool(const XmlElement&)>;
    using TextTable = OrderedMap<std::string, std::string>;

    // Has no leading dot, unlike the result of std::filesystem::path::extension.
    static constexpr std::string_view FILE_EXTENSION = "plugin";

    // Load compares a section's name with the Android and GooglePlay values exactly, case
    // included.
    struct PlatformNames {
        static constexpr std::string_view IOS = "iOS";
        static constexpr std::string_view ANDROID = "Android";
        static constexpr std::string_view GOOGLE_PLAY = "GooglePlay";
        static constexpr std::string_view AMAZON = "Amazon";
        static constexpr std::string_view SAMSUNG = "Samsung";
        static constexpr std::string_view UNKNOWN = "Unknown";
    };
    /// The platforms a descriptor is written for; only the Android one and its store's alternate are read here.
    static constexpr std::array<std::string_view, 2> PLATFORMS = {PlatformNames::IOS, PlatformNames::ANDROID};
    // Serves twice: as the section's name and as the folder beside the descriptor that holds
    // appended manifest texts and libraries.
    static constexpr std::string_view PLATFORM = PlatformNames::ANDROID;
    // Its sections fill the same lists as the main platform's, so a property key given in both
    // counts as repeated and throws.
    static constexpr std::string_view ALTERNATE_PLATFORM = PlatformNames::GOOGLE_PLAY;

    /// Only the elements that the predicate accepts are read; all, if there is none.
    explicit Plugin(std::filesystem::path file, NodePredicate predicate = {});

    /// Throws for a file that cannot be read or is malformed, a missing attribute or a repeated key.
    void Load();

    const std::filesystem::path& PluginFile() const { return m_PluginFile; }
    // Changes the path alone and keeps whatever was read. Called before Load, it decides both the
    // file that is parsed and the folder its sources are looked for in.
    void SetPluginFile(std::filesystem::path file) { m_PluginFile = std::move(file); }

    const std::vector<Activity>& Activities() const { return m_Activities; }
    const std::vector<Service>& Services() const { return m_Services; }
    const std::vector<Provider>& Providers() const { return m_Providers; }
    // In descriptor order; a caller that wants them by priority has to sort them.
    const std::vector<Receiver>& Receivers() const { return m_Receivers; }
    // Whole elements, children included, for filters that do not sit directly in a receiver; those
    // are in the receiver's IntentFilterActions.
    const std::vector<XmlElement>& IntentFilters() const { return m_IntentFilters; }
    const std::vector<MetaData>& MetaDatas() const { return m_MetaDatas; }
    const std::vector<ManifestPermission>& ManifestPermissions() const { return m_ManifestPermissions; }
    const std::vector<ManifestPermission>& CustomManifestPermissions() const { return m_CustomManifestPermissions; }
    const std::vector<Feature>& Features() const { return m_Features; }
    const std::vector<TargetSdkVersion>& TargetSdkVersions() const { return m_TargetSdkVersions; }
    // The contents of the files, not their paths; empty and missing files leave no entry.
    const std::vector<std::string>& AppendsToManifest() const { return m_AppendsToManifest; }
    const std::vector<ManifestRepository>& ManifestRepositories() const { return m_ManifestRepositories; }
    const std::vector<ManifestDependency>& ManifestDependencies() const { return m_ManifestDependencies; }
    const std::vector<CompileFileDependency>& CompileFileDependencies() const { return m_CompileFileDependencies; }
    const std::vector<Library>& Libraries() const { return m_Libraries; }
    const std::vector<FileCopy>& FileCopies() const { return m_FileCopies; }
    const std::vector<FileMove>& FileMoves() const { return m_FileMoves; }
    const std::vector<FileRemove>& FileRemoves() const { return m_FileRemoves; }
    // The type needs its namespace here because this method's name hides it inside the class.
    const std::vector<Plugins::FileInserts>& FileInserts() const { return m_FileInserts; }
    const std::vector<ReplaceText>& ReplaceTexts() const { return m_ReplaceTexts; }
    const TextTable& InsertsIntoPlayerActivity() const { return m_InsertsIntoPlayerActivity; }
    const TextTable& Properties() const { return m_Properties; }

private:
    // Defined in the source file, which is enough since the methods below take it by reference
    // only.
    class Entry;

    // The first test is needed because calling an empty std::function throws
    // std::bad_function_call.
    bool IsSatisfied(const XmlElement& element) const { return !m_NodePredicate || m_NodePredicate(element); }
    // Calls itself for each child, so a known tag is picked up at any depth of a section.
    void ReadChildren(const XmlElement& parent);
    void ReadManifestEntry(const Entry& entry);
    void ReadBuildScriptEntry(const Entry& entry);
    void ReadFileEntry(const Entry& entry);
    void ReadAppend(const Entry& entry);
    // Only works out the path; whether the archive exists is not checked here.
    Library ReadLibrary(const Entry& entry) const;
    std::filesystem::path PlatformFolder() const;

    std::filesystem::path m_PluginFile;
    NodePredicate m_NodePredicate;
    std::vector<Activity> m_Activities;
    std::vector<Service> m_Services;
    std::vector<Provider> m_Providers;
    std::vector<Receiver> m_Receivers;
    std::vector<XmlElement> m_IntentFilters;
    std::vector<MetaData> m_MetaDatas;
    std::vector<ManifestPermission> m_ManifestPermissions;
    std::vector<ManifestPermission> m_CustomManifestPermissions;
    std::vector<Feature> m_Features;
    std::vector<TargetSdkVersion> m_TargetSdkVersions;
    std::vector<std::string> m_AppendsToManifest;
    std::vector<ManifestRepository> m_ManifestRepositories;
    std::vector<ManifestDependency> m_ManifestDependencies;
    std::vector<CompileFileDependency> m_CompileFileDependencies;
    std::vector<Library> m_Libraries;
    std::vector<FileCopy> m_FileCopies;
    std::vector<FileMove> m_FileMoves;
    std::vector<FileRemove> m_FileRemoves;
    std::vector<Plugins::FileInserts> m_FileInserts;
    std::vector<ReplaceText> m_ReplaceTexts;
    // Keyed by insertTag, with the source attribute as written; the file it may name is not read.
    TextTable m_InsertsIntoPlayerActivity;
    TextTable m_Properties;
};

} // namespace Orvik::Builds::Android::Plugins
