#pragma once

#include "core/values/ordered_map.h"
#include "persistence/configuration/filterable_configuration.h"
#include "persistence/configuration/url_map.h"

#include <array>
#include <vector>

namespace OrvikStudios::Settings::Configurations {

/// One how-to-play entry: localization keys of a question and its answer, and the platforms it is meant for.
class QuestionAnswerPair {
public:
    struct Keys {
        static constexpr std::string_view QUESTION = "Question";
        static constexpr std::string_view ANSWER = "Answer";
        static constexpr std::string_view PLATFORMS = "Platforms";
    };

    QuestionAnswerPair() = default;
    explicit QuestionAnswerPair(const TablePtr& table);

    std::string Question;
    std::string Answer;
    std::vector<std::string> Platforms;
};

/// The how-to-play questions and answers and the help page's link, under the key "Help".
class HelpConfiguration : public SwrveDynamicConfiguration {
public:
    struct Keys {
        static constexpr std::string_view HELP_AND_FAQ_URL = "HelpAndFaqUrl";
        static constexpr std::string_view HOW_TO_PLAY = "HowToPlay";
    };
    struct Platforms {
        static constexpr std::string_view AMAZON = "AMAZON";
        static constexpr std::string_view ANDROID = "ANDROID";
        static constexpr std::string_view GOOGLEPLAY = "GOOGLEPLAY";
        static constexpr std::string_view IOS = "IOS";
        static constexpr std::string_view TVOS = "TVOS";
    };
    static constexpr std::array<std::string_view, 2> PLATFORM_KEYWORDS = {"GOOGLEPLAY", "ANDROID"};

    using HowToPlayTable = OrderedMap<std::string, std::string>;

    [[nodiscard]] std::string Key() const override { return "Help"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] static bool ShouldShowQuestionAnswerPair(const QuestionAnswerPair& pair);
    [[nodiscard]] const HowToPlayTable& HowToPlay() const { return m_HowToPlay; }
    [[nodiscard]] std::string HelpAndFaqUrl() const { return m_HelpAndFaqUrl.Url(); }

private:
    static HowToPlayTable LoadHowToPlay(const Boxed& entries);

    HowToPlayTable m_HowToPlay;
    LocalizedUrl m_HelpAndFaqUrl;
};

/// The credits text of the settings screen, under the key "Credits".
class CreditsConfiguration : public SwrveDynamicConfiguration {
public:
    struct CreditsNode {
        std::string Name;
        std::vector<CreditsNode> Children;
        std::vector<std::string> Entries;
    };

    static constexpr std::string_view CREDITS_KEY = "Credits";

    [[nodiscard]] std::string Key() const override { return "Credits"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] const std::string& Content() const { return m_Content; }
    /// Depth first: each name, its entries, its children, then an empty line.
    static void Parse(std::string& builder, const std::vector<CreditsNode>& nodes);

private:
    std::string m_Content;
};

/// A legal or help text in each language, under its own key.
class LocalizedTextFileConfiguration : public SwrveDynamicConfiguration {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE_CODE = "en";
    static constexpr std::string_view CONTENT_KEY = "Content";
    static constexpr std::string_view ERROR_LOG = "Could not load {0} from config file.";
    static constexpr std::string_view LOG_TAG = "LocalizedTextFileConfiguration";

    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] virtual std::string TitleLocalizationKey() const = 0;
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] std::string Text() const { return GetLocalizedContent(); }
    /// The current locale's text, else the English one with a warning, else empty with an error.
    [[nodiscard]] std::string GetLocalizedContent() const;

private:
    std::map<std::string, std::string, std::less<>> m_Content;
};

class PrivacyPolicyConfiguration : public LocalizedTextFileConfiguration {
public:
    [[nodiscard]] std::string Key() const override { return "PrivacyPolicy"; }
    [[nodiscard]] std::string TitleLocalizationKey() const override { return "SETTINGS_PRIVACY_POLICY_BUTTON"; }
};

class UserAgreementConfiguration : public LocalizedTextFileConfiguration {
public:
    [[nodiscard]] std::string Key() const override { return "UserAgreement"; }
    [[nodiscard]] std::string TitleLocalizationKey() const override { return "SETTINGS_USER_AGREEMENT_BUTTON"; }
};

class HelpAndFaqConfiguration : public LocalizedTextFileConfiguration {
public:
    [[nodiscard]] std::string Key() const override { return "HelpAndFaq"; }
    [[nodiscard]] std::string TitleLocalizationKey() const override { return "SETTINGS_HELP_BUTTON"; }
};

} // namespace OrvikStudios::Settings::Configurations
