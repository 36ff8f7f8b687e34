/*
 * JSON files become the texts of the settings screen: questions with their answers, the credits as
 * one long string, and pages of text by locale. Entries of the wrong type are skipped or read as
 * empty, so one bad element does not cost the rest of a file. The parsed results stay in the
 * configurations until the next load, and the localized pages choose their language only when they
 * are read. A change of locale therefore needs no reload.
 */
#include "settings/preferences/text_configurations.h"

#include "core/logging/deorvik.h"
#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"

#include <algorithm>

namespace OrvikStudios::Settings::Configurations {

namespace {

constexpr std::string_view SETTINGS_LOG_TAG = "OrvikSettings";

// A null table, a missing key and a value that is no string all give an empty text, so callers
// cannot tell these cases apart.
std::string TextOf(const TablePtr& table, std::string_view key) {
    if (!table) {
        return {};
    }
    const Boxed value = table->Get(key);
    const auto* text = value.TryAs<std::string>();
    return text ? *text : std::string();
}

/// The texts of a list, in order; empty ones only when they are kept (a credits entry "" is a spacer line).
std::vector<std::string> TextsOf(const Boxed& value, bool keepsEmptyTexts = false) {
    std::vector<std::string> texts;
    if (const ListPtr list = value.List()) {
        for (const Boxed& element : *list) {
            const auto* text = element.TryAs<std::string>();
            if (text && (keepsEmptyTexts || !text->empty())) {
                texts.push_back(*text);
            }
        }
    }
    return texts;
}

/// A credits node from its JSON object; none for anything else.
std::optional<CreditsConfiguration::CreditsNode> NodeOf(const Boxed& value) {
    const TablePtr table = value.Table();
    if (!table) {
        return std::nullopt;
    }
    CreditsConfiguration::CreditsNode node;
    node.Name = TextOf(table, "Name");
    // Empty entries are kept here because Parse turns each of them into a blank line.
    node.Entries = TextsOf(table->Get("Entries"), true);
    if (const ListPtr children = table->Get("Children").List()) {
        for (const Boxed& child : *children) {
            // Children are converted by the same function to any depth, and a child that is no
            // object is left out without affecting its siblings.
            if (std::optional<CreditsConfiguration::CreditsNode> converted = NodeOf(child)) {
                node.Children.push_back(std::move(*converted));
            }
        }
    }
    return node;
}

// Empty when there is no localization service or it has no locale yet, which GetLocalizedContent
// treats like an unknown locale.
std::string CurrentLocaleId() {
    const auto* service = CoreServices::Get<ILocalizationService>();
    if (!service || !service->GetLocale()) {
        return {};
    }
    return service->GetLocale()->ID();
}

} // namespace

QuestionAnswerPair::QuestionAnswerPair(const TablePtr& table)
    : Question(TextOf(table, Keys::QUESTION)), Answer(TextOf(table, Keys::ANSWER)) {
    // TextOf copes with a null table, but the direct Get below does not, hence the check.
    if (table) {
        Platforms = TextsOf(table->Get(Keys::PLATFORMS));
    }
}

// A pair needs a question, an answer and at least one platform name that is among this build's
// keywords. A pair without platforms is not shown anywhere, since nothing in an empty list can
// match.
bool HelpConfiguration::ShouldShowQuestionAnswerPair(const QuestionAnswerPair& pair) {
    const bool isForThisBuild = std::any_of(pair.Platforms.begin(), pair.Platforms.end(), [](const std::string& name) {
        return std::find(PLATFORM_KEYWORDS.begin(), PLATFORM_KEYWORDS.end(), name) != PLATFORM_KEYWORDS.end();
    });
    return isForThisBuild && !pair.Question.empty() && !pair.Answer.empty();
}

void HelpConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    if (!values) {
        return;
    }
    if (const TablePtr urls = values->Get(Keys::HELP_AND_FAQ_URL).Table()) {
        m_HelpAndFaqUrl.Load(urls);
    }
    // The table is replaced as a whole: a file with values but no list of questions empties it,
    // whereas a missing link keeps the earlier one.
    m_HowToPlay = LoadHowToPlay(values->Get(Keys::HOW_TO_PLAY));
}

