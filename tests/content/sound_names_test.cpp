#include "engine/assets/assets.h"
#include "engine/base/xml_element.h"
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

// Sounds and spoken lines are often named as plain text: a string field, a line's key in a recipe or a step flow, a
// constant in the code that plays it by name. Nothing checks those when they load, so this test does: each such
// name must be a sound or a line that the content build makes.

namespace {

// The folders a bare name is looked for in, as the mixer and the narrator look.
constexpr std::string_view SOUND_FOLDERS[] = {"Audio/SFX/", "Audio/Music/", "Audio/VO/", "Voiceovers/"};

// A table of how urgent each key would be, kept whole whether or not its line is written yet; it plays nothing.
constexpr std::string_view TABLES_OF_KEYS[] = {"src/audio/narrators/voiceover_priorities.cpp"};

class SoundNames {
public:
    explicit SoundNames(AssetLibrary& library) : m_Library(library) {}

    /// Empty when the name is a sound or a line; else what is wrong.
    [[nodiscard]] std::string Check(const std::string& name) const {
        if (name.starts_with("Audio/")) {
            if (name.find('{') != std::string::npos) {
                return {};
            }
            const bool found = name.ends_with('/') ? !m_Library.List(name).empty() : m_Library.Exists(name);
            return found ? std::string{} : "no sound \"" + name + "\"";
        }
        if (IsBareName(name) && !Resolves(name)) {
            return "no sound or line \"" + name + "\" in Audio/SFX, Audio/Music or Audio/VO";
        }
        return {};
    }

    /// In one of the folders, or as it stands.
    [[nodiscard]] bool Resolves(const std::string& name) const {
        return m_Library.Exists(name) || std::ranges::any_of(SOUND_FOLDERS, [&](std::string_view folder) {
                   return m_Library.Exists(std::string(folder) + name);
               });
    }

    [[nodiscard]] bool IsLine(const std::string& key) const { return m_Library.Exists("Voiceovers/" + key); }