HelpConfiguration::HowToPlayTable HelpConfiguration::LoadHowToPlay(const Boxed& entries) {
    HowToPlayTable table;
    const ListPtr list = entries.List();
    if (!list) {
        return table;
    }
    for (const Boxed& entry : *list) {
        const TablePtr fields = entry.Table();
        if (!fields) {
            continue;
        }
        const QuestionAnswerPair pair(fields);
        if (!ShouldShowQuestionAnswerPair(pair)) {
            continue;
        }
        // The first answer wins. Since pairs for other platforms were dropped above, a file may
        // hold the same question once for each platform without causing this warning.
        if (table.contains(pair.Question)) {
            Deorvik::LogWarningFormat(SETTINGS_LOG_TAG,
                                      "Attempted to add the same {0} twice. Check your Help.json file for conflicts.",
                                      pair.Question);
            continue;
        }
        table.insert_or_assign(pair.Question, pair.Answer);
    }
    return table;
}

void CreditsConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    const ListPtr list = values ? values->Get(CREDITS_KEY).List() : nullptr;
    // Without a list the earlier credits stay, while an empty list replaces them with an empty
    // text.
    if (!list) {
        return;
    }
    std::vector<CreditsNode> nodes;
    for (const Boxed& element : *list) {
        if (std::optional<CreditsNode> node = NodeOf(element)) {
            nodes.push_back(std::move(*node));
        }
    }
    std::string builder;
    Parse(builder, nodes);
    m_Content = std::move(builder);
}

// Appends to the builder in depth-first order: name, entries, children, then a blank line. A node
// "Team" with one child "Art" that has the entry "A" gives "Team\n\nArt\nA\n\n\n", where the last
// two breaks close the child and then the parent.
void CreditsConfiguration::Parse(std::string& builder, const std::vector<CreditsNode>& nodes) {
    for (const CreditsNode& node : nodes) {
        // Skipped entirely, as it would otherwise still add the closing blank line.
        if (node.Name.empty() && node.Entries.empty() && node.Children.empty()) {
            continue;
        }
        if (!node.Name.empty()) {
            builder += node.Name + "\n";
            if (!node.Children.empty()) {
                builder += "\n";
            }
        }
        for (const std::string& entry : node.Entries) {
            builder += entry + "\n";
        }
        Parse(builder, node.Children);
        builder += "\n";
    }
}

void LocalizedTextFileConfiguration::LoadFromJsonFile(const JSONFile& file) {
    // Cleared before the file is checked, so a file without values leaves no texts from an earlier
    // load.
    m_Content.clear();
    const TablePtr& values = file.Values();
    if (!values || values->empty()) {
        Deorvik::LogErrorFormat(LOG_TAG, "Could not load {0} from config file.", Key());
        return;
    }
    for (const auto& [localeId, value] : *values) {
        const TablePtr entry = value.Table();
        if (!entry) {
            continue;
        }
        std::string text;
        if (const ListPtr lines = entry->Get(CONTENT_KEY).List()) {
            for (const Boxed& line : *lines) {
                const auto* part = line.TryAs<std::string>();
                // An element that is no string still takes up a line: "A", 5, "B" becomes
                // "A\n\nB\n".
                text += (part ? *part : std::string()) + "\n";
            }
        }
        // A locale whose entry has no list of lines is stored with an empty text. It then counts
        // as found, and GetLocalizedContent returns that empty text without turning to the default
        // language.
        m_Content.insert_or_assign(localeId, std::move(text));
    }
}

// Empty without a localization service or when the key has no text.
std::string LocalizedTextFileConfiguration::Title() const {
    const auto* service = CoreServices::Get<ILocalizationService>();
    return service ? service->FindText(TitleLocalizationKey()).value_or("") : std::string();
}

std::string LocalizedTextFileConfiguration::GetLocalizedContent() const {
    std::string id = CurrentLocaleId();
    // Only an exact match of the locale's id counts. The default language is tried next, and if
    // that is missing too, an error is logged and the result is empty.
    if (id.empty() || !m_Content.contains(id)) {
        Deorvik::LogWarningFormat(LOG_TAG, "No localized content found for \"{0}\"; defaulting to \"{1}\".", id,
                                  DEFAULT_LANGUAGE_CODE);
        id = std::string(DEFAULT_LANGUAGE_CODE);
    }
    const auto found = m_Content.find(id);
    if (found == m_Content.end()) {
        Deorvik::LogError(LOG_TAG, "No content found for " + id);
        return {};
    }
    return found->second;
}

} // namespace OrvikStudios::Settings::Configurations