    /// A key of the game's own sounds and lines, which never names anything else.
    static bool IsBareName(std::string_view name) {
        return name.starts_with("TDWLUMAGALA_") || name.starts_with("TDWLG_") || name.starts_with("Music_");
    }

private:
    AssetLibrary& m_Library;
};

// A field holding a sound's name as text, as the components name them.
bool IsSoundNameField(std::string_view field) {
    static const std::regex SOUND_FIELD{"(SFX|SFXName|SFXPath|VOPath|Jingle|AudioClipName)$"};
    return field.find("Tag") == std::string_view::npos && field.find("Key") == std::string_view::npos &&
           std::regex_search(field.begin(), field.end(), SOUND_FIELD);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ',' || c == ';' || std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) {
                words.push_back(std::exchange(word, {}));
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

bool IsPlainName(std::string_view word) {
    static const std::regex NAME{"[A-Za-z][A-Za-z0-9_/]*"};
    return word != "true" && word != "false" && std::regex_match(word.begin(), word.end(), NAME);
}

// A field holding an animation clip's name, which a clip player plays by it.
bool IsClipNameField(std::string_view field) {
    static const std::regex CLIP_FIELD{"^m_[A-Za-z]*Clip(Name|Id)?$"};
    return field.find("Audio") == std::string_view::npos && std::regex_match(field.begin(), field.end(), CLIP_FIELD);
}

/// Every name a clip player knows a clip by: a clip's own name or its file's, an inline clip's, or one given to a
/// listed clip with "Name = Clips/...".
void CollectClipNames(const XmlElement& element, std::set<std::string>& clipNames) {
    if (element.tag == "clip" || element.tag == "Clip") {
        clipNames.insert(element.AttributeOr("name"));
    }
    if (element.tag == "ClipPlayer") {
        // "Name = Path", "Name=Path" or "Name =Path": the name is the word with or before the "=".
        const std::vector<std::string> words = Words(element.AttributeOr("clips"));
        for (size_t i = 0; i < words.size(); ++i) {
            const size_t equals = words[i].find('=');
            if (equals != std::string::npos && equals > 0) {
                clipNames.insert(words[i].substr(0, equals));
            } else if (equals == 0 && i > 0) {
                clipNames.insert(words[i - 1]);
            }
        }
    }
    for (const XmlElement& child : element.children) {
        CollectClipNames(child, clipNames);
    }
}

/// The line on which an element's attribute stands, when the file's text is known; else the element's own.
int LineOf(const std::vector<std::string>& text, const XmlElement& element, const std::string& attribute) {
    const std::regex written{"(^|\\s)" + attribute + "\\s*="};
    for (size_t line = std::max(element.line, 1); line <= text.size(); ++line) {
        if (std::regex_search(text[line - 1], written)) {
            return static_cast<int>(line);
        }
    }
    return element.line;
}

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct NameCheck {
    const SoundNames& names;
    const std::set<std::string>& clipNames;
    std::vector<std::string> faults;
    /// The text of the file being checked, if it is at hand.
    std::vector<std::string> text;

    void Element(const XmlElement& element, const std::string& file) {
        const XmlElement::Attribute* current = nullptr;
        const auto fault = [&](const std::string& reason) {
            const int line = current != nullptr ? LineOf(text, element, current->name) : element.line;
            faults.push_back(file + ":" + std::to_string(line) + ": " + reason);
        };
        const bool isLine = element.tag == "VoiceOver" || element.tag == "voiceover";
        for (const XmlElement::Attribute& attribute : element.attributes) {
            current = &attribute;
            if (isLine && attribute.name == "path") {
                if (!names.IsLine(attribute.value)) {
                    fault("no spoken line \"" + attribute.value + "\"");
                }
                continue;
            }
            const bool isDefaultClip = element.tag == "ClipPlayer" && attribute.name == "default";
            if ((isDefaultClip || IsClipNameField(attribute.name)) && IsPlainName(attribute.value) &&
                !attribute.value.starts_with("Audio/")) {
                if (!clipNames.contains(attribute.value)) {
                    fault("no clip \"" + attribute.value + "\" for " + attribute.name);
                }
                continue;
            }
            for (const std::string& word : Words(attribute.value)) {
                std::string reason = names.Check(word);
                if (reason.empty() && IsSoundNameField(attribute.name) && IsPlainName(word) && !names.Resolves(word)) {
                    reason = "no sound \"" + word + "\" for " + attribute.name;
                }
                if (!reason.empty()) {
                    fault(reason);
                }
            }
        }
        current = nullptr;
        for (const std::string& word : Words(element.text)) {
            if (std::string reason = names.Check(word); !reason.empty()) {
                fault(reason);
            }
        }
        for (const XmlElement& child : element.children) {
            Element(child, file);
        }
    }
};

std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) {
        text += fault + "\n";
    }
    return text;
}

} // namespace

using SoundNamesTest = EngineTest;

TEST_F(SoundNamesTest, EverySoundNamedInTheContentExists) {
    AssetLibrary& library = Assets::Library();
    const SoundNames names(library);
    std::vector<std::pair<std::string, std::shared_ptr<const XmlElement>>> documents;
    std::set<std::string> clipNames;
    for (const std::string& path : library.List("")) {
        if (path.starts_with("Clips/")) {
            clipNames.insert(path.substr(path.rfind('/') + 1));
        }
        if (path.starts_with("XML/LocalizedStrings/") || !library.FindFile(path + ".xml")) {
            continue;
        }
        if (std::shared_ptr<const XmlElement> root = library.LoadXml(path)) {
            CollectClipNames(*root, clipNames);
            // A copied resource is named by its source; one the content build writes, by its place in the resources.
            const std::string source = "content/resources/" + path + ".xml";
            const bool isCopied = std::filesystem::exists(std::filesystem::path(LUMAGALA_SOURCE_DIR) / source);
            documents.emplace_back(isCopied ? source : "resources/" + path + ".xml", std::move(root));
        }
    }
    NameCheck check{names, clipNames, {}, {}};
    for (const auto& [file, root] : documents) {
        check.text = LinesOf(std::filesystem::path(LUMAGALA_SOURCE_DIR) / file);
        check.Element(*root, file);
    }
    EXPECT_GT(documents.size(), 100U);
    EXPECT_TRUE(check.faults.empty()) << Joined(check.faults);
}

TEST_F(SoundNamesTest, EverySoundTheCodePlaysByNameExists) {
    const SoundNames names(Assets::Library());
    const std::filesystem::path sources = std::filesystem::path(LUMAGALA_SOURCE_DIR);
    static const std::regex LITERAL{"\"((?:Audio/|TDWLUMAGALA_|TDWLG_|Music_)[^\"]*)\""};
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / "src")) {
        const std::string file = std::filesystem::relative(entry.path(), sources).generic_string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
            std::ranges::find(TABLES_OF_KEYS, file) != std::end(TABLES_OF_KEYS)) {
            continue;
        }
        ++files;
        std::ifstream stream(entry.path());
        std::string line;
        for (int number = 1; std::getline(stream, line); ++number) {
            for (std::sregex_iterator match(line.begin(), line.end(), LITERAL), end; match != end; ++match) {
                if (std::string reason = names.Check((*match)[1]); !reason.empty()) {
                    faults.push_back(file + ":" + std::to_string(number) + ": " + reason);
                }
            }
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The checks themselves, on names that exist and names that do not.
TEST_F(SoundNamesTest, NamesAreLookedForWhereTheyArePlayedFrom) {
    const SoundNames names(Assets::Library());
    const std::string sound = Assets::Library().List("Audio/SFX/").front();
    EXPECT_EQ(names.Check(sound), "");
    const std::string bare = sound.substr(std::string_view("Audio/SFX/").size());
    EXPECT_TRUE(names.Resolves(bare));
    EXPECT_FALSE(names.Resolves(bare + "Misspelt"));
    EXPECT_TRUE(names.Resolves("TDWLUMAGALA_Jingle_ActivityPayoff"));
    EXPECT_EQ(names.Check("Audio/SFX/"), "");
    EXPECT_NE(names.Check(sound + "Misspelt"), "");
    EXPECT_NE(names.Check("Audio/SFX/NoSuchFolder/"), "");
    EXPECT_NE(names.Check("TDWLUMAGALA_SFX_NoSuchSound"), "");
    EXPECT_EQ(names.Check("SomeOtherText"), "");

    const std::string fixture = R"(<object>
  <Clicker m_ClickSFX="Audio/SFX/Nothing" m_DelaySFX="0.1" m_MuteSFX="true" m_PourTagSFX="POURING"/>
  <Step><VoiceOver path="TDWLG_NoSuchLine"/></Step>
  <Player m_JingleSFXName="NoSuchJingle"/>
  <ClipPlayer clips="Shut = Clips/Some/Door" default="Shut"><clip name="Open"/></ClipPlayer>
  <Door m_ShutClip="Shut" m_CloseClip="Audio/SFX/Common/Whoosh" m_SlamClipId=""
        m_OpenClip="Opne"/>
</object>)";
    const XmlElement document = XmlElement::Parse(fixture, "Prefabs/Test.xml");
    std::set<std::string> clipNames;
    CollectClipNames(document, clipNames);
    EXPECT_EQ(clipNames, (std::set<std::string>{"Open", "Shut"}));
    NameCheck check{names, clipNames, {}, {}};
    std::istringstream lines(fixture);
    for (std::string line; std::getline(lines, line);) {
        check.text.push_back(line);
    }
    check.Element(document, "Prefabs/Test.xml");
    EXPECT_THAT(check.faults,
                testing::ElementsAre(testing::StartsWith("Prefabs/Test.xml:2: no sound \"Audio/SFX/Nothing\""),
                                     testing::StartsWith("Prefabs/Test.xml:3: no spoken line"),
                                     testing::StartsWith("Prefabs/Test.xml:4: no sound \"NoSuchJingle\""),
                                     testing::StartsWith("Prefabs/Test.xml:7: no clip \"Opne\" for m_OpenClip")));
}
